/*
 * Decides what a collider's object means to the small games by passing it through a table of
 * describers, which look at its components, tag, name, layer and parents. A describer answers
 * nothing for an object that is not its own, and the first answer is taken. The words are built
 * from the games' live fields at the moment of the call, and no state is kept between calls.
 * GameReadsEveryTouch is the separate question for games whose touches are not tied to one shape.
 */
#include "app/world_targets.h"

#include <string>
#include <vector>

#include "app/colour_names.h"
#include "app/shape_outline.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/smallgames/ball.h"
#include "game/levels/smallgames/cutting/fly_cutters_mgr.h"
#include "game/levels/smallgames/cutting/knife_controller.h"
#include "game/levels/smallgames/line_creator.h"
#include "game/levels/smallgames/link_line_box.h"
#include "game/levels/smallgames/photo_charging.h"
#include "game/levels/smallgames/pull_the_pin_ball.h"
#include "game/levels/smallgames/pull_the_pin_stick.h"
#include "game/levels/smallgames/scene_go_mgr.h"
#include "game/levels/smallgames/water_bottle.h"
#include "game/levels/smallgames/water_sort_mgr.h"
#include "game/levels/smallgames/wipe/wipe_phone.h"
#include "game/levels/smallgames/world_scene_parts.h"

namespace app {

namespace {

using engine::GameObject;
using Target = std::optional<WorldTarget>;

// A thing to tap, under its own name or another.
WorldTarget Thing(std::string what, std::string name = {}) {
    return {std::move(what), std::move(name), false};
}
// A thing to steer round.
WorldTarget Obstacle(std::string what) {
    return {std::move(what), {}, true};
}

std::string Joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : ", ") + w;
    return out;
}

// The colour of the first sprite in the object's tree, leaving out the parts named in `skip`.
std::optional<engine::Color> ShownColour(const GameObject* go, const std::vector<const GameObject*>& skip = {}) {
    // A skipped part takes its whole subtree with it. A null entry matches nothing, so a frame
    // that is not set does no harm.
    for (const GameObject* s : skip) {
        if (go == s) return std::nullopt;
    }
    // The object itself comes before its children, and the search goes depth first. A disabled
    // sprite does not stop the search below it.
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>(); sprite && sprite->isActiveAndEnabled())
        return sprite->color;
    for (size_t i = 0; i < go->childCount(); ++i) {
        const GameObject* child = go->GetChild(i);
        if (!child->activeSelf()) continue;
        if (std::optional<engine::Color> c = ShownColour(child, skip)) return c;
    }
    return std::nullopt;
}

std::string Coloured(const GameObject* go, const std::string& noun,
                     const std::vector<const GameObject*>& skip = {}) {
    std::optional<engine::Color> c = ShownColour(go, skip);
    return c ? ColourName(*c) + " " + noun : noun;
}

// Water sort: a bottle by its layers of water, bottom first.
Target Bottle(GameObject* go) {
    auto* bottle = go->GetComponent<Halvane::Game::WaterBottle>();
    if (!bottle) return std::nullopt;
    std::vector<std::string> layers;
    // Both limits are needed: CurrentCount says how many layers to name, and the size keeps the
    // index inside the list if the count is larger.
    for (int box = 0; box < bottle->CurrentCount && box < static_cast<int>(bottle->m_BottleWaterColor.size()); ++box)
        layers.push_back(ColourName(bottle->GetColorByID(bottle->m_BottleWaterColor[static_cast<size_t>(box)])));
    std::string what = layers.empty() ? "empty bottle" : "bottle of " + Joined(layers) + " (bottom first)";
    auto* mgr = go->GetComponentInParent<Halvane::Game::WaterSortMgr>();
    // Only one state is told, the first that holds: a closed bottle is never called lifted or
    // pouring.
    if (bottle->isDoen) {
        what += "; closed";
    } else if (mgr && mgr->m_CurrentClickBottle.get() == bottle) {
        what += "; lifted";
    } else if (!bottle->isCanControl) {
        what += "; pouring";
    }
    return Thing(what);
}

// Pull the pin: a pin still in place, whether it may move yet, and which balls rest on it or will
// fall on it (those it is the highest pin under, within its span).
Target Pin(GameObject* go) {
    // The shape sits on a child while the stick component is on its parent, so the parent gives
    // both the state and the name shown.
    GameObject* parent = go->parent();
    auto* stick = parent ? parent->GetComponent<Halvane::Game::PullThePin_Stick>() : nullptr;
    if (!stick || stick->isMoveOut || !go->GetComponent<engine::Collider2D>()) return std::nullopt;
    std::string what = "pin";
    // Only the stick directly before this one is asked about. The name given is the one that
    // stick's own pin is listed under, so the reader can match the two.
    if (const Halvane::Game::PullThePin_Stick* first = stick->lastStick.get(); first && !first->isMoveOut)
        what += ", stuck until " + first->gameObject()->name() + " is out";
    struct Span {
        const GameObject* body;
        float y, x0, x1;
    };
    std::vector<Span> pins;
    // Every pin still in place is gathered, this one included, because a ball counts for this pin
    // only when no other pin lies higher beneath it.
    for (auto* other : GameObject::FindObjectsOfType<Halvane::Game::PullThePin_Stick>()) {
        if (other->isMoveOut) continue;
        for (size_t i = 0; i < other->gameObject()->childCount(); ++i) {
            GameObject* body = other->gameObject()->GetChild(i);
            auto* shape = body->GetComponent<engine::Collider2D>();
            if (!shape) continue;
            // Starts inside out, so the first outline point sets both ends.
            Span span{body, body->transform()->position().y, 1e30f, -1e30f};
            for (const engine::Vector3& p : WorldOutline(*shape)) {
                span.x0 = std::min(span.x0, p.x);
                span.x1 = std::max(span.x1, p.x);
            }
            pins.push_back(span);
        }
    }
    bool coloured = false, grey = false;
    for (auto* ball : GameObject::FindObjectsOfType<Halvane::Game::PullThePin_Ball>()) {
        if (ball->isTouchbBttle) continue;
        const engine::Vector3 b = ball->transform()->position();
        const Span* under = nullptr;
        for (const Span& pin : pins) {
            // Keeps the highest pin below the ball whose span holds the ball's x, ends included. A
            // ball at (2, 5) over pins at heights 1 and 3 that both cover x 2 goes to the one at
            // 3; with equal heights the first found stays.
            if (b.x >= pin.x0 && b.x <= pin.x1 && pin.y < b.y && (!under || pin.y > under->y)) under = &pin;
        }
        if (under && under->body == go) (ball->isColourful ? coloured : grey) = true;
    }
    if (coloured || grey)
        what += std::string(", under ") + (coloured && grey ? "coloured and grey" : coloured ? "coloured" : "grey") +
                " balls";
    return Thing(what, parent->name());
}

// Link line: a box by its colour, and how far its link has come.
Target LinkBox(GameObject* go) {
    auto* box = go->GetComponent<Halvane::Game::LinkLine_Box>();
    if (!box) return std::nullopt;
    // The two frames are left out of the colour search, or a frame's sprite could be taken for the
    // box's colour.
    std::string what = Coloured(go, "box", {box->m_WinFrame.get(), box->m_WrongFrame.get()});
    if (box->isDone) return Thing(what + ", linked");
    if (box->isCanGeneratingLine) what += ", a line starts here";
    // A box that cannot be controlled is told as a wrong link even while its win frame shows;
    // otherwise that frame being active is what marks a selected box.
    if (!box->isCanControl) {
        what += ", wrong link, cooling down";
    } else if (const GameObject* frame = box->m_WinFrame.get(); frame && frame->activeSelf()) {
        what += ", selected";
    }
    return Thing(what);
}

// Love ball: the two balls, and the walls a stroke cannot cross.
Target LoveBallPart(GameObject* go) {
    // The partner's name and the layer alone could match objects elsewhere, so a manager above the
    // object is required first.
    if (!go->GetComponentInParent<Halvane::Game::SceneGoMgr>()) return std::nullopt;
    if (go->GetComponent<Halvane::Game::Ball>() || go->name() == Halvane::Game::Ball::kPartnerName)
        return Thing(Coloured(go, "ball"));
    if (go->layer == Halvane::Game::WorldParts::kTargetLayer)
        return Obstacle("wall, a stroke cannot cross it");
    return std::nullopt;
}

// Wipe the screen and the photo: the smudges still to rub off.
Target Smudge(GameObject* go) {
    if (!go->CompareTag(Halvane::Game::WipePhone::kObstacleTag) ||
        !go->GetComponentInParent<Halvane::Game::WipePhone>())
        return std::nullopt;
    return Thing("smudge");
}

// Charging cable: the plug, the phone's socket and what the cable must not touch.
Target CablePart(GameObject* go) {
    const bool obstacle = go->CompareTag(Halvane::Game::WipePhone::kObstacleTag);
    // These tests come before the search for the game. The name alone is not enough: the object
    // must also be the game's own startGo or endGo.
    if (!obstacle && go->name() != "Start" && go->name() != "End") return std::nullopt;
    auto* game = GameObject::FindObjectOfType<Halvane::Game::PhotoCharging>();
    if (!game) return std::nullopt;
    if (go == game->startGo.get()) return Thing("plug, the cable starts here");
    if (go == game->endGo.get()) return Thing("phone, bring the cable here");
    if (obstacle) return Obstacle(Coloured(go, "obstacle") + ", the cable stops on it");
    return std::nullopt;
}

using Describer = Target (*)(GameObject*);
// Smudge must stand before CablePart: both accept the same tag, and with a PhotoCharging loaded as
// well a smudge would otherwise be described as an obstacle for the cable.
constexpr Describer kDescribers[] = {Bottle, Pin, LinkBox, LoveBallPart, Smudge, CablePart};

}  // namespace

std::optional<WorldTarget> DescribeWorldTarget(GameObject* shapeObject) {
    for (Describer describe : kDescribers) {
        if (Target t = describe(shapeObject)) return t;
    }
    return std::nullopt;
}

// One component found among the four types is enough; ProbeWorld copies the answer into
// `readAnywhere`.
bool GameReadsEveryTouch() {
    return GameObject::FindObjectOfType<Halvane::Game::LineCreator>() ||
           GameObject::FindObjectOfType<Halvane::Game::KnifeController>() ||
           GameObject::FindObjectOfType<Halvane::Game::FlyCuttersMgr>() ||
           GameObject::FindObjectOfType<Halvane::Game::WipePhone>();
}

}  // namespace app
