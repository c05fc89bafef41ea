#include "game/shell/modules/ui_data_module.h"

#include "engine/core/game_object.h"
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/ui/color_fade_transition.h"
#include "framework/ui/mask_panel.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/start/game_content.h"
#include "game/shell/ids/ui_id.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;
using Velorn::EngineUI;
using Velorn::SDKUI;
using Velorn::UIDataTable;
using Velorn::UIIDOf;

namespace {

class MainActor : public Velorn::AbstractModuleMgr {};

class UIDataModuleTest : public testing_support::WorldTest {
  protected:
    void RegisterAll() {
        Velorn::RegisterFrameworkUITemplates();
        UIDataModule::RegisterStaticPanel();
        engine::GameObject::Create("[Game]")->AddComponent<MainActor>()->AddCom<UIDataModule>();
    }
};

// Every registered entry: the game's identifiers by their members, the framework's numbered up
// from the base of their range.
std::vector<Velorn::UIData*> Registered() {
    std::vector<Velorn::UIData*> found;
    for (const Velorn::EnumMember& member : EnumMembers(UIID{}))
        if (Velorn::UIData* data = UIDataTable::Get(member.value)) found.push_back(data);
    for (int base : {UIIDOf(EngineUI::Engine), UIIDOf(SDKUI::MIN)})
        for (int id = base; id < base + 1000; ++id)
            if (Velorn::UIData* data = UIDataTable::Get(id)) found.push_back(data);
    return found;
}

bool IsBuiltInTemplate(const std::string& path) {
    return path.starts_with(Velorn::InternalRes::PREFIX_KEY) &&
           engine::Resources::HasTemplate(Velorn::InternalRes::Name2Path(path));
}

TEST_F(UIDataModuleTest, EveryRegisteredPanelHasOneIdAndNameAndOpensFromATemplateTheGameBuilds) {
    Halvane::Game::RegisterGameContent();
    UIDataModule::RegisterStaticPanel();
    engine::GameObject::Create("[Game]")->AddComponent<MainActor>()->AddCom<UIDataModule>();
    // The ad networks' own displays come from a downloaded package; the top panel is registered
    // but nothing in the game opens it.
    const std::set<int> withoutTemplate{UIIDOf(SDKUI::AdDisplayer), UIIDOf(UIID::CreditMixAdDisplayPanel),
                                        UIIDOf(SDKUI::OfficialVersionAdPanel), UIIDOf(UIID::TopPanel)};
    const std::vector<Velorn::UIData*> registered = Registered();
    std::set<int> ids;
    std::set<std::string> names;
    for (Velorn::UIData* data : registered) {
        SCOPED_TRACE(data->registeredPath());
        EXPECT_TRUE(ids.insert(data->uiID()).second);
        EXPECT_TRUE(names.insert(data->shortName()).second);
        EXPECT_EQ(UIDataTable::Get(data->shortName()), data) << "found by its short name";
        EXPECT_EQ(IsBuiltInTemplate(data->fullPath()), !withoutTemplate.contains(data->uiID()));
    }
    // The scan reaches every range of identifiers.
    for (int id : {UIIDOf(UIID::MainGamePanel), UIIDOf(EngineUI::MsgBoxPanel), UIIDOf(SDKUI::AdDisplayer)})
        EXPECT_TRUE(ids.contains(id)) << id;
    EXPECT_TRUE(UIDataTable::s_IsABMode) << "a panel registered later resolves in asset-bundle mode";
    EXPECT_EQ(Velorn::PanelData::PREFIX_PATH, "Resources/UI/Panels/{0}");
    EXPECT_EQ(Velorn::PageData::PREFIX_PATH, "Resources/UI/Panels/{0}");
    for (UIID unregistered :
         {UIID::GuideWordsPanel, UIID::UIClipPanel, UIID::SkipGuidePanel, UIID::ClaimPanel})
        EXPECT_EQ(UIDataTable::Get(unregistered), nullptr);
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty()) << "no identifier or short name twice";
}

TEST_F(UIDataModuleTest, FrameworkPanelsRegisteredByBareNameOpenFromTheirBuiltInTemplates) {
    RegisterAll();
    Velorn::UIMgr* ui = Velorn::UIMgr::S();
    ui->OpenPanel(EngineUI::MaskPanel);
    // Bound at once; a transition without a panel to lead to closes itself at its open hook.
    ui->OpenPanel(EngineUI::ColorFadeTransition);
    EXPECT_NE(dynamic_cast<Velorn::ColorFadeTransition*>(ui->FindPanel(EngineUI::ColorFadeTransition)),
              nullptr);
    Step();
    EXPECT_NE(dynamic_cast<Velorn::MaskPanel*>(ui->FindPanel(EngineUI::MaskPanel)), nullptr);
    // A bare name with neither a package nor a built-in template still goes to the asset-bundle table.
    ui->OpenPanel(SDKUI::AdDisplayer);
    Step();
    EXPECT_EQ(ui->FindPanel(SDKUI::AdDisplayer), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed to Load UI Prefab:200004 Path:AdDisplayer"));
}

}  // namespace
