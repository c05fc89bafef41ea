/*
 * A first contact starts a tween timer, and its callback does the whole blast in one go. The
 * colliders in reach are gathered once and walked twice, bottles first and balls second, and both
 * passes feed one harm flag. That flag alone decides whether the loss is scheduled. The bomb
 * destroys itself last, because its position and parent are needed until then.
 */
#include "game/levels/smallgames/pull_the_pin_boom.h"

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/pull_the_pin_ball.h"
#include "game/levels/smallgames/pull_the_pin_bottle.h"
#include "game/levels/smallgames/pull_the_pin_mgr.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void PullThePin_Boom::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (isLighted || !other) return;
    // Balls and bombs are known by their component, the bottle by its object name.
    if (!other->GetComponent<PullThePin_Ball>() && !other->GetComponent<PullThePin_Boom>() &&
        other->name() != PullThePin_Bottle::kObjectName)
        return;
    isLighted = true;
    engine::tween::NewSequence()
        ->AppendInterval(kFuseSeconds)
        ->AppendCallback(engine::tween::TweenCallback::Guarded(this, [this] { Explode(); }));
}

void PullThePin_Boom::Explode() {
    const engine::Vector3 at = transform()->position();
    std::vector<engine::Collider2D*> reached =
        engine::Physics2D::OverlapCircleAll({at.x, at.y}, m_ExplosionRadius);
    bool harm = false;
    for (engine::Collider2D* c : reached) {
        if (auto* bottle = c->GetComponent<PullThePin_Bottle>()) {
            bottle->Explode();
            harm = true;
        }
    }
    const int stickMask = engine::LayerMask::GetMask({kStickLayer});
    for (engine::Collider2D* c : reached) {
        auto* ball = c->GetComponent<PullThePin_Ball>();
        auto* body = c->GetComponent<engine::Rigidbody2D>();
        // The list was gathered before the bottles blew up, so a ball may have been destroyed
        // since.
        if (!ball || !body || ball->IsDestroyed()) continue;
        const engine::Vector3 p = ball->transform()->position();
        // d is the true line from bomb to ball, used for distance and shelter; dir below is only
        // the direction of the throw. For a ball 1 to the right at radius 1.5, d is (1, 0) but dir
        // is (1, 1.5), about (0.55, 0.83) once normalised.
        engine::Vector2 d{p.x - at.x, p.y - at.y};
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Away from a point one radius below the bomb, so the blast throws balls upwards.
        engine::Vector2 dir{p.x - at.x, p.y - (at.y - m_ExplosionRadius)};
        float dirLength = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        // A ball exactly one radius below the bomb has a zero dir, which must not be divided; it
        // gets no push.
        if (dirLength > 0) dir = {dir.x / dirLength, dir.y / dirLength};
        if (engine::Physics2D::Raycast({at.x, at.y}, d, length, stickMask)) {
            // The same force at any distance. The ball keeps its collider, and the hit does not
            // count as harm.
            body->AddForce({dir.x * kShelteredForce, dir.y * kShelteredForce});
            continue;
        }
        // Without its collider the ball can't enter the bottle any more; it is accounted for when
        // it falls below the world.
        c->enabled(false);
        body->drag(0);
        // The added 0.5 keeps the force finite at the centre: 800 at distance 0, about 267 at 1
        // and 200 at 1.5.
        float push = kBlastForce / (length + 0.5f);
        body->AddForce({dir.x * push, dir.y * push});
        harm = true;
    }
    if (harm) {
        Velorn::EventSystem::S()->Send(EventID::OnChangeSmallGameBtnState, engine::ObjectArray{false});
        // Tied to the bomb's parent, which lives with the scene (the bomb itself is gone by then):
        // a loss asked for after the scene went away would restart the next one.
        engine::GameObject* scenePart = gameObject()->parent() ? gameObject()->parent() : gameObject();
        engine::tween::NewSequence()
            ->AppendInterval(kLoseSeconds)
            ->AppendCallback(
                engine::tween::TweenCallback::Guarded(scenePart, [] { PullThePin_Mgr::S()->Lose(); }));
    }
    if (m_ExplosionFX) {
        // Placed under the bomb's parent so that the effect outlives the bomb.
        engine::GameObject* fx =
            engine::GameObject::Instantiate("ExplosionFX", m_ExplosionFX, gameObject()->parent());
        fx->transform()->position(at);
        fx->transform()->rotation(engine::Quaternion::identity());
    }
    Destroy(gameObject());
}

}  // namespace Halvane::Game
