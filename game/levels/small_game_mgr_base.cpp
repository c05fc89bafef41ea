/*
 * Sets up a game scene's variant and opens its start gate. Awake asks SmallGameManager for the
 * variant index, shows that object alone and then lets two triggers race, the panel's event and a
 * timer. Both end in the same virtual handler, whose flag lets the first one through, so a derived
 * game can hook its own start there.
 */
#include "game/levels/small_game_mgr_base.h"

#include "engine/ui/rect_transform_utility.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/levels/level_record.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr float kStartDelaySeconds = 0.5f;

}  // namespace

void SmallGameMgrBase::Awake() {
    // Bound through the virtual slot, so that a game's own start hears the event.
    Keep(Velorn::Listen(EventID::OnSmallGameTipShowFinished,
                        Velorn::OnEvent(this, &SmallGameMgrBase::OnSmallGameTipsShowFinishedCallBack)));
    int variant = SmallGameManager::S()->GetRepeatSceneCount(CurLevel());
    // Both fields keep the index as requested, even when ShowVariant falls back to the first
    // object.
    m_CurrentShowSceneIndex = variant;
    ScenesIndex = variant;
    ShowVariant(variant);
    StartCoroutine(WaitSecChangeData(), "WaitSecChangeData");
}

// Hides the whole list first, so that a variant left active in the scene doesn't show beside the
// chosen one. Empty references are skipped.
void SmallGameMgrBase::ShowVariant(int index) {
    for (const engine::Ref<engine::GameObject>& variant : goList) {
        if (variant) variant->SetActive(false);
    }
    int shownIndex = ShownVariant(index, goList.size());
    if (shownIndex < 0) return;
    const engine::Ref<engine::GameObject>& shown = goList[static_cast<size_t>(shownIndex)];
    if (shown) shown->SetActive(true);
}

// With 3 objects, 2 stays 2, while 3 or -1 becomes 0.
int SmallGameMgrBase::ShownVariant(int requested, size_t count) {
    if (count == 0) return -1;
    return requested >= 0 && requested < static_cast<int>(count) ? requested : 0;
}

int SmallGameMgrBase::VariantToShow(size_t count) {
    return ShownVariant(SmallGameManager::S()->GetRepeatSceneCount(CurLevel()), count);
}

// Covers the case where the panel's event was sent before this scene had loaded and begun to
// listen.
engine::Routine SmallGameMgrBase::WaitSecChangeData() {
    co_await engine::WaitForSeconds{kStartDelaySeconds};
    OnSmallGameTipsShowFinishedCallBack(0, {});
}

// An override that does more than call this needs its own test for a repeated call, because the
// event and the timer both arrive here.
void SmallGameMgrBase::OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) {
    if (m_IsReceiveSmallGameTipMsg) return;
    m_IsStarting = true;
    m_IsReceiveSmallGameTipMsg = true;
}

engine::Vector2 SmallGameMgrBase::GetUIPos(engine::Vector2 screenPoint) const {
    engine::Vector2 local{0, 0};
    if (!Canvas || !CanvasCamera) return local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(Canvas.get(), screenPoint,
                                                                     CanvasCamera.get(), local);
    return local;
}

}  // namespace Halvane::Game
