// A fresh world that starts the game from its first scene, as the program does, on frames that wait
// for the table reader (so that every run takes the same frames), with a log of the frame in which
// each line of the main thread was written.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "record_fixture.h"
#include "support/recording_analytics.h"

namespace testing_support {

class BootedGameTest : public RecordTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the game's content and asks for the first scene (the next frame loads it).
    void Boot();
    // One frame of `dt` once the other threads' work is done.
    static void Frame(float dt = 1.0f / 60.0f);
    // Frames until `done` holds; false after `maxFrames`.
    static bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000, float dt = 1.0f / 60.0f);
    // Boots and runs until the first panel is open.
    void BootToFirstPanel();
    // The frame in which the first line containing `text` was written; -1 when none was.
    int FrameOf(const std::string& text) const;
    // The next run of the program on the same data folder, booted again.
    void Reboot();

    std::shared_ptr<RecordingAdapter> analytics = std::make_shared<RecordingAdapter>("thinkingdata");

  private:
    int listener_ = -1;
    mutable std::mutex framesLock_;
    std::multimap<std::string, int> frames_;
};

}  // namespace testing_support
