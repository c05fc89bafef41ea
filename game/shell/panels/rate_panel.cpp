/*
 * Takes a star choice, waits a moment and closes, with a visit to the store for the fifth star.
 * The toggles report to ShowStar, which keeps the index and starts the timer; the timer's handler
 * reads that index when it fires.
 */
#include "game/shell/panels/rate_panel.h"

#include "engine/io/player_prefs.h"
#include "framework/core/log/log.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/social_mgr.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_id.h"
#include "game/shell/panels/review_panel.h"
#include "game/shell/global/star_row.h"

namespace Halvane::Game {

namespace {
// Star indices are 0-based: the fifth star is 4, the fourth 3.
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
    StarRow::Hook(m_StarToggles, this, [this](int index, bool isOn) {
        // Only switching on counts as a choice; a star switched off changes neither the index nor
        // the timer.
        if (isOn) ShowStar(index);
    });
}

void RatePanel::OnOpen() {
    AbstractPanel::OnOpen();
    for (const engine::Ref<engine::Toggle>& star : m_StarToggles) {
        // Without notifying, since clearing the row is no choice of the player.
        if (star) star->SetIsOnWithoutNotify(false);
    }
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
}

void RatePanel::ShowStar(int index) {
    engine::PlayerPrefs::SetInt(ReviewPanel::HasRateKey, 1);
    // Index 2 lights stars 0, 1 and 2.
    StarRow::LightUpTo(m_StarToggles, index);
    m_StarIndex = index;
    // One pending close at a time: a second choice within the delay replaces the first.
    m_CloseTimer.PostReally(Velorn::Run<int>(this, &RatePanel::OnCloseTimer), kCloseDelay);
}

void RatePanel::OnCloseTimer(int count) {
    m_CloseTimer.Fired();
    // IsClose is set before the closing call below, so a further run of this handler stops here.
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
    m_CloseTimer.Cancel();
}

}  // namespace Halvane::Game
