/*
 * Asks the player what to do when the board is stuck and sends the choice back as an event holding
 * one number. Taking the pieces goes through a rewarded ad and is answered only in its success
 * callback; giving up is answered directly. Both ways close the panel.
 */
#include "game/woodblock/lose_panel.h"

#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/woodblock/game_audio_mgr.h"
#include "game/woodblock/render_cam_mgr.h"

namespace Halvane::Game {

namespace {

// The rewarded-video bidding group.
constexpr int kRewardGroup = 1;

void Answer(int choice) {
    Velorn::EventSystem::S()->Send(EventID::OnLosePanelClick, engine::ObjectArray{choice});
}

}  // namespace

void LosePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    using Click = engine::Delegate<void()>;
    if (engine::Button* b = m_ChangePuzzleButton.get())
        b->onClick += Click(this, &LosePanel::OnChangePuzzleBtnClick);
    if (engine::Button* b = m_QuitButton.get()) b->onClick += Click(this, &LosePanel::OnQuitBtnClick);
}

void LosePanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::OpenPanel);
    if (engine::RawImage* image = m_RawImg.get()) {
        const RenderCamMgr* films = RenderCamMgr::Find();
        // Without the render camera the image is given no texture, so a picture from an earlier
        // opening does not linger.
        image->texture = films ? films->GetTexture() : nullptr;
    }
}

void LosePanel::OnChangePuzzleBtnClick() {
    // Nothing is answered or closed at this point, so the panel stays up until the reward comes
    // through.
    Velorn::AdsMgr::S()->PlayRewardAdWithGroup(
        "LosePanelReward", kRewardGroup, Velorn::Run<bool>(this, &LosePanel::OnRewardAdSuccess), nullptr);
}

// The flag is not read: the reward is given for either value.
void LosePanel::OnRewardAdSuccess(bool) {
    Answer(kTakePieces);
    Velorn::DataAnalysisMgr::CustomEvent("w_fail_trig", {});
    CloseSelfPanel();
}

void LosePanel::OnQuitBtnClick() {
    // The steps after the close use no fields of the panel.
    CloseSelfPanel();
    Answer(kGiveUp);
    Velorn::DataAnalysisMgr::CustomEvent("w_restart_click", {});
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::Fail);
}

}  // namespace Halvane::Game
