/*
 * Drives the engine's shared state for tests and captures what it logs. SetUp makes a temporary
 * data folder, gives its path to the application, resets the world and only then starts a
 * recorder. TearDown drops the recorder first, resets the world again and deletes the folder last.
 * The recorder's listener appends under the same mutex its queries take.
 */
#include "support/world_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/core/date_time.h"
#include "engine/core/frame_loop.h"
#include "engine/core/reset_hooks.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "engine/ui/frame_modules.h"
#include "framework/core/log/log.h"
#include "framework/core/singletons/singleton.h"

namespace testing_support {

LogRecorder::LogRecorder() {
    // The lambda holds a raw this, so the recorder must stay at one address while the listener is
    // registered.
    id_ = engine::Debug::AddListener(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            std::lock_guard lock(mutex_);
            lines_.push_back({type, message});
        });
}

LogRecorder::~LogRecorder() {
    // Runs before mutex_ and lines_ are destroyed, so the listener is removed while the members it
    // writes to still exist.
    engine::Debug::RemoveListener(id_);
}

std::vector<LogLine> LogRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void LogRecorder::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::vector<std::string> LogRecorder::Messages(engine::LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_) {
        if (l.type == type) out.push_back(l.message);
    }
    return out;
}

std::vector<std::string> LogRecorder::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        out.push_back(l.message);
    return out;
}

bool LogRecorder::Contains(engine::LogType type, const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_) {
        if (l.type == type && l.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogRecorder::Contains(const std::string& text) const {
    std::lock_guard lock(mutex_);
    for (auto& l : lines_) {
        if (l.message.find(text) != std::string::npos) return true;
    }
    return false;
}

size_t LogRecorder::Count(const std::string& text) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (auto& l : lines_) {
        // Counts lines, not occurrences: the line "a b a" adds 1 for the text "a".
        if (l.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

void ResetEverything() {
    engine::Engine::ResetWorld();
    engine::FrameModules::Reset();
    engine::FrameModules::Install();
    engine::ResetHooks::ResetAll();
    engine::Resources::Reset();
    engine::Application::ResetFacts();
    engine::Screen::Reset();
    engine::FileIo::SetWriteFault(nullptr);
    engine::FileIo::SetReadFault(nullptr);
    engine::PlayerPrefs::Unload();
    Velorn::Log::Level(Velorn::LogLevel::Normal);
    Velorn::MonoSingleton::isApplicationQuit(false);
    engine::WallClock::UseVirtualClock(engine::DateTime(2026, 6, 15, 10, 0, 0, 0, engine::DateTimeKind::Utc));
    const char* level = std::getenv("WENDRIX_TEST_LOG");
    engine::Debug::SetConsoleLevel(engine::Debug::ParseConsoleLevel(level ? level : "none"));
}

void WorldTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wendrix-test-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer; made points
    // into pattern, and dataDir_ takes a copy.
    char* made = mkdtemp(pattern.data());
    // A fatal failure here skips the test body, but gtest still calls TearDown, which then runs
    // with log_ null.
    ASSERT_NE(made, nullptr);
    dataDir_ = made;
    engine::Application::persistentDataPath(dataDir_);
    ResetEverything();
    log_ = std::make_unique<LogRecorder>();
}

void WorldTest::TearDown() {
    log_.reset();
    ResetEverything();
    std::error_code ec;
    // This overload reports through ec instead of throwing, so a folder that cannot be deleted
    // does not fail the test.
    std::filesystem::remove_all(dataDir_, ec);
}

void WorldTest::Step(float dt) {
    engine::Engine::Step(dt);
}
void WorldTest::StepFrames(int frames, float dt) {
    engine::Engine::StepFrames(frames, dt);
}
void WorldTest::StepSeconds(float seconds, float dt) {
    engine::Engine::StepSeconds(seconds, dt);
}

}  // namespace testing_support
