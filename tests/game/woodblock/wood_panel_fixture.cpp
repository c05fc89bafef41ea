/*
 * Adds to the wooden-block scene what its panels need to open: framework templates and types, the
 * UI data module, the mode's panel templates, the language texts and a small woodgame table. SetUp
 * does all this after the base scene fixture is ready and ends by attaching the analytics
 * recorder. A test calls Listen for an event, plays, and reads the collected arguments with
 * Payloads; TearDown takes the listeners off again.
 */
#include "wood_panel_fixture.h"

#include "engine/core/game_object.h"
#include "framework/core/events/event_system.h"
#include "framework/core/modules/module.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"
#include "framework/guide/framework_ui_types.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "game/shell/modules/ui_data_module.h"
#include "game/tables/td_woodgame_table.h"
#include "game/woodblock/wood_panels.h"
#include "support/table_fixture.h"

namespace woodblock_testing {

namespace {

// Adds nothing to its base; it gives the "[Game]" object a module manager on which UIDataModule
// can be put.
class ModuleHolder : public Velorn::AbstractModuleMgr {};

}  // namespace

void WoodPanelTest::SetUp() {
    WoodGameTest::SetUp();
    Velorn::RegisterFrameworkUITemplates();
    Velorn::RegisterFrameworkUITypes();
    engine::GameObject::Create("[Game]")->AddComponent<ModuleHolder>()->AddCom<Halvane::Game::UIDataModule>();
    Halvane::Game::RegisterWoodPanelTemplates();
    Velorn::I18Mgr::S()->Init();
    Velorn::TDTableMetaData language = Velorn::TDLanguageTable::GetLanguageMetaData();
    // Read synchronously, so the texts are there before the test body opens a panel.
    Velorn::TableReadThreadWork::ReadSync(language.onParse(), language.tableName);
    UseFixedWoodgame();
    Velorn::DataAnalysisMgr::S()->AddAdapter(analytics);
}

void WoodPanelTest::TearDown() {
    // The handlers are bound to this fixture, so they have to go before it is destroyed; a later
    // send would otherwise call into a dead object.
    for (Halvane::Game::EventID key : listened_)
        Velorn::EventSystem::S()->UnRegister(key, Velorn::OnEvent(this, &WoodPanelTest::OnEvent));
    WoodGameTest::TearDown();
}

void WoodPanelTest::UseWoodgame(const std::vector<std::vector<std::string>>& rows) {
    // Three heading rows (names, types, fields) come before the data. Rewards and ranges are
    // passed as text, for example {"1", "Box", "20", "50"}.
    std::vector<std::vector<std::string>> lines{{"ID", "Reward", "Lowest", "Highest"},
                                                {"int", "string", "int", "int"},
                                                {"Id", "ItemType", "Min", "Max"}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    Halvane::Game::TDWoodgameTable::Parse(testing_support::TableTest::Table(lines));
}

void WoodPanelTest::UseFixedWoodgame() {
    UseWoodgame({{"1", "Box", "20", "50"}, {"2", "FreeTime", "3", "3"}, {"3", "VideoTime", "10", "10"}});
}

// Holds only what was sent after Listen was called for that key, in sending order.
std::vector<std::string> WoodPanelTest::Payloads(Halvane::Game::EventID key) const {
    std::vector<std::string> out;
    for (const auto& [k, text] : payloads_)
        if (k == static_cast<int>(key)) out.push_back(text);
    return out;
}

void WoodPanelTest::Listen(Halvane::Game::EventID key) {
    listened_.push_back(key);
    Velorn::EventSystem::S()->Register(key, Velorn::OnEvent(this, &WoodPanelTest::OnEvent));
}

void WoodPanelTest::OnEvent(int key, const engine::ObjectArray& param) {
    std::string text;
    for (size_t i = 0; i < param.size(); ++i) {
        // An argument that is not an int becomes "?", so the others keep their places: 1800
        // followed by a string reads "[1800, ?]", and no arguments read "[]".
        const int* v = engine::ArgAs<int>(param, i);
        text += (i ? ", " : "") + (v ? std::to_string(*v) : std::string("?"));
    }
    payloads_.emplace_back(key, "[" + text + "]");
}

}  // namespace woodblock_testing
