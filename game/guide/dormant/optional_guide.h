// OptionalGuide: a one-time hint on a button: a hand that points at the button with a text until the
// button is pressed once. Whether it was pressed is kept in the preference store per hint text key,
// so a finished hint never shows again. A component of the hint's object, which it switches on and
// off; its tween ends with it.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class OptionalGuide : public engine::Component {
  public:
    // Shows the hint with the localised text of `Guidestring` on `button`: false when the hint is
    // already running, was started before or is finished.
    bool StartGuide(const std::string& Guidestring, engine::Button* button);
    bool IsNeedGuide() const { return !IsGuideOver && !IsInit; }
    // The button was pressed: the hint is finished for good.
    void StopGuide();
    // Takes the hint away unfinished, so that it can be started again.
    void HideGuide();

    // Set on the scene object.
    engine::Ref<engine::Image> m_GuideHand;
    engine::Ref<engine::RectTransform> m_GuideTarget;
    engine::Ref<engine::Text> m_GuideText;

    std::string m_GuideStr;
    std::string m_GuideferbsString;
    engine::tween::TweenPtr m_Tweener;
    engine::Ref<engine::Button> m_TargetBtn;
    bool IsInit = false;
    bool IsGuideOver = false;
    engine::Vector3 StartVector3;

  protected:
    void OnDestroy() override;

  private:
    void StopTween();
    void StopListening();
};

}  // namespace Halvane::Game
