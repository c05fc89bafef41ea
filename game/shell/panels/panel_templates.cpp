/*
 * Registers the templates of the shell's panels by calling the register function of each group in
 * turn.
 */
#include "game/shell/panels/panel_templates.h"

#include "game/shell/global/ui_partical_panel.h"

namespace Halvane::Game {

void RegisterShellPanelTemplates() {
    RegisterSettingPanelTemplate();
    RegisterReviewPanelTemplate();
    RegisterRatePanelTemplate();
    RegisterNoticePanelTemplates();
    RegisterUIParticalPanelTemplate();
}

}  // namespace Halvane::Game
