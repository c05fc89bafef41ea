/*
 * Runs the offer of one background from open to choice. Opening stores the number and the two
 * callbacks, hides the decline button for a while, hooks up the buttons and plays the entrance.
 * Taking it leads through a rewarded video, or directly in cheat mode, to storing the number in
 * the player record, and then to the continue callback. Declining changes no record and runs the
 * other callback.
 */
#include "game/levels/get_background_panel.h"

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "framework/ads/ads_mgr.h"
#include "game/levels/background_data.h"
#include "game/levels/delayed_button.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/record/player_info_data.h"

namespace Halvane::Game {

namespace {
constexpr float kBackDelaySeconds = 3;
constexpr float kShadeAlpha = 0.5f;
}  // namespace

void GetBackgroundPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    // On a reopen the earlier wait may still be running, and it would show the decline button
    // before the new 3 s are over.
    DelayedButton::Stop(this, m_BackDelayHandle);
    m_BackDelayHandle = BackBtnDelayShow();
    m_BackgroundNum = engine::ArgOr<int>(args, 0, 0);
    m_ContinueBtnCallBack = engine::ArgOr<Velorn::Run<>>(args, 1, nullptr);
    m_BackBtnCallBack = engine::ArgOr<Velorn::Run<>>(args, 2, nullptr);
    std::shared_ptr<BackgroundData> data = BackgroundData::Load();
    // A panel opened again while open keeps one listener per button.
    const engine::Delegate<void()> take(this, &GetBackgroundPanel::OnTakePressed);
    const engine::Delegate<void()> back(this, &GetBackgroundPanel::OnBackClick);
    if (m_ContinueBtn) {
        m_ContinueBtn->onClick -= take;
        m_ContinueBtn->onClick += take;
    }
    if (m_BackBtn) {
        m_BackBtn->onClick -= back;
        m_BackBtn->onClick += back;
    }
    if (m_BackGroudImg)
        m_BackGroudImg->sprite = BackgroundData::Numbered(data->m_BackGroundIcons, m_BackgroundNum);
    // Card and shade start invisible on each open, since an earlier showing left them at full size
    // and half dark.
    if (m_Panel) m_Panel->localScale({0, 0, 0});
    if (m_Mask) m_Mask->color = {0, 0, 0, 0};
    engine::tween::SequencePtr show = engine::tween::NewSequence();
    show->AppendInterval(0.3f);
    if (m_Mask) show->Append(engine::tween::Fade(m_Mask.get(), kShadeAlpha, 0.5f));
    // Join runs the scaling alongside the fade: after the 0.3 s pause both go from 0.3 s to 0.8 s.
    // OutBack takes the card slightly past full size before it settles.
    if (m_Panel)
        show->Join(engine::tween::Scale(m_Panel.get(), 1.0f, 0.5f)->SetEase(engine::tween::Ease::OutBack));
}

void GetBackgroundPanel::OnClose() {
    AbstractAnimPanel::OnClose();
    DelayedButton::Stop(this, m_BackDelayHandle);
}

engine::RoutineHandle GetBackgroundPanel::BackBtnDelayShow() {
    return DelayedButton::Start(this, m_BackBtn, kBackDelaySeconds);
}

void GetBackgroundPanel::OnTakePressed() {
    if (GameplayMgr::CheatFlag()) {
        LookRewardADCallBack(true);
        return;
    }
    Velorn::AdsMgr::S()->PlayRewardAdWithGroup(
        "FaildPanel_Again", 1, Velorn::Run<bool>(this, &GetBackgroundPanel::LookRewardADCallBack), nullptr);
}

void GetBackgroundPanel::LookRewardADCallBack(bool result) {
    engine::Debug::LogError("观看激励视频成功");
    // The number is stored before the continue callback runs, so the callback already finds the
    // new background in the record.
    GetNewBackground();
    OnContinueClick();
}

void GetBackgroundPanel::GetNewBackground() {
    if (PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData())
        record->SetCurrentBackground(m_BackgroundNum);
}

void GetBackgroundPanel::OnContinueClick() {
    // The callback is copied first and called last, so it runs with this panel already closing and
    // may open the offer again, which overwrites the field.
    Velorn::Run<> callback = m_ContinueBtnCallBack;
    CloseSelfPanel();
    if (callback) callback();
}

void GetBackgroundPanel::OnBackClick() {
    Velorn::Run<> callback = m_BackBtnCallBack;
    CloseSelfPanel();
    if (callback) callback();
}

}  // namespace Halvane::Game
