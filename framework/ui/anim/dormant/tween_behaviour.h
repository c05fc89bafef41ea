// TweenBehaviour: the base of tween components that a template starts: StartAnim on the first frame
// when m_AutoPlayOnStart is set, or when a template calls it. m_DebugFlag is the designer's switch
// to preview the animation in the editor; it does nothing while the game runs.
#pragma once
#include "engine/core/component.h"

namespace Velorn {

class TweenBehaviour : public engine::Component {
  public:
    bool m_DebugFlag = false;
    bool m_AutoPlayOnStart = false;

    virtual void StartAnim(float delayTime) {}
    virtual void StopAnim() {}

  protected:
    void Start() override;
};

}  // namespace Velorn
