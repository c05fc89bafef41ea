/*
 * Sends the pass event on the first contact with an object named kPartnerName, raising the flag
 * before the send so that a contact reported during it is ignored too.
 */
#include "game/levels/smallgames/ball.h"

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void Ball::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Collider2D* other = collision.collider.get();
    if (m_IsPassed || !other || other->gameObject()->name() != kPartnerName) return;
    m_IsPassed = true;
    engine::Debug::Log("success");
    Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
