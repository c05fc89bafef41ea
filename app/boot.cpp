#include "app/boot.h"

#include <optional>

#include "app/demo_scene.h"
#include "app/frame_pacer.h"

#include "engine/core/background_work.h"
#include "engine/core/date_time.h"
#include "engine/core/debug_log.h"
#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/frame_modules.h"
#include "framework/ads/ads_adapters.h"
#include "framework/sdk/data_analysis_adapters.h"
#include "game/shell/start/game_content.h"
#include "platform/android/java_stand_ins.h"
#include "platform/core/platform_thread.h"

namespace app {

namespace {
// Real-clock frames a second when the game sets no target frame rate.
constexpr int kIdleFrameRate = 60;
// How long a virtual frame waits for other threads before it goes on without them.
constexpr double kBackgroundWorkLimitSeconds = 60;
}  // namespace

StartContent GameContent() {
    return {Halvane::Game::RegisterGameContent, Halvane::Game::FirstSceneName()};
}

void Boot(const Options& options, const StartContent& content) {
    engine::Debug::SetConsoleLevel(engine::Debug::ParseConsoleLevel(options.logLevel));
    if (!options.dataDir.empty()) engine::Application::persistentDataPath(options.dataDir);
    if (!options.assetsDir.empty()) engine::Application::dataPath(options.assetsDir);
    StartWallClock(options);
    if (options.seed) engine::Random::InitState(*options.seed);
    engine::FrameModules::Install();
    Velorn::RegisterDataAnalysisAdapters();
    Velorn::RegisterAdsAdapters();
    platform::InstallStandInJavaClasses();
    if (content.registerContent) content.registerContent();
    RegisterDemoScene();
    engine::SceneManager::LoadScene(options.demo ? DemoSceneName() : content.firstScene);
}

void StartWallClock(const Options& options) {
    engine::WallClock::UseSystemClock();
    if (!options.script.empty()) {
        // The machine's time zone would move the universal time, and all that is drawn from it.
        const engine::DateTime start = options.startTime.value_or(engine::DateTime(2026, 1, 1, 9, 0, 0));
        engine::WallClock::UseVirtualClock(engine::DateTime(start.Ticks(), engine::DateTimeKind::Utc));
        return;
    }
    engine::DateTime utc;
    if (options.startTime)
        utc = engine::DateTime(options.startTime->Ticks(), engine::DateTimeKind::Local).ToUniversalTime();
    else if (options.fast)
        utc = engine::WallClock::UtcNow();
    else
        return;
    engine::WallClock::UseVirtualClock(utc, engine::WallClock::UtcOffset(utc));
}

void RunFrame(const Options& options) {
    if (options.fast) {
        StepVirtualFrame();
        return;
    }
    // The engine holds real-clock frames to the target frame rate only when one is set; without it
    // they would run back to back, a whole core spent on waiting for the next command.
    static FramePacer pacer;
    if (engine::Application::targetFrameRate() <= 0) pacer.WaitForNextFrame(kIdleFrameRate);
    engine::Engine::StepRealtime();
}

void StepVirtualFrame() {
    if (!engine::BackgroundWork::WaitIdle(kBackgroundWorkLimitSeconds))
        engine::Debug::LogWarning("Work of other threads is still running; the frames go on without it");
    engine::Engine::Step(1.0f / 60.0f);
}

void Shutdown() {
    // A person closing the game on a phone sends it to the background first: it loses the focus and
    // is paused, which is where the game saves what changed since its last timed save. The game's
    // own quit (the log-out) ends it where it stands.
    if (!engine::Application::quitRequested()) {
        engine::Engine::NotifyFocus(false);
        engine::Engine::NotifyPause(true);
    }
    engine::Engine::Shutdown();
    // The services' threads would otherwise go on delivering into the main-thread queue and
    // everything else the program's end takes down.
    platform::PlatformThread::StopAll();
    engine::PlayerPrefs::Save();
}

}  // namespace app
