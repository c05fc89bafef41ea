/*
 * Starts the whole game inside a test and steps it frame by frame, remembering in which frame each
 * log message came. Boot loads the first scene, BootToFirstPanel carries on until gameplay has
 * started, and Reboot begins another run on the saved preferences. The messages in frames_ are
 * shared with the log listener, so framesLock_ is held wherever they are touched.
 */
#include "booted_game.h"

#include <thread>

#include "engine/core/background_work.h"
#include "engine/core/debug_log.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/player_prefs.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "game/shell/gameplay/chat_mode_hooks.h"
#include "game/shell/start/game_content.h"
#include "game/shell/gameplay/gameplay_mgr.h"

namespace testing_support {

void BootedGameTest::SetUp() {
    RecordTest::SetUp();
    Halvane::Game::ChatModeHooks::Clear();
    listener_ =
        engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType) {
            std::lock_guard<std::mutex> guard(framesLock_);
            frames_.emplace(message, engine::Time::frameCount());
        });
}

void BootedGameTest::TearDown() {
    engine::Debug::RemoveListener(listener_);
    Halvane::Game::ChatModeHooks::Clear();
    RecordTest::TearDown();
}

void BootedGameTest::Boot() {
    Velorn::DataAnalysisMgr::S()->AddAdapter(analytics);
    Halvane::Game::RegisterGameContent();
    engine::SceneManager::LoadScene(Halvane::Game::FirstSceneName());
}

void BootedGameTest::Frame(float dt) {
    // Waiting for background work before each step keeps frame numbers independent of how fast the
    // other threads run.
    ASSERT_TRUE(engine::BackgroundWork::WaitIdle(30)) << "the table reader did not finish";
    engine::Engine::Step(dt);
}

bool BootedGameTest::FramesUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame(dt);
    }
    // The condition is tested before each frame and once more here, so a result produced by the
    // last frame still counts.
    return done();
}

void BootedGameTest::BootToFirstPanel() {
    Boot();
    ASSERT_TRUE(FramesUntil([] {
        Halvane::Game::GameplayMgr* gameplay = Halvane::Game::GameplayMgr::Existing();
        return gameplay && gameplay->isGameStart();
    }));
}

int BootedGameTest::FrameOf(const std::string& text) const {
    std::lock_guard<std::mutex> guard(framesLock_);
    // Part of a message is enough to match. The earliest matching frame is returned, or -1 when
    // nothing matches.
    int first = -1;
    for (const auto& [message, frame] : frames_) {
        if (message.find(text) != std::string::npos && (first < 0 || frame < first)) first = frame;
    }
    return first;
}

void BootedGameTest::Reboot() {
    // The previous run quits: the preferences are written, the record is not.
    engine::PlayerPrefs::Save();
    NextRun();
    // A fresh recorder must be in place before Boot registers it, so that events of the old run
    // are not mixed in.
    analytics = std::make_shared<RecordingAdapter>("thinkingdata");
    {
        std::lock_guard<std::mutex> guard(framesLock_);
        frames_.clear();
    }
    Boot();
}

}  // namespace testing_support
