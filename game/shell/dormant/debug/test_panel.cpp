/*
 * Loads additively, so scenes already loaded stay; with debug tools inactive, a click does not
 * close the panel either.
 */
#include "game/shell/dormant/debug/test_panel.h"

#include "engine/core/scene.h"
#include "game/shell/dormant/debug/debug_tools.h"

namespace Halvane::Game {

void TestPanel::OnStartGameBtnClick() {
    if (!DebugTools::Active()) return;
    CloseSelfPanel();
    engine::SceneManager::LoadScene("GameScene", engine::LoadSceneMode::Additive);
}

}  // namespace Halvane::Game
