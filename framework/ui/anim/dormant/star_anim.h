// StarAnim: twinkling images. When created it takes its stars (or every active image on its node
// and below) and, with m_IsAutoPlay, gives each an endless fade out and in of its own random
// pace. ShowOnce flashes them once; ShowLoop flashes them again and again while the component
// stays enabled.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace Velorn {

class StarAnim : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> m_Stars;
    bool m_IsAutoPlay = true;

    void ShowOnce();
    void ShowLoop();

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    engine::Routine FlashForever();
    // Stops the star's fades and flashes it after `delay`: up over a random time in [inMin, inMax],
    // down over one in [outMin, outMax].
    static void Flash(engine::Image* star, float delay, float inMin, float inMax, float outMin, float outMax);
};

}  // namespace Velorn
