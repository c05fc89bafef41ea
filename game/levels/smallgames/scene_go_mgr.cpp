/*
 * Holds the balls until a press and release, lets them drop, and puts them back when one falls too
 * far. The reset travels as an event, so Restart also answers one sent from elsewhere.
 */
#include "game/levels/smallgames/scene_go_mgr.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void SceneGoMgr::Start() {
    isCanFall = false;
    ballStartPos.clear();
    // A missing ball still gets an entry, keeping ballStartPos in step with rigList by index.
    for (const engine::Ref<engine::Rigidbody2D>& ball : rigList)
        ballStartPos.push_back(ball ? ball->transform()->position() : engine::Vector3{});
    Keep(Velorn::Listen(EventID::RestartLoveBall, Velorn::OnEvent(this, &SceneGoMgr::Restart)));
}

void SceneGoMgr::Update() {
    if (engine::Input::GetMouseButtonDown(0)) isCanFall = true;
    if (engine::Input::GetMouseButtonUp(0) && isCanFall) {
        for (const engine::Ref<engine::Rigidbody2D>& ball : rigList) {
            if (ball) ball->bodyType(engine::RigidbodyType2D::Dynamic);
        }
    }
    if (m_IsGetResult) return;
    for (const engine::Ref<engine::Rigidbody2D>& ball : rigList) {
        if (!ball || ball->transform()->position().y >= kFallenBelowY) continue;
        // Set before sending: Restart clears it, so setting it afterwards could leave it true and
        // end the watch for falls.
        m_IsGetResult = true;
        Velorn::EventSystem::S()->Send(EventID::RestartLoveBall);
        return;
    }
}

void SceneGoMgr::Restart(int, const engine::ObjectArray&) {
    m_IsGetResult = false;
    isCanFall = false;
    for (size_t i = 0; i < rigList.size(); ++i) {
        engine::Rigidbody2D* ball = rigList[i].get();
        if (!ball) continue;
        // A kinematic body still moves by its velocity, so both speeds go to zero first.
        ball->velocity({0, 0});
        ball->angularVelocity(0);
        ball->bodyType(engine::RigidbodyType2D::Kinematic);
        if (i < ballStartPos.size()) ball->transform()->position(ballStartPos[i]);
    }
}

}  // namespace Halvane::Game
