// GuideClickAnswerItem: the tap hint over the answers for new players. Each time its object is
// shown, the hand rests at the top, moves down, then the hint hides itself and sends the game event
// OnGuideClickAnswerItemHiddle, on which the chat level panel shows it again later. A component of
// the hint object in the chat level panel's template.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"

namespace Halvane::Game {

class GuideClickAnswerItem : public engine::Component {
  public:
    // Set in the template.
    engine::Ref<engine::RectTransform> GuideImg;
    engine::Vector3 topLocalPos;
    engine::Vector3 bottomLocalPos;
    float ShowTime = 1;

  protected:
    void OnEnable() override;

  private:
    engine::Routine ShowOnce();
};

}  // namespace Halvane::Game
