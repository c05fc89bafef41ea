/*
 * Sleeps until one frame length after the time recorded last.
 */
#include "app/frame_pacer.h"

#include <thread>

namespace app {

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    if (lastFrame_ && framesPerSecond > 0) {
        auto frame =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
        std::this_thread::sleep_until(*lastFrame_ + frame);
    }
    // Taking the time after waking means a late frame is not made up for by hurried ones.
    lastFrame_ = Clock::now();
}

}  // namespace app
