#include "game/shell/global/rate_panel.h"

#include <string>

#include "engine/io/player_prefs.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/social_mgr.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_id.h"
#include "game/shell/define.h"

namespace {
// Four stars or more go to the store.
constexpr int kLowestStoreStar = 3;
}  // namespace

void RatePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    for (size_t i = 0; i < m_StarToggles.size(); ++i) {
        engine::Toggle* star = m_StarToggles[i].get();
        if (!star) continue;
        const int index = static_cast<int>(i);
        star->onValueChanged += engine::Delegate<void(bool)>::Guarded(this, [this, index](bool isOn) {
            if (isOn) ShowStar(index);
        });
    }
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
    Velorn::DataAnalysisMgr::CustomEvent("RateStar", std::string(std::to_string(index)));
    for (int i = 0; i <= index && i < static_cast<int>(m_StarToggles.size()); ++i) {
        if (engine::Toggle* star = m_StarToggles[static_cast<size_t>(i)].get())
            star->SetIsOnWithoutNotify(true);
    }
    if (index >= kLowestStoreStar) Velorn::SocialMgr::S()->OpenMarketRatePage();
    HideSelfWithAnim();
}

void RatePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

Velorn::BackKeyCodeResult RatePanel::OnBackKeyDown() {
    HideSelfWithAnim();
    return Velorn::BackKeyCodeResult::PROCESS;
}
