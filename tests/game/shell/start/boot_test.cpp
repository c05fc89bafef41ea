/*
 * Checks the start-up twice, once inside the test process and once on the built program. The first
 * test registers the game content, loads the first scene and steps the world frame by frame,
 * looking at the application root, the loader object and the engine settings. The second starts
 * the program as a child process with its own data folder and judges it by exit status and output.
 */
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "engine/tween/tweens.h"
#include "framework/core/modules/type_registry.h"
#include "game/shell/start/application_mgr.h"
#include "game/shell/start/game_content.h"
#include "support/world_fixture.h"

using testing_support::WorldTest;

TEST_F(WorldTest, FirstSceneBootsTheApplicationRootAndTheLoaderLeaves) {
    // Settings unlike the game's, so that the start-up has to set each one.
    engine::tween::Tweens::Init(true, false, engine::tween::LogBehaviour::Verbose);
    // The content has to be registered before the first scene is loaded.
    Halvane::Game::RegisterGameContent();
    // Task tables may name the game's own condition and reward from the start.
    EXPECT_NE(Velorn::TypeRegistry::FindByFullName("Halvane.Game.DefaultConditionChecker"), nullptr);
    EXPECT_NE(Velorn::TypeRegistry::FindByFullName("Halvane.Game.DefaultRewardHandler"), nullptr);
    engine::SceneManager::LoadScene(Halvane::Game::FirstSceneName());
    Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Init[ApplicationMgr]"));
    auto* root = engine::GameObject::Find("[App]/ApplicationMgr");
    ASSERT_NE(root, nullptr);
    // The root is a child of [App], and it is this parent that is kept when scenes change.
    EXPECT_TRUE(root->parent()->keptAcrossSceneLoads());
    EXPECT_EQ(root->GetComponent<Halvane::Game::ApplicationMgr>(), Halvane::Game::ApplicationMgr::S());
    Step();
    EXPECT_EQ(engine::GameObject::Find("AppLoader"), nullptr);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    const engine::tween::TweenSettings& tweens = engine::tween::Tweens::settings();
    // Each of the three values is the opposite of, or differs from, the one given to Init above,
    // so none can pass by being left alone.
    EXPECT_FALSE(tweens.recycleAllByDefault);
    EXPECT_TRUE(tweens.useSafeMode);
    EXPECT_EQ(tweens.logBehaviour, engine::tween::LogBehaviour::ErrorsOnly);
}

TEST_F(WorldTest, TheProgramBootsThroughTheLoaderAndRunsItsFrames) {
    const char* build = std::getenv("WENDRIX_BUILD_DIR");
    if (!build) GTEST_SKIP() << "run through ctest, which says where the program is";
    // The 2>&1 joins the error stream to the output, because popen with "r" captures standard
    // output alone.
    std::string command = std::string(build) + "/app/wendrix --fast --frames 120 --data-dir '" + dataDir() +
                          "' --log-level info 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // Reading goes on to the end of the stream before pclose, so the child cannot stall on a full
    // pipe or lose its reader early.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    int status = pclose(pipe);
    // pclose returns a wait status, not an exit code: a child ended by a signal fails WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("Init[ApplicationMgr]"), std::string::npos) << output;
}
