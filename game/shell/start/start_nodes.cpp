/*
 * Carries out the start-up steps, each of which reports its end through isFinish. Steps that need
 * no waiting finish in a single call; those that depend on a module add it in OnBegin, keep a
 * plain pointer to it and poll it in OnExecute. The nodes do not own these modules, so each poll
 * first checks that the game manager still holds the same one.
 */
#include "game/shell/start/start_nodes.h"

#include "engine/core/type_name.h"
#include "framework/resources/config/app_config.h"
#include "framework/core/log/log.h"
#include "framework/core/numbers/random_helper.h"
#include "framework/features/sign_system.h"
#include "framework/resources/loading/res_mgr.h"
#include "game/shell/modules/ab_test_module.h"
#include "game/shell/modules/color_module.h"
#include "game/shell/modules/common_res_module.h"
#include "game/shell/start/game_mgr.h"
#include "game/shell/modules/guide_module.h"
#include "game/shell/modules/input_module.h"
#include "game/shell/modules/ui_data_module.h"
#include "game/tables/table_module.h"

namespace Halvane::Game {
namespace {

template <class Node>
void LogNode() {
    Velorn::Log::i("ExecuteNode:" + engine::ShortTypeName<Node>());
}

// The module of that class on the game manager, when it is still there.
template <class Module>
Module* FindModule(Module* added) {
    GameMgr* mgr = GameMgr::Existing();
    // The kept pointer is compared but not followed here; a missing manager, a null pointer or a
    // different module all give null.
    return mgr && added && mgr->GetCom<Module>() == added ? added : nullptr;
}

}  // namespace

void InitEnvironmentNode::OnBegin() {
    LogNode<InitEnvironmentNode>();
    Velorn::ResMgr::S()->InitResMgr();
    Velorn::AppConfig::S()->InitAppConfig();
    Velorn::RandomHelper::seed(Velorn::RandomHelper::ClockSeed());
    isFinish(true);
}

void LoadTableNode::OnBegin() {
    LogNode<LoadTableNode>();
    // Adding the module starts the reader of the preloaded tables.
    if (GameMgr* mgr = GameMgr::S()) m_TableModule = mgr->AddCom<TableModule>();
}

void LoadTableNode::OnExecute() {
    TableModule* module = FindModule(m_TableModule);
    // A missing module counts as unfinished, just like one that is still reading, so this step
    // never reports its end without loaded tables.
    isFinish(module && module->isTableLoadFinish());
}

void InitModuleNode::OnBegin() {
    LogNode<InitModuleNode>();
    // Without a manager, as when the application quits, only the four modules are skipped; the
    // colours and the sign system are still set up.
    if (GameMgr* mgr = GameMgr::S()) {
        // The panel registrations come first: the modules after it may open panels.
        mgr->AddCom<UIDataModule>();
        mgr->AddCom<InputModule>();
        mgr->AddCom<CommonResModule>();
        mgr->AddCom<GuideModule>();
    }
    ColorModule::S()->Init();
    Velorn::SignSystem::S()->InitSignSystem();
    isFinish(true);
}

void LoginNode::OnExecute() {
    LogNode<LoginNode>();
    isFinish(true);
}

void ABTestNode::OnBegin() {
    LogNode<ABTestNode>();
    if (GameMgr* mgr = GameMgr::S()) m_ABTestModule = mgr->AddCom<ABTestModule>();
}

void ABTestNode::OnExecute() {
    if (ABTestModule* module = FindModule(m_ABTestModule)) isFinish(module->isABLoadFinish());
}

}  // namespace Halvane::Game
