/*
 * Lets the player adjust a row of stars and acts only on the confirm button. The toggles report to
 * OnStarChanged, which keeps the lit stars in one unbroken run from the first; ClickOk counts that
 * run, reports it and decides about the store. Both buttons end in CloseSelfPanel.
 */
#include "game/shell/panels/review_panel.h"

#include <string>

#include "engine/io/player_prefs.h"
#include "framework/core/log/log.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/social_mgr.h"
#include "framework/ui/ui_id.h"
#include "game/shell/global/star_row.h"

namespace Halvane::Game {

namespace {
// Three stars or more go to the store.
constexpr int kFewestStoreStars = 3;
}  // namespace

void ReviewPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* close = m_BtnClose.get())
        close->onClick += engine::Bind(this, &ReviewPanel::ClosePanel);
    if (engine::Button* sure = m_BtnSure.get()) sure->onClick += engine::Bind(this, &ReviewPanel::ClickOk);
    StarRow::Hook(m_StarToggles, this, [this](int index, bool isOn) { OnStarChanged(index, isOn); });
}

// With all five lit, turning off index 2 also dims 3 and 4, which leaves two stars.
void ReviewPanel::OnStarChanged(int index, bool isOn) {
    if (isOn) {
        ShowStar(index);
    } else {
        StarRow::DimAfter(m_StarToggles, index);
    }
}

void ReviewPanel::ShowStar(int index) {
    StarRow::LightUpTo(m_StarToggles, index);
}

void ReviewPanel::OnOpen() {
    AbstractPanel::OnOpen();
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
    Velorn::DataAnalysisMgr::CustomEvent("OpenRatePanel", {});
}

void ReviewPanel::ClickOk() {
    // The rating is read from the toggles themselves; no index is kept beside them.
    const int stars = StarRow::LeadingLit(m_StarToggles);
    const std::string count = std::to_string(stars);
    Velorn::Log::i(Velorn::FormatArg("TQJ:评价了星星：" + count));
    Velorn::DataAnalysisMgr::CustomEvent("RateStar", count);
    // Two stars, or none at all, are reported as a fail and skip the store; three are a win.
    if (stars < kFewestStoreStars) {
        Velorn::DataAnalysisMgr::CustomEvent("RateStarFail", count);
    } else {
        Velorn::DataAnalysisMgr::CustomEvent("RateStarWin", count);
        engine::PlayerPrefs::SetInt(HasRateKey, 1);
        Velorn::SocialMgr::S()->OpenMarketRatePage();
    }
    CloseSelfPanel();
}

void ReviewPanel::OnClose() {
    AbstractPanel::OnClose();
    // Set here as well as in ClickOk, so closing without confirming or with a low rating also
    // counts as asked.
    engine::PlayerPrefs::SetInt(HasRateKey, 1);
}

}  // namespace Halvane::Game
