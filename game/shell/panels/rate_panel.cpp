#include "game/shell/panels/rate_panel.h"

#include "engine/io/player_prefs.h"
#include "framework/core/log.h"
#include "framework/core/timer.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/social_mgr.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_id.h"
#include "game/shell/panels/review_panel.h"

namespace Halvane::Game {

namespace {
constexpr int kFiveStars = 4;
constexpr int kFourStars = 3;

void OpenStorePage() {
    Velorn::Log::i(Velorn::FormatArg("OpenMarketRatePage"));
    Velorn::SocialMgr::S()->OpenMarketRatePage();
}
}  // namespace

void RatePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Text* title = m_TitleText.get()) title->text = Velorn::TDLanguageTable::Get("RateTitle");
    if (engine::Text* describe = m_DescribeLabel.get())
        describe->text = Velorn::TDLanguageTable::Get("RateDescription");
    for (size_t i = 0; i < m_StarToggles.size(); ++i) {
        engine::Toggle* star = m_StarToggles[i].get();
        if (!star) continue;
        const int index = static_cast<int>(i);
        star->onValueChanged += engine::Delegate<void(bool)>::Guarded(this, [this, index](bool isOn) {
            if (isOn) ShowStar(index);
        });
    }
}

void RatePanel::OnOpen() {
    AbstractPanel::OnOpen();
    for (const engine::Ref<engine::Toggle>& star : m_StarToggles) {
        if (star) star->SetIsOnWithoutNotify(false);
    }
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
}

void RatePanel::ShowStar(int index) {
    engine::PlayerPrefs::SetInt(ReviewPanel::HasRateKey, 1);
    for (int i = 0; i <= index && i < static_cast<int>(m_StarToggles.size()); ++i) {
        if (engine::Toggle* star = m_StarToggles[static_cast<size_t>(i)].get())
            star->SetIsOnWithoutNotify(true);
    }
    m_StarIndex = index;
    // One pending close at a time: a second choice within the delay replaces the first.
    CancelTimer();
    m_TimerID =
        Velorn::Timer::S()->Post2Really(Velorn::Run<int>(this, &RatePanel::OnCloseTimer), kCloseDelay);
}

void RatePanel::OnCloseTimer(int count) {
    m_TimerID = -1;
    if (IsClose) return;
    if (m_StarIndex == kFiveStars) OpenStorePage();
    IsClose = true;
    CloseSelfPanel();
}

void RatePanel::OnSubmitButtonClick() {
    if (m_StarIndex != kFourStars && m_StarIndex != kFiveStars) return;
    OpenStorePage();
    Velorn::DataAnalysisMgr::LevelFailed("Rate", "5");
}

void RatePanel::OnClose() {
    AbstractPanel::OnClose();
    CancelTimer();
}

void RatePanel::CancelTimer() {
    if (m_TimerID > 0) {
        if (Velorn::Timer* timer = Velorn::Timer::Existing()) timer->Cancel(m_TimerID);
    }
    m_TimerID = -1;
}

}  // namespace Halvane::Game
