/*
 * The order of the Append calls is the order of the steps: modules are added only after the tables
 * have loaded.
 */
#include "game/shell/start/start_process_module.h"

#include "game/shell/start/start_nodes.h"

namespace Halvane::Game {

void StartProcessModule::InitExechuteContainer() {
    Append(std::make_shared<InitEnvironmentNode>());
    Append(std::make_shared<LoadTableNode>());
    Append(std::make_shared<InitModuleNode>());
    Append(std::make_shared<LoginNode>());
    Append(std::make_shared<ABTestNode>());
}

}  // namespace Halvane::Game
