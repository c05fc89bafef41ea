// PullThePin_Bottle: the bottle the balls must reach, a trigger area tagged "PullThePinBottle". It
// also takes the player's taps: a tap on a pin's shape pulls that pin. Made with the scene's
// objects, it clears the game's counters before any heap is filled. A bomb may blow it up.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Halvane::Game {

class PullThePin_Bottle : public engine::Component {
  public:
    static constexpr const char* kTag = "PullThePinBottle";
    static constexpr const char* kObjectName = "PullThePin_Bottle";

    engine::TemplateBuilder m_ExplodeFX;

    // Hides the bottle and shows the explosion where it stood.
    void Explode();

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Halvane::Game
