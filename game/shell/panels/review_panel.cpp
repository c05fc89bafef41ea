#include "game/shell/panels/review_panel.h"

#include <string>

#include "engine/io/player_prefs.h"
#include "framework/core/log.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/social_mgr.h"
#include "framework/ui/ui_id.h"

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
    for (size_t i = 0; i < m_StarToggles.size(); ++i) {
        engine::Toggle* star = m_StarToggles[i].get();
        if (!star) continue;
        const int index = static_cast<int>(i);
        star->onValueChanged += engine::Delegate<void(bool)>::Guarded(
            this, [this, index](bool isOn) { OnStarChanged(index, isOn); });
    }
}

void ReviewPanel::OnStarChanged(int index, bool isOn) {
    if (isOn) {
        ShowStar(index);
        return;
    }
    for (size_t i = static_cast<size_t>(index) + 1; i < m_StarToggles.size(); ++i) {
        if (engine::Toggle* star = m_StarToggles[i].get()) star->SetIsOnWithoutNotify(false);
    }
}

void ReviewPanel::ShowStar(int index) {
    for (int i = 0; i <= index && i < static_cast<int>(m_StarToggles.size()); ++i) {
        if (engine::Toggle* star = m_StarToggles[static_cast<size_t>(i)].get())
            star->SetIsOnWithoutNotify(true);
    }
}

void ReviewPanel::OnOpen() {
    AbstractPanel::OnOpen();
    OpenDependPanel(Velorn::EngineUI::MaskPanel, -1);
    Velorn::DataAnalysisMgr::CustomEvent("OpenRatePanel", {});
}

void ReviewPanel::ClickOk() {
    int stars = 0;
    for (const engine::Ref<engine::Toggle>& star : m_StarToggles) {
        if (!star || !star->isOn()) break;
        ++stars;
    }
    const std::string count = std::to_string(stars);
    Velorn::Log::i(Velorn::FormatArg("TQJ:评价了星星：" + count));
    Velorn::DataAnalysisMgr::CustomEvent("RateStar", count);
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
    engine::PlayerPrefs::SetInt(HasRateKey, 1);
}

}  // namespace Halvane::Game
