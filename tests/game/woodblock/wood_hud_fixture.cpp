#include "wood_hud_fixture.h"

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/tables/td_woodshop_table.h"
#include "game/woodblock/board/treasure_chest_data.h"
#include "support/shell_panel_fixture.h"
#include "support/table_fixture.h"

namespace woodblock_testing {

namespace {

// StandIn() casts the open panel to TestPanel, so the template has to carry that component.
void BuildStandIn(engine::GameObject* root) {
    Velorn::UITemplates::MakePanelRoot(root);
    root->AddComponent<testing_support::TestPanel>();
}

}  // namespace

void WoodHudTest::SetUp() {
    WoodGameTest::SetUp();
    Prepare();
}

void WoodHudTest::Restart() {
    WoodGameTest::Restart();
    Prepare();
}

void WoodHudTest::Prepare() {
    // A new recorder each time: after Restart, `analytics` holds none of the events recorded
    // before it.
    analytics = std::make_shared<testing_support::RecordingAdapter>("thinkingdata");
    testing_support::PrepareShellPanels(analytics);
    for (const char* path :
         {"UI/Panels/Panels/SandglassPanel", "UI/Panels/GamePanels/LevelPanel/LevelPanelB"})
        engine::Resources::RegisterTemplate(path, BuildStandIn);
    Shop({{"1", std::to_string(kBombPrice), "Bomb"},
          {"2", std::to_string(kRotatePrice), "Rotate"},
          {"3", std::to_string(kClearPrice), "Clear"}});
}

WoodMainPanel& WoodHudTest::hud() {
    WoodMainPanel* panel = ctrl().m_MainGamePanel.get();
    if (!panel) throw std::runtime_error("the scene has no HUD");
    return *panel;
}

void WoodHudTest::Shop(const std::vector<std::vector<std::string>>& rows) {
    // The table text opens with three heading rows (column names, types, field names); the prices
    // start at the fourth.
    std::vector<std::vector<std::string>> lines = {
        {"ID", "Price", "Prop"}, {"int", "int", "string"}, {"Id", "Price", "ItemType"}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    Halvane::Game::TDWoodshopTable::Parse(testing_support::TableTest::Table(lines));
}

void WoodHudTest::Tap(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    engine::PointerEventData data;
    button->OnPointerClick(data);
}

bool WoodHudTest::IsOpen(Halvane::Game::UIID id) {
    for (const auto& info : Velorn::UIMgr::S()->activePanelInfoList()) {
        if (info->m_UIID == static_cast<int>(id)) return true;
    }
    return false;
}

testing_support::TestPanel* WoodHudTest::StandIn(Halvane::Game::UIID id) {
    // Null also when the open panel is of another type than TestPanel.
    return dynamic_cast<testing_support::TestPanel*>(Velorn::UIMgr::S()->FindPanel(id));
}

void WoodHudTest::TapScreen() {
    const engine::Vector3 corner{2, 2, 0};
    engine::Input::SimulateTouchDown(0, corner);
    // A frame between down and up lets the press be seen before the release.
    Step();
    engine::Input::SimulateTouchUp(0, corner);
    Step();
}

// Creates the chest data when the record has none, and returns a reference, so a test can assign
// the count directly.
int& WoodHudTest::Coins() {
    if (!record().treasureChestData)
        record().treasureChestData = std::make_shared<Halvane::Game::TreasureChestData>();
    return record().treasureChestData->m_TreasureCount;
}

}  // namespace woodblock_testing
