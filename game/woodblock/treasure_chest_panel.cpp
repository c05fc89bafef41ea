/*
 * Pays the chest's coins when the panel opens and then plays the show on timers. Opening shrinks
 * the content onto the box, grants and announces the coins, and schedules ShowContent and
 * ContentReady. The collect button then starts the cash effect and a last timer that closes the
 * panel. Closing restarts the countdown and sets the board playing again.
 */
#include "game/woodblock/treasure_chest_panel.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/analytics/up_event_mgr.h"
#include "game/woodblock/board_state.h"
#include "game/woodblock/do_wux_mision_mgr.h"
#include "game/woodblock/game_audio_mgr.h"
#include "game/woodblock/treasure_chest_data_mgr.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

namespace Halvane::Game {

namespace {

// Equals the gap between kContentAfter (2 s) and kReadyAfter (2.5 s), so the growth ends as the
// button comes on.
constexpr float kGrowSeconds = 0.5f;

int OwnedCoins() {
    PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
    return record && record->treasureChestData ? record->treasureChestData->m_TreasureCount : 0;
}

void SendCoins(int coins) {
    Velorn::EventSystem::S()->Send(EventID::OnChangeTreasure, engine::ObjectArray{coins});
}

}  // namespace

void TreasureChestPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (engine::Button* button = m_TreasureButton.get())
        button->onClick += engine::Delegate<void()>(this, &TreasureChestPanel::OnTreasureButtonClick);
}

void TreasureChestPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    engine::GameObject* box = m_BoxFx.get();
    if (box) box->SetActive(true);
    if (engine::RectTransform* content = m_MainPanel.get()) {
        content->localScale({0, 0, 0});
        // The content starts on the box in world space. ShowContent later moves it to its anchored
        // centre while it grows.
        if (box) content->position(box->transform()->position());
    }
    // Off until ContentReady, so a tap cannot collect while the box is still closed.
    if (engine::Button* button = m_TreasureButton.get()) button->interactable(false);
    Velorn::Timer* timer = Velorn::Timer::S();
    Keep(Velorn::TimerConnection(
        timer->Post2Scale(Velorn::Run<int>(this, &TreasureChestPanel::ShowContent), kContentAfter)));
    Keep(Velorn::TimerConnection(
        timer->Post2Scale(Velorn::Run<int>(this, &TreasureChestPanel::ContentReady), kReadyAfter)));

    if (engine::Text* text = m_TreasureText.get()) text->text = "0";
    // A table without the chest's row pays nothing, and says so in the log.
    m_CurTreasureCount = DoWuxMisionMgr::HasReward(DoWuxMisionMgr::kBox) ? DoWuxMisionMgr::S()->GetCash() : 0;
    if (PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData())
        record->AddTreasureCount(m_CurTreasureCount);
    // Read after the grant, so the total includes this chest's coins.
    m_TotalTreasureCount = OwnedCoins();
    if (engine::Text* text = m_TreasureText.get()) text->text = std::to_string(m_CurTreasureCount);
    UpEventMgr::S()->w_gift_get(0, m_CurTreasureCount);
    // TreasureChestDataMgr must adopt the new total, because its next store writes its own coin
    // count into the record's chest.
    SendCoins(m_TotalTreasureCount);
}

void TreasureChestPanel::ShowContent(int) {
    if (engine::RectTransform* content = m_MainPanel.get()) {
        engine::tween::AnchorPos(content, {0, 0}, kGrowSeconds)->SetEase(engine::tween::Ease::OutQuad);
        engine::tween::Scale(content, 1.0f, kGrowSeconds)->SetEase(engine::tween::Ease::OutBack);
    }
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::OpenPanel);
}

// The dim appears and the box goes once the content has grown to full size.
void TreasureChestPanel::ContentReady(int) {
    if (engine::GameObject* background = m_BackGround.get()) background->SetActive(true);
    if (engine::GameObject* box = m_BoxFx.get()) box->SetActive(false);
    if (engine::Button* button = m_TreasureButton.get()) button->interactable(true);
}

void TreasureChestPanel::OnTreasureButtonClick() {
    // Switched off at the first tap, so a second one cannot schedule another close.
    if (engine::Button* button = m_TreasureButton.get()) button->interactable(false);
    // Sends the total again and adds nothing, so listeners that set their count from it stay
    // right.
    SendCoins(OwnedCoins());
    if (engine::GameObject* cash = m_CashFx.get()) cash->SetActive(true);
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::AddMoney);
    Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Scale(
        Velorn::Run<int>(this, &TreasureChestPanel::CloseAfterCollect), kCloseAfterCollect)));
}

void TreasureChestPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // The countdown restarts at closing, not at opening, so the time spent on this panel is not
    // taken off the next chest.
    TreasureChestDataMgr::S()->ResetTimer();
    ChangeBoardState(WoodenCtrlFsmState::Game);
}

}  // namespace Halvane::Game
