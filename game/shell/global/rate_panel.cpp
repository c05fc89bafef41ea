/*
 * Turns one tap on a star into a rating: the tap is recorded, reported and shown on the row, and a
 * high one also opens the store page. Closing takes two steps, as HideSelfWithAnim starts the
 * animation and OnPanelHideComplete then closes the panel.
 */
#include "game/shell/global/rate_panel.h"

#include <string>

#include "engine/io/player_prefs.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/social_mgr.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_id.h"
#include "game/shell/ids/define.h"
#include "game/shell/global/star_row.h"

namespace {
// Four stars or more go to the store.
constexpr int kLowestStoreStar = 3;
}  // namespace

void RatePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    Halvane::Game::StarRow::Hook(m_StarToggles, this, [this](int index, bool isOn) {
        // A star being switched off also raises the change event, and it must not count as a
        // rating.
        if (isOn) ShowStar(index);
    });
    if (engine::Text* describe = m_DescribText.get())
        describe->text = Velorn::TDLanguageTable::Get("rate_panel_rateContent");
    if (engine::Text* tip = m_RateTipText.get())
        tip->text = Velorn::TDLanguageTable::Get("rate_panel_rate_tip");
    if (engine::Button* close = m_CloseBtn.get())
        close->onClick += engine::Bind(this, &RatePanel::HideSelfWithAnim);
}

void RatePanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
}

void RatePanel::ShowStar(int index) {
    engine::PlayerPrefs::SetInt(Halvane::Game::Define::RATE_RECORD, -1);
    // The reported number is the 0-based index: the third star sends "2" and stays in the game,
    // the fourth sends "3" and opens the store.
    Velorn::DataAnalysisMgr::CustomEvent("RateStar", std::string(std::to_string(index)));
    Halvane::Game::StarRow::LightUpTo(m_StarToggles, index);
    if (index >= kLowestStoreStar) Velorn::SocialMgr::S()->OpenMarketRatePage();
    HideSelfWithAnim();
}

void RatePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    // Closing waits for the end of the animation; done earlier, it would cut the animation short.
    CloseSelfPanel();
}

Velorn::BackKeyCodeResult RatePanel::OnBackKeyDown() {
    HideSelfWithAnim();
    return Velorn::BackKeyCodeResult::PROCESS;
}
