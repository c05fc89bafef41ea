/*
 * Runs one hourglass offer from opening to the chosen cut. OnPanelOpen reads the time left, works
 * out a free cut and a video cut from it, and decides which button to show; timers then bring in
 * the card, the backdrop and, with the video, the quit button. Each way of taking a cut sends
 * OnReduceTimeCountDown before the panel closes, and closing sets the board back to play. The cuts
 * are fixed at opening and stay in the fields that the button handlers and Report read later.
 */
#include "game/woodblock/sandglass_panel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/shortcuts.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/ui/ui_helper.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_record.h"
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

constexpr float kGrowSeconds = 0.5f;
// The choice passed to the analytics call. Free and quit take the same cut and differ only in this
// number.
constexpr int kTypeFree = 1;
constexpr int kTypeAd = 2;
constexpr int kTypeQuit = 3;

// Without a record the progress reads 0, which is below kTutorialGuidNum and so selects the
// tutorial's path.
int GuidNum() {
    const PlayerInfoData* record = LevelRecord();
    return record ? record->guidNum : 0;
}

// The drawn minutes as seconds, never more than what is left.
int Cut(int minutes, int countdown) {
    // 30 minutes with 2400 s left gives 1800; with 1200 s left it gives 1200.
    return std::min(minutes * 60, countdown);
}

}  // namespace

std::string SandglassPanel::CutText(int seconds) {
    return "-" + std::to_string(seconds / 60 + 1) + "m";
}

void SandglassPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    using Click = engine::Delegate<void()>;
    if (engine::Button* b = m_ChangePuzzleButton[0].get())
        b->onClick += Click(this, &SandglassPanel::OnFreeBtnClick);
    if (engine::Button* b = m_ChangePuzzleButton[1].get())
        b->onClick += Click(this, &SandglassPanel::OnAdBtnClick);
    // The offer's video button shares its handler with the main one, so both play the same video
    // and report the same choice.
    if (engine::Button* b = m_AdBtn_A.get()) b->onClick += Click(this, &SandglassPanel::OnAdBtnClick);
    if (engine::Button* b = m_QuitButton.get()) b->onClick += Click(this, &SandglassPanel::OnQuitBtnClick);
    if (engine::Button* b = m_QuitBtn_A.get())
        b->onClick += Click(this, &SandglassPanel::OnOfferCloseBtnClick);
}

void SandglassPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractPanel::OnPanelOpen(args);
    isOpenedTips = false;
    // The first argument is the sand step. Without an int there, step 0 is used; a value outside 0
    // to 2 leaves every sand picture hidden.
    const int* step = engine::ArgAs<int>(args, 0);
    const int index = step ? *step : 0;

    if (engine::GameObject* background = m_BackGround.get()) background->SetActive(false);
    // The card starts at zero scale, so nothing of it shows until Grow runs 0.7 s later.
    if (engine::GameObject* content = m_MainObj.get()) content->transform()->localScale({0, 0, 0});
    for (int i = 0; i < kSandSteps; ++i) {
        if (engine::GameObject* fx = m_SandFx[static_cast<size_t>(i)].get()) fx->SetActive(i == index);
    }
    Velorn::Timer* timer = Velorn::Timer::S();
    Keep(Velorn::TimerConnection(
        timer->Post2Scale(Velorn::Run<int>(this, &SandglassPanel::Grow), kGrowAfter)));
    Keep(Velorn::TimerConnection(
        timer->Post2Scale(Velorn::Run<int>(this, &SandglassPanel::ShowBackGround), kBackGroundAfter)));

    // Read once, so both cuts are capped by the same figure; Update refreshes only the displayed
    // time.
    const int countdown = TreasureChestDataMgr::S()->m_LeftCountDown;
    ShowCountdown(m_TimeText, countdown);

    // The new count is copied for Report. Without a record countInOneGame keeps its former value.
    if (PlayerInfoData* record = LevelRecord()) {
        record->AddSandCount(1);
        record->AddTotalSandtime(1);
        countInOneGame = record->sandCount;
    }
    // Both choices start hidden, and the branches below show at most one of them.
    for (const engine::Ref<engine::Button>& choice : m_ChangePuzzleButton)
        Velorn::UIHelper::SetShown(choice, false);
    const int draw = engine::Random::Range(0, 100);

    m_HasFreeCut = DoWuxMisionMgr::HasReward(DoWuxMisionMgr::kFreeTime);
    m_HasAdCut = DoWuxMisionMgr::HasReward(DoWuxMisionMgr::kVideoTime);
    // The ADQuit pair holds the free cut, which the quit button also takes; the AD pair holds the
    // video cut.
    getReduceTime_ADQuit = DoWuxMisionMgr::S()->GetHg_Ad_f();
    reduceTime_ADQuit = Cut(getReduceTime_ADQuit, countdown);
    ShowCut(m_QuitTimeText.get(), reduceTime_ADQuit, m_HasFreeCut);
    getReduceTime_AD = DoWuxMisionMgr::S()->GetHg_Ad();
    reduceTime_AD = Cut(getReduceTime_AD, countdown);
    ShowCut(m_RewoardTimeText.get(), reduceTime_AD, m_HasAdCut);
    ShowCut(m_Text_A.get(), reduceTime_AD, m_HasAdCut);

    Velorn::UIHelper::SetShown(m_QuitButton, false);
    // This branch returns before the draw, so the tutorial shows the video button alone, with no
    // quit button and no AD sign.
    if (GuidNum() < kTutorialGuidNum) {
        // The tutorial's cut is the whole countdown, whatever the table says.
        m_HasAdCut = true;
        reduceTime_AD = countdown;
        ShowCut(m_RewoardTimeText.get(), reduceTime_AD, true);
        Velorn::UIHelper::SetShown(m_ChangePuzzleButton[1], true);
        if (engine::GameObject* sign = m_GuidADImg.get()) sign->SetActive(false);
        return;
    }
    // A cut the table lacks is not offered: the other one takes its place.
    bool video = draw > kFreeOfferDraws;
    if (video && !m_HasAdCut) video = false;
    // With no free cut, a draw of 10 still ends on the video if the table has one. With neither
    // cut, video stays false and the last branch runs. With both, draws 21 to 99 give the video,
    // 79 in 100.
    if (!video && !m_HasFreeCut) video = m_HasAdCut;
    if (video) {
        Velorn::UIHelper::SetShown(m_ChangePuzzleButton[1], true);
        Keep(Velorn::TimerConnection(
            timer->Post2Scale(Velorn::Run<int>(this, &SandglassPanel::ShowQuitButton), kQuitAfter)));
    } else if (m_HasFreeCut) {
        Velorn::UIHelper::SetShown(m_ChangePuzzleButton[0], true);
    } else {
        // With neither cut on offer the quit button comes at once, because no other button would
        // be there to close the panel.
        Velorn::UIHelper::SetShown(m_QuitButton, true);
    }
}

void SandglassPanel::ShowCut(engine::Text* text, int seconds, bool offered) {
    if (text) text->text = offered ? CutText(seconds) : "";
}

void SandglassPanel::Grow(int) {
    if (engine::GameObject* content = m_MainObj.get())
        engine::tween::Scale(content->transform(), 1.0f, kGrowSeconds)->SetEase(engine::tween::Ease::OutBack);
    GameAudioMgr::S()->PlayOneShot(GameAudioClips::OpenPanel);
}

void SandglassPanel::ShowBackGround(int) {
    if (engine::GameObject* background = m_BackGround.get()) background->SetActive(true);
}

void SandglassPanel::ShowQuitButton(int) {
    Velorn::UIHelper::SetShown(m_QuitButton, true);
}

void SandglassPanel::Update() {
    ShowCountdown(m_TimeText, TreasureChestDataMgr::S()->m_LeftCountDown);
}

void SandglassPanel::OnAdBtnClick() {
    // From kTutorialGuidNum on, the cut waits for the video's success callback. Before that no
    // video plays: the progress moves on, the cut goes out and the panel closes within the press.
    if (GuidNum() >= kTutorialGuidNum) {
        Velorn::AdsMgr::S()->PlayRewardAd("SandglassPanelReward",
                                          Velorn::Run<bool>(this, &SandglassPanel::OnRewardAdSuccess),
                                          nullptr, LevelAds::kRewardPlacement);
    } else {
        if (PlayerInfoData* record = LevelRecord()) record->AddGuidNumber();
        Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
        Velorn::EventSystem::S()->Send(EventID::OnReduceTimeCountDown, engine::ObjectArray{reduceTime_AD});
        CloseSelfPanel();
    }
    // Reports the press itself, whether or not the video is then watched to its end.
    Report(kTypeAd);
}

// The panel closes only here on the video path, so a video without success leaves it open for
// another choice.
void SandglassPanel::OnRewardAdSuccess(bool) {
    Velorn::EventSystem::S()->Send(EventID::OnReduceTimeCountDown, engine::ObjectArray{reduceTime_AD});
    CloseSelfPanel();
}

void SandglassPanel::OnFreeBtnClick() {
    // The first press opens the video offer instead of taking the cut. The flag stays set when the
    // offer is closed, so the next press takes the free cut. Without a video cut the first press
    // takes it directly.
    if (!isOpenedTips && m_HasAdCut) {
        isOpenedTips = true;
        if (engine::GameObject* offer = m_Adpanel_A.get()) offer->SetActive(true);
        return;
    }
    TakeFreeCut();
    Report(kTypeFree);
    CloseSelfPanel();
}

void SandglassPanel::OnQuitBtnClick() {
    TakeFreeCut();
    CloseSelfPanel();
    Report(kTypeQuit);
}

void SandglassPanel::OnOfferCloseBtnClick() {
    if (engine::GameObject* offer = m_Adpanel_A.get()) offer->SetActive(false);
}

void SandglassPanel::TakeFreeCut() {
    // The cut goes out before the interstitial and does not depend on it.
    Velorn::EventSystem::S()->Send(EventID::OnReduceTimeCountDown, engine::ObjectArray{reduceTime_ADQuit});
    if (LevelAds::IsNonOrganicUser()) {
        const PlayerInfoData* record = LevelRecord();
        LevelAds::PlayInterAd("SandglassPanelInter", record ? record->curLevel : 1);
    }
}

// Both cuts are sent whichever one was chosen; the type tells which it was.
void SandglassPanel::Report(int type) {
    const PlayerInfoData* record = LevelRecord();
    UpEventMgr::S()->w_hourglass_trig(countInOneGame, type, 0, reduceTime_AD, reduceTime_ADQuit,
                                      record ? record->totalSandtime : 0);
}

void SandglassPanel::OnClose() {
    AbstractPanel::OnClose();
    ChangeBoardState(WoodenCtrlFsmState::Game);
}

}  // namespace Halvane::Game
