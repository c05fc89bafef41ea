/*
 * Wires the back key and four function keys to handlers when the module wakes, then polls both
 * inputs late in each frame. The debug handlers act only while DebugKeys allows it.
 */
#include "game/shell/modules/input_module.h"

#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/tables/td_language_table.h"
#include "game/shell/ads/ad_type.h"
#include "game/shell/debug/debug_keys.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/extensions/measure_unit_helper.h"

namespace Halvane::Game {

void InputModule::OnComAwake() {
    m_KeyCodeTracker = std::make_unique<Velorn::KeyCodeTracker>();
    // Only reached when no panel takes the back key. The callback holds this module's raw pointer,
    // and the module owns the tracker that holds the callback.
    m_KeyCodeTracker->SetDefaultProcessListener(Velorn::Run<>([this] { ShowBackKeydownTips(); }));
    m_KeyboardInputter = std::make_unique<Velorn::KeyboardInputter>();
    m_KeyboardInputter->isEnabled(true);
    // Member pointers let one loop register all four keys. Each handler goes in the release slot
    // and the other two slots stay null, so a shortcut runs when the key comes up.
    const std::pair<engine::KeyCode, void (InputModule::*)()> keys[] = {
        {engine::KeyCode::F1, &InputModule::OnClickF1},
        {engine::KeyCode::F2, &InputModule::OnClickF2},
        {engine::KeyCode::F3, &InputModule::OnClickF3},
        {engine::KeyCode::F4, &InputModule::OnClickF4},
    };
    // The member is captured by an init-capture: clang 14 cannot capture a structured binding.
    for (const auto& key : keys)
        m_KeyboardInputter->RegisterKeyCodeMonitor(
            key.first, nullptr, Velorn::Run<>([this, onRelease = key.second] { (this->*onRelease)(); }),
            nullptr);
}

void InputModule::OnComLateUpdate(float dt) {
    // Both objects are created in OnComAwake, so an update before that finds null pointers and
    // skips them.
    if (m_KeyboardInputter) m_KeyboardInputter->LateUpdate();
    if (m_KeyCodeTracker) m_KeyCodeTracker->LateUpdate();
}

void InputModule::ShowBackKeydownTips() {
    if (engine::PlayerPrefs::GetInt(CHANNEL_EXIT_KEY, 0) != 1) return;
    // Calling an empty std::function throws, hence the test for a toast front not yet filled in.
    if (s_ShowFloatMessage) s_ShowFloatMessage(Velorn::TDLanguageTable::Get("Press Again to Quit"));
}

void InputModule::OnClickF1() {
    if (!DebugKeys::Enabled()) return;
    MeasureUnitHelper::AddCount(0, 0, -50, -500);
    Velorn::Log::i(MeasureUnitHelper::GetTotalCount());
}

void InputModule::OnClickF2() {
    if (!DebugKeys::Enabled()) return;
    Velorn::EventSystem::S()->Send(EventID::OnShowPopAdUI, engine::ObjectArray{AdType::SummonReinforcements});
}

void InputModule::OnSceneLoadResult(const std::string& sceneName, bool result) {
    Velorn::Log::i("SceneLoad:" + sceneName + " " + (result ? "True" : "False"));
}

}  // namespace Halvane::Game
