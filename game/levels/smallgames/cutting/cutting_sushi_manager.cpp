/*
 * Chooses the visible row on waking, then waits for the tip event. That event only sets a flag;
 * Update polls it and does the moving and the winning.
 */
#include "game/levels/smallgames/cutting/cutting_sushi_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/levels/level_record.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void CuttingSushiManager::Awake() {
    Keep(Velorn::Listen(EventID::OnSmallGameTipShowFinished,
                        Velorn::OnEvent(this, &CuttingSushiManager::OnSmallGameTipsShowFinishedCallBack)));
    const int count = static_cast<int>(goList.size());
    // The upper bound is count rather than count - 1, so the clamp range stays valid for an empty
    // list; the check below then selects nothing.
    const int index = std::clamp(SmallGameManager::S()->GetRepeatSceneCount(CurLevel()), 0, count);
    for (const engine::Ref<engine::GameObject>& variant : goList) {
        if (variant) variant->SetActive(false);
    }
    if (index < count && goList[static_cast<size_t>(index)])
        goList[static_cast<size_t>(index)]->SetActive(true);
}

void CuttingSushiManager::OnSmallGameTipsShowFinishedCallBack(int, const engine::ObjectArray&) {
    m_IsStarting = true;
}

void CuttingSushiManager::Update() {
    if (!m_IsStarting || !knife || !camera) return;
    engine::Transform* blade = knife->transform();
    if (blade->position().x < maxX) {
        // Scaled by frame time: at speed 4, a frame of 0.02 s moves 0.08 units.
        const float step = moveSpeed * engine::Time::deltaTime();
        blade->position(blade->position() + blade->TransformDirection({step, 0, 0}));
        camera->transform()->Translate({step, 0, 0});
    }
    // Tested after the move, so the frame that reaches maxX also wins. The flag is set before
    // sending, so later frames don't send again.
    if (blade->position().x >= maxX && !isSend) {
        isSend = true;
        Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
    }
}

}  // namespace Halvane::Game
