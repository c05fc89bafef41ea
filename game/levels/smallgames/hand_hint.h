// The pointing-hand hints a small-game scene carries for the steps its game reports done through
// NextHandGuide: for each step, on the scene's canvas, a holder with the path the hand goes along
// and the hand, whose HandMove waits for the game to report that step. The first step shows at
// once; each further one pops in when the one before it ends. They live with the scene.
#pragma once
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/levels/smallgames/hand_move.h"

namespace Halvane::Game {

struct HandHintStep {
    // The guide name the game sends when the player has done the step.
    std::string guideName;
    // Where the hand goes, in order: canvas points from the canvas's centre (design pixels).
    std::vector<engine::Vector2> path;
};

struct HandHint {
    // Holders "Hint_<guideName>" under `canvas`, in order; answers the steps' hands.
    static std::vector<HandMove*> Build(engine::GameObject* canvas, const std::vector<HandHintStep>& steps);
    // The canvas point over a world point of a game played in the world (its camera from
    // WorldParts), and the path of a tap there: the hand comes down onto the point.
    static engine::Vector2 OverWorld(engine::Vector2 world);
    static std::vector<engine::Vector2> TapAt(engine::Vector2 canvasPoint);
    // The variant object of `mgr`'s scene that will show (the hints are those of its level); null
    // when there is none.
    static const engine::GameObject* ShownVariant(const SmallGameMgrBase& mgr);
    // Taps, one step per name in `guideNames` order, on the `Sender` under `level` that sends that
    // name (its `guideName`), at the world point `where(sender)`.
    template <class Sender, class Where>
    static std::vector<HandHintStep> WorldTaps(const engine::GameObject* level,
                                               const std::vector<std::string>& guideNames, Where where) {
        std::vector<HandHintStep> steps;
        if (!level) return steps;
        const std::vector<Sender*> senders = level->GetComponentsInChildren<Sender>(true);
        for (const std::string& name : guideNames) {
            for (const Sender* sender : senders) {
                if (sender->guideName == name) steps.push_back({name, TapAt(OverWorld(where(*sender)))});
            }
        }
        return steps;
    }
};

}  // namespace Halvane::Game
