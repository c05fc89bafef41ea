/*
 * Compares the UI panel table with a written-out list of expected registrations, then opens a few
 * framework panels through the UI manager. Both tests start from RegisterAll, because the lookups
 * and the opens depend on what it has put into the table. The first test reads the table directly
 * by numeric id; the second goes through UIMgr and checks which panel object, if any, comes out.
 * The log takes part in both: it must hold no warning after registration, and it must hold the
 * load error of a panel that has no prefab.
 */
#include "game/shell/ui_data_module.h"

#include "engine/core/game_object.h"
#include "framework/ui/color_fade_transition.h"
#include "framework/ui/mask_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ui_id.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;
using Velorn::EngineUI;
using Velorn::SDKUI;
using Velorn::UIDataTable;
using Velorn::UIIDOf;

namespace {

// Adds nothing to its base; it only gives the game object a concrete component type on which
// AddCom can be called.
class MainActor : public Velorn::AbstractModuleMgr {};

class UIDataModuleTest : public testing_support::WorldTest {
  protected:
    // Brings the panel table to its filled state: framework templates, then the static panel, then
    // the module itself, which is attached through a MainActor on a new game object. Nothing is
    // returned, since the tests read the result from UIDataTable and UIMgr.
    void RegisterAll() {
        Velorn::RegisterFrameworkUITemplates();
        UIDataModule::RegisterStaticPanel();
        engine::GameObject::Create("[Game]")->AddComponent<MainActor>()->AddCom<UIDataModule>();
    }
};

// One expected registration. There is no column for the short name, as the test derives it from
// path and abMode.
struct Row {
    int id;
    const char* path;
    bool singleton;
    int cacheCount;
    bool abMode;
};

// A panel whose registration changes needs the same change in this list, since nothing here is
// computed from the module.
TEST_F(UIDataModuleTest, EveryPanelIsRegisteredWithItsPathSingletonCacheCountAndMode) {
    const Row rows[] = {
        {UIIDOf(UIID::LogoPanel), "LogoPanel/LogoPanel", true, 0, false},
        {UIIDOf(EngineUI::FloatMessagePanel), "Common/FloatMessagePanel1", true, 1, true},
        {UIIDOf(EngineUI::MsgBoxPanel), "Common/MsgBoxPanel", true, 1, true},
        {UIIDOf(EngineUI::HighlightMaskPanel), "Guide/HighlightMaskPanel", true, 0, true},
        {UIIDOf(EngineUI::GuideHandPanel), "Guide/GuideHandPanel", true, 0, true},
        {UIIDOf(EngineUI::MaskPanel), "Common/MaskPanel", true, 1, true},
        {UIIDOf(EngineUI::ColorFadeTransition), "Common/ColorFadeTransition", true, 1, true},
        {UIIDOf(SDKUI::AdDisplayer), "Common/AdDisplayer", false, 1, true},
        {UIIDOf(UIID::CreditMixAdDisplayPanel), "Common/CreditMixAdDisplayPanel", false, 1, true},
        {UIIDOf(SDKUI::OfficialVersionAdPanel), "OfficialVersionAdPanel", true, 0, true},
        {UIIDOf(EngineUI::RatePanel), "Common/RatePanel", true, 0, true},
        {UIIDOf(UIID::UIParticalPanel), "Common/UIParticalPanel", true, 0, true},
        {UIIDOf(UIID::MainGamePanel), "GamePanels/MainGamePanel/MainGamePanel", true, 0, false},
        {UIIDOf(UIID::TopPanel), "GamePanels/TopPanel/TopPanel", true, 1, false},
        {UIIDOf(UIID::SettingPanel), "GamePanels/SettingPanel/SettingPanel", true, 0, false},
        {UIIDOf(UIID::MyFloatMessagePanel), "GamePanels/MyFloatMessagePanel/MyFloatMessagePanel", true, 0,
         false},
        {UIIDOf(UIID::FaildPanel), "GamePanels/FaildPanel/FaildPanel", true, 0, false},
        {UIIDOf(UIID::SuccessPanel), "GamePanels/SuccessPanel/SuccessPanel", true, 0, false},
        {UIIDOf(UIID::LevelPanelNormal), "GamePanels/LevelPanel/LevelPanelA", true, 0, false},
        {UIIDOf(UIID::LevelPanelABTest), "GamePanels/LevelPanel/LevelPanelB", true, 0, false},
        {UIIDOf(UIID::SmallGamePanel), "GamePanels/SmallGamePanel/SmallGamePanel", true, 0, false},
        {UIIDOf(UIID::LogoutPanel), "GamePanels/LogOutPanel/LogoutPanel", true, 0, false},
        {UIIDOf(UIID::LogoutConfirmPanel), "GamePanels/LogOutConfirmPanel/LogoutConfirmPanel", true, 0,
         false},
        {UIIDOf(UIID::GetBackgroundPanel), "GamePanels/GetBackgroundPanel/GetBackgroundPanel", true, 0,
         false},
        {UIIDOf(UIID::PrivacyAgreementPanel), "GamePanels/PrivacyAgreementPanel/PrivacyAgreementPanel", true,
         0, false},
        {UIIDOf(UIID::HealthGameTipPanel), "GamePanels/HealthGameTipPanel/HealthGameTipPanel", true, 0,
         false},
        {UIIDOf(UIID::ReviewPanel), "GamePanels/ReviewPanel/ReviewPanel", true, 0, false},
        {UIIDOf(UIID::CheatPlayVideoPanel), "GamePanels/CheatPlayVideoPanel/CheatPlayVideoPanel", true, 0,
         false},
        {UIIDOf(UIID::CheckNetWorkPanel), "GamePanels/CheckNetWorkPanel/CheckNetWorkPanel", true, 0, false},
        {UIIDOf(UIID::LosePanel), "Panels/LosePanel", true, 0, true},
        {UIIDOf(UIID::SandglassPanel), "Panels/SandglassPanel", true, 0, true},
        {UIIDOf(UIID::TreasureChestPanel), "Panels/TreasureChestPanel", true, 0, true},
        {UIIDOf(UIID::GameEndPanel), "Panels/GameEndPanel", true, 0, true},
        {UIIDOf(UIID::PopStorePanel), "Panels/PopStorePanel", true, 0, true},
        {UIIDOf(UIID::CheatingPanel), "Panels/CheatingPanel", true, 0, true},
    };
    // The ids in the list above are worked out before this call, so they do not depend on
    // registration.
    RegisterAll();
    for (const Row& row : rows) {
        // The checks are the same for each row, so the path is what tells a reader which panel
        // failed.
        SCOPED_TRACE(row.path);
        Velorn::UIData* data = UIDataTable::Get(row.id);
        // Asserted because data is dereferenced below. A missing panel therefore ends the test,
        // and the rows after it are not looked at.
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->registeredPath(), row.path);
        EXPECT_EQ(data->isSingleton(), row.singleton);
        EXPECT_EQ(data->cacheCount(), row.cacheCount);
        EXPECT_EQ(data->isABMode(), row.abMode);
        std::string path = row.path;
        // In asset-bundle mode the name is the part after the last slash: for "Common/MaskPanel"
        // rfind gives 6 and substr(7) leaves "MaskPanel". "OfficialVersionAdPanel" has no slash,
        // so rfind gives npos, adding 1 wraps to 0 and the whole path stays. Other panels keep the
        // full path as their name.
        EXPECT_EQ(data->name(), row.abMode ? path.substr(path.rfind('/') + 1) : path);
    }
    // The flag belongs to the table as a whole and not to one panel, so this reads the value that
    // registration leaves behind.
    EXPECT_TRUE(UIDataTable::s_IsABMode) << "a panel registered later resolves in asset-bundle mode";
    EXPECT_EQ(Velorn::PanelData::PREFIX_PATH, "Resources/UI/Panels/{0}");
    EXPECT_EQ(Velorn::PageData::PREFIX_PATH, "Resources/UI/Panels/{0}");
    // These ids exist in the enum but have no entry, and a lookup must answer null for them.
    for (UIID unregistered :
         {UIID::GuideWordsPanel, UIID::UIClipPanel, UIID::SkipGuidePanel, UIID::ClaimPanel})
        EXPECT_EQ(UIDataTable::Get(unregistered), nullptr);
    // Placed last so that it covers the four failed lookups as well: a miss in this table must not
    // log a warning either.
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty()) << "no identifier or short name twice";
}

TEST_F(UIDataModuleTest, FrameworkPanelsRegisteredByBareNameOpenFromTheirBuiltInTemplates) {
    RegisterAll();
    Velorn::UIMgr* ui = Velorn::UIMgr::S();
    ui->OpenPanel(EngineUI::MaskPanel);
    // Bound at once; a transition without a panel to lead to closes itself at its open hook.
    ui->OpenPanel(EngineUI::ColorFadeTransition);
    // The cast yields null both for a missing panel and for one of another class, so one check
    // covers existence and type. It has to come before Step, while the transition is still open.
    EXPECT_NE(dynamic_cast<Velorn::ColorFadeTransition*>(ui->FindPanel(EngineUI::ColorFadeTransition)),
              nullptr);
    // The mask panel is looked for only after a step, so the test does not rely on it being there
    // at once.
    Step();
    EXPECT_NE(dynamic_cast<Velorn::MaskPanel*>(ui->FindPanel(EngineUI::MaskPanel)), nullptr);
    // A bare name with neither a package nor a built-in template still goes to the asset-bundle table.
    ui->OpenPanel(SDKUI::AdDisplayer);
    Step();
    // A failed load must leave no panel behind. The error names the short "AdDisplayer" and not
    // the registered "Common/AdDisplayer", in line with the naming rule for asset-bundle mode.
    EXPECT_EQ(ui->FindPanel(SDKUI::AdDisplayer), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed to Load UI Prefab:200004 Path:AdDisplayer"));
}

}  // namespace
