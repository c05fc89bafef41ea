/*
 * Deactivates the mask object on Awake; a reference that yields null is skipped.
 */
#include "game/shell/dormant/panels/panel_root.h"

#include "engine/core/game_object.h"

namespace Halvane::Game {

void PanelRoot::SetCamViewPortRect() {
    if (engine::GameObject* mask = m_ObjMaskBg.get()) mask->SetActive(false);
}

}  // namespace Halvane::Game
