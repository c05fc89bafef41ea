/*
 * Brings up the game's shell panels in a test world and acts on them as a player would. SetUp and
 * Restart share Prepare, so a restarted world is put together the same way as the first. Panel
 * state is read from the panel manager's active list, and the analytics recorder hears what the
 * panels report.
 */
#include "support/shell_panel_fixture.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/events/key_code_event_info.h"
#include "framework/core/modules/module.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"
#include "framework/guide/framework_ui_types.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "game/shell/panels/panel_templates.h"
#include "game/shell/modules/ui_data_module.h"

namespace testing_support {

namespace {
class PanelHost : public Velorn::AbstractModuleMgr {};
}  // namespace

void ShellPanelTest::SetUp() {
    WorldTest::SetUp();
    Prepare();
}

void ShellPanelTest::Restart() {
    // Preferences are saved before the reset, so that what the test has stored can outlive it. The
    // data path is then set again, and a new recorder starts with empty lists, so later checks see
    // only calls made after the restart.
    engine::PlayerPrefs::Save();
    ResetEverything();
    engine::Application::persistentDataPath(dataDir());
    analytics = std::make_shared<RecordingAdapter>("thinkingdata");
    Prepare();
}

// The order matters: templates and panel types are registered first, then the module host,
// language and analytics are set up, and the panel manager is asked for last, when all of these
// are in place.
void PrepareShellPanels(const std::shared_ptr<RecordingAdapter>& analytics) {
    Velorn::RegisterFrameworkUITemplates();
    Velorn::RegisterFrameworkUITypes();
    Halvane::Game::RegisterShellPanelTemplates();
    Halvane::Game::UIDataModule::RegisterStaticPanel();
    engine::GameObject::Create("[Game]")->AddComponent<PanelHost>()->AddCom<Halvane::Game::UIDataModule>();
    ShellPanelTest::UseLanguage(engine::SystemLanguage::English);
    Velorn::DataAnalysisMgr::S()->AddAdapter(analytics);
    Velorn::UIMgr::S();
}

void ShellPanelTest::Prepare() {
    PrepareShellPanels(analytics);
}

void ShellPanelTest::UseLanguage(engine::SystemLanguage language) {
    engine::Application::systemLanguage(language);
    // Init follows the change of system language, and the table's metadata is fetched after both.
    // ReadSync then loads the table before this returns, so texts are ready for the next panel.
    Velorn::I18Mgr::S()->Init();
    Velorn::TDTableMetaData meta = Velorn::TDLanguageTable::GetLanguageMetaData();
    Velorn::TableReadThreadWork::ReadSync(meta.onParse(), meta.tableName);
}

bool ShellPanelTest::IsOpen(int uiID) {
    for (const auto& info : Velorn::UIMgr::S()->activePanelInfoList()) {
        if (info->m_UIID == uiID) return true;
    }
    return false;
}

void ShellPanelTest::Tap(engine::Button* button) {
    // A null button fails the test and returns from Tap only; the caller carries on.
    ASSERT_NE(button, nullptr);
    engine::PointerEventData data;
    // The click goes straight to the button, with no hit test, so it arrives even when another
    // panel covers it.
    button->OnPointerClick(data);
}

void ShellPanelTest::Tap(engine::Toggle* toggle) {
    ASSERT_NE(toggle, nullptr);
    engine::PointerEventData data;
    toggle->OnPointerClick(data);
}

std::vector<bool> ShellPanelTest::Lit(const std::vector<engine::Ref<engine::Toggle>>& stars) {
    std::vector<bool> lit;
    for (const auto& star : stars)
        lit.push_back(star && star->isOn());
    return lit;
}

bool ShellPanelTest::PressBack() {
    auto info = std::make_shared<Velorn::KeyCodeEventInfo>();
    Velorn::EventSystem::S()->Send(Velorn::EngineEventID::BackKeyDown, engine::ObjectArray{info});
    return info->IsProcess();
}

}  // namespace testing_support
