/*
 * Runs the registration function of each of the five panels in turn. A further panel of this mode
 * needs its own call here to be registered with them.
 */
#include "game/woodblock/wood_panels.h"

#include "game/woodblock/cheating_panel.h"
#include "game/woodblock/game_end_panel.h"
#include "game/woodblock/lose_panel.h"
#include "game/woodblock/sandglass_panel.h"
#include "game/woodblock/treasure_chest_panel.h"

namespace Halvane::Game {

void RegisterWoodPanelTemplates() {
    RegisterLosePanelTemplate();
    RegisterSandglassPanelTemplate();
    RegisterTreasureChestPanelTemplate();
    RegisterGameEndPanelTemplate();
    RegisterCheatingPanelTemplate();
}

}  // namespace Halvane::Game
