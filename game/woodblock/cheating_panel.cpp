/*
 * Builds the toggle grids once, at the first permitted open, and keeps them for later opens.
 * Between open and confirm the toggles themselves hold the edited map. Confirming reads them into
 * one settings object, sends it as an event and closes the panel. The opening and both button
 * handlers each check the permission.
 */
#include "game/woodblock/cheating_panel.h"

#include "framework/resources/config/deploy_settings.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/events/sdk_event_id.h"
#include "game/shell/debug/debug_keys.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

bool CheatingPanel::Allowed() {
    return DebugKeys::Allowed(DebugKeys::kDebugBuild, Velorn::DeploySettings::Get(kSetting));
}

void CheatingPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractPanel::OnPanelOpen(args);
    if (!Allowed()) {
        Velorn::Log::w("The map editor works only in a debug build or with the {0} setting", kSetting);
        CloseSelfPanel();
        return;
    }
    // Without this a second open would add 100 more board toggles and hook each button twice.
    if (m_Built) return;
    m_Built = true;
    // Rows outside, columns inside: the grid layout places children in the order they are added,
    // ten to a row.
    for (int i = 0; i < kMapSize; ++i) {
        for (int j = 0; j < kMapSize; ++j)
            m_MapToggles[static_cast<size_t>(i)][static_cast<size_t>(j)] = CopyToggle(m_MapToggleC.get());
    }
    for (int p = 0; p < kPuzzleCount; ++p) {
        ToggleGrid<kPuzzleSize>& grid = m_PuzzleToggles.emplace_back();
        for (int k = 0; k < kPuzzleSize; ++k) {
            for (int l = 0; l < kPuzzleSize; ++l)
                grid[static_cast<size_t>(k)][static_cast<size_t>(l)] =
                    CopyToggle(m_Puzzle_C[static_cast<size_t>(p)].get());
        }
    }
    using Click = engine::Delegate<void()>;
    if (engine::Button* b = m_ConfirmButton.get())
        b->onClick += Click(this, &CheatingPanel::OnConfirmBtnClick);
    if (engine::Button* b = m_SuccessWithDraw.get())
        b->onClick += Click(this, &CheatingPanel::OnWithDrawBtnClick);
}

// Null when the template toggle or the container is missing; such a cell later reads as not
// ticked.
engine::Toggle* CheatingPanel::CopyToggle(engine::GameObject* container) {
    const engine::Toggle* original = m_Toggle.get();
    if (!original || !container) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(original->gameObject(), container);
    // The template toggle is hidden, so its copy has to be switched on.
    copy->SetActive(true);
    return copy->GetComponent<engine::Toggle>();
}

void CheatingPanel::OnConfirmBtnClick() {
    if (!Allowed()) return;
    WoodenblockSettingData& setting = *m_woodenblockSettingData;
    // Has to run before the loops below, which index the piece entries it adds; the list starts
    // empty.
    setting.Init();
    auto ticked = [](const engine::Ref<engine::Toggle>& toggle) {
        const engine::Toggle* t = toggle.get();
        return t && t->isOn();
    };
    for (size_t i = 0; i < kMapSize; ++i) {
        for (size_t j = 0; j < kMapSize; ++j)
            setting.mapToggles[i][j] = ticked(m_MapToggles[i][j]);
    }
    for (size_t p = 0; p < kPuzzleCount && p < m_PuzzleToggles.size(); ++p) {
        for (size_t k = 0; k < kPuzzleSize; ++k) {
            for (size_t l = 0; l < kPuzzleSize; ++l)
                setting.puzzleToggles[p][k][l] = ticked(m_PuzzleToggles[p][k][l]);
        }
    }
    // The payload is the panel's own settings object, filled again at the next confirm, so a
    // listener that keeps the pointer sees later edits.
    Velorn::EventSystem::S()->Send(EventID::OnMapSettings, engine::ObjectArray{m_woodenblockSettingData});
    CloseSelfPanel();
}

void CheatingPanel::OnWithDrawBtnClick() {
    if (!Allowed()) return;
    // Without a payload, as the first-day milestones that listen for it expect.
    Velorn::EventSystem::S()->Send(Velorn::SDKEventID::OnWithDrawTaskSuccess);
}

}  // namespace Halvane::Game
