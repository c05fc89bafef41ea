/*
 * Loads the first scene and checks what it leaves behind. The first frame creates the application
 * root under a parent that survives scene loads, and after the second frame the loader object is
 * gone.
 */
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "game/shell/application_mgr.h"
#include "game/shell/game_content.h"
#include "support/world_fixture.h"

using testing_support::WorldTest;

TEST_F(WorldTest, FirstSceneBootsTheApplicationRootAndTheLoaderLeaves) {
    Halvane::Game::RegisterGameContent();
    engine::SceneManager::LoadScene(Halvane::Game::FirstSceneName());
    Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Init[ApplicationMgr]"));
    auto* root = engine::GameObject::Find("[App]/ApplicationMgr");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->parent()->keptAcrossSceneLoads());
    // The component on the found object must be the singleton itself, which rules out a second
    // instance.
    EXPECT_EQ(root->GetComponent<Halvane::Game::ApplicationMgr>(), Halvane::Game::ApplicationMgr::S());
    Step();
    EXPECT_EQ(engine::GameObject::Find("AppLoader"), nullptr);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
}
