// The fixture every engine-level test starts from: an empty world on the virtual clock, a fresh
// data folder, default application facts, and a recorder of every log line.
#pragma once
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/debug_log.h"

namespace testing_support {

struct LogLine {
    engine::LogType type;
    std::string message;
};

// Records every line the engine log receives while it lives, from any thread: reader threads log
// while a test looks, so every access takes the lock and answers a copy.
class LogRecorder {
  public:
    LogRecorder();
    ~LogRecorder();
    std::vector<LogLine> lines() const;
    std::vector<std::string> Messages(engine::LogType type) const;
    std::vector<std::string> Messages() const;
    // True when a line of that type contains `text`.
    bool Contains(engine::LogType type, const std::string& text) const;
    bool Contains(const std::string& text) const;
    size_t Count(const std::string& text) const;
    void Clear();

  private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of `dt` seconds.
    static void Step(float dt = 1.0f / 60.0f);
    static void StepFrames(int frames, float dt = 1.0f / 60.0f);
    static void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

    const std::string& dataDir() const { return dataDir_; }
    LogRecorder& log() { return *log_; }

  private:
    std::string dataDir_;
    std::unique_ptr<LogRecorder> log_;
};

// Starts a fresh world without a fixture (used by WorldTest and by tests with their own base).
void ResetEverything();

}  // namespace testing_support
