/*
 * Fills the panel table that ties each panel identifier to its template path, its singleton flag
 * and its cache count. The rows sit in constant tables grouped by loading mode, and Register feeds
 * a group to UIDataTable after setting the mode for it. The logo panel has its own entry point,
 * apart from the bulk registration done when the module wakes. Path prefixes are set ahead of the
 * rows in both cases.
 */
#include "game/shell/modules/ui_data_module.h"

#include <span>

#include "framework/ui/ui_data.h"
#include "framework/ui/ui_data_table.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {
namespace {

using Velorn::EngineUI;
using Velorn::SDKUI;
using Velorn::UIDataTable;
using Velorn::UIIDOf;

// The placeholder stands for a row's path: "Common/MaskPanel" gives
// "Resources/UI/Panels/Common/MaskPanel".
constexpr const char* kPanelPathFormat = "Resources/UI/Panels/{0}";

// One panel's registration. The id is a plain int because rows mix identifiers from the framework,
// the SDK and the game, which UIIDOf brings into one number space. The path is relative to the
// panel folder and has no extension.
struct PanelRow {
    int id;
    const char* path;
    bool singleton;
    int cacheCount;
};

// Framework panels and common ones, in asset-bundle mode.
const PanelRow kCommonPanels[] = {
    {UIIDOf(EngineUI::FloatMessagePanel), "Common/FloatMessagePanel1", true, 1},
    {UIIDOf(EngineUI::MsgBoxPanel), "Common/MsgBoxPanel", true, 1},
    {UIIDOf(EngineUI::HighlightMaskPanel), "Guide/HighlightMaskPanel", true, 0},
    {UIIDOf(EngineUI::GuideHandPanel), "Guide/GuideHandPanel", true, 0},
    {UIIDOf(EngineUI::MaskPanel), "Common/MaskPanel", true, 1},
    {UIIDOf(EngineUI::ColorFadeTransition), "Common/ColorFadeTransition", true, 1},
    {UIIDOf(SDKUI::AdDisplayer), "Common/AdDisplayer", false, 1},
    {UIIDOf(UIID::CreditMixAdDisplayPanel), "Common/CreditMixAdDisplayPanel", false, 1},
    {UIIDOf(SDKUI::OfficialVersionAdPanel), "OfficialVersionAdPanel", true, 0},
    {UIIDOf(EngineUI::RatePanel), "Common/RatePanel", true, 0},
    {UIIDOf(UIID::UIParticalPanel), "Common/UIParticalPanel", true, 0},
};

// The game's own panels, in loose-file mode.
const PanelRow kGamePanels[] = {
    {UIIDOf(UIID::MainGamePanel), "GamePanels/MainGamePanel/MainGamePanel", true, 0},
    {UIIDOf(UIID::TopPanel), "GamePanels/TopPanel/TopPanel", true, 1},
    {UIIDOf(UIID::SettingPanel), "GamePanels/SettingPanel/SettingPanel", true, 0},
    {UIIDOf(UIID::MyFloatMessagePanel), "GamePanels/MyFloatMessagePanel/MyFloatMessagePanel", true, 0},
    {UIIDOf(UIID::FaildPanel), "GamePanels/FaildPanel/FaildPanel", true, 0},
    {UIIDOf(UIID::SuccessPanel), "GamePanels/SuccessPanel/SuccessPanel", true, 0},
    {UIIDOf(UIID::LevelPanelNormal), "GamePanels/LevelPanel/LevelPanelA", true, 0},
    {UIIDOf(UIID::LevelPanelABTest), "GamePanels/LevelPanel/LevelPanelB", true, 0},
    {UIIDOf(UIID::SmallGamePanel), "GamePanels/SmallGamePanel/SmallGamePanel", true, 0},
    {UIIDOf(UIID::LogoutPanel), "GamePanels/LogOutPanel/LogoutPanel", true, 0},
    {UIIDOf(UIID::LogoutConfirmPanel), "GamePanels/LogOutConfirmPanel/LogoutConfirmPanel", true, 0},
    {UIIDOf(UIID::GetBackgroundPanel), "GamePanels/GetBackgroundPanel/GetBackgroundPanel", true, 0},
    {UIIDOf(UIID::PrivacyAgreementPanel), "GamePanels/PrivacyAgreementPanel/PrivacyAgreementPanel", true, 0},
    {UIIDOf(UIID::HealthGameTipPanel), "GamePanels/HealthGameTipPanel/HealthGameTipPanel", true, 0},
    {UIIDOf(UIID::ReviewPanel), "GamePanels/ReviewPanel/ReviewPanel", true, 0},
    {UIIDOf(UIID::CheatPlayVideoPanel), "GamePanels/CheatPlayVideoPanel/CheatPlayVideoPanel", true, 0},
    {UIIDOf(UIID::CheckNetWorkPanel), "GamePanels/CheckNetWorkPanel/CheckNetWorkPanel", true, 0},
};

// The wooden-block mode's panels, in asset-bundle mode.
const PanelRow kWoodBlockPanels[] = {
    {UIIDOf(UIID::LosePanel), "Panels/LosePanel", true, 0},
    {UIIDOf(UIID::SandglassPanel), "Panels/SandglassPanel", true, 0},
    {UIIDOf(UIID::TreasureChestPanel), "Panels/TreasureChestPanel", true, 0},
    {UIIDOf(UIID::GameEndPanel), "Panels/GameEndPanel", true, 0},
    {UIIDOf(UIID::PopStorePanel), "Panels/PopStorePanel", true, 0},
    {UIIDOf(UIID::CheatingPanel), "Panels/CheatingPanel", true, 0},
};

// Registers one group of rows under one loading mode. Rows that need different modes must go in
// separate calls.
void Register(bool abMode, std::span<const PanelRow> rows) {
    // The mode is state of the table, not an argument of AddPanelData, so it has to be set before
    // the first row. It is not restored afterwards: the last call decides what later registrations
    // get.
    UIDataTable::SetABMode(abMode);
    for (const PanelRow& row : rows)
        UIDataTable::AddPanelData(row.id, nullptr, row.path, row.singleton, row.cacheCount);
}

}  // namespace

// Panels and pages share one format. Setting it again writes the same value, so both entry points
// may call this in either order.
void UIDataModule::InitUIPath() {
    Velorn::PanelData::PREFIX_PATH = kPanelPathFormat;
    Velorn::PageData::PREFIX_PATH = kPanelPathFormat;
}

// Registers the logo panel alone, without needing the module to wake first. None of the bulk
// tables lists that panel, so this call is its only registration here.
void UIDataModule::RegisterStaticPanel() {
    InitUIPath();
    // The array may be local because Register reads it before returning, and the path is a literal
    // that outlives it.
    const PanelRow logo[] = {{UIIDOf(UIID::LogoPanel), "LogoPanel/LogoPanel", true, 0}};
    Register(false, logo);
}

void UIDataModule::OnComAwake() {
    // Set here too, so that waking does not depend on RegisterStaticPanel having run.
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::RegisterAllPanel() {
    // The order of the three groups matters for the mode left behind: were the game's panels moved
    // last, the table would stay in loose-file mode.
    Register(true, kCommonPanels);
    // Switches the mode off for this group only; the next call turns it on again.
    Register(false, kGamePanels);
    // The mode stays on: a panel registered later resolves in asset-bundle mode.
    Register(true, kWoodBlockPanels);
}

}  // namespace Halvane::Game
