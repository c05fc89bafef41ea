// The device's vibrator service. Here it records what it was asked for, for the front end and tests.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Vibrator {
  public:
    struct Call {
        enum class Kind { Duration, Default, Pattern, Cancel };
        Kind kind = Kind::Duration;
        // Duration: how long.
        int64_t milliseconds = 0;
        // Pattern: off and on times in milliseconds, and the index to repeat from (-1: once).
        std::vector<int64_t> pattern;
        int repeat = -1;
        bool operator==(const Call&) const = default;
    };

    static void vibrate(int64_t milliseconds);
    // The device's default buzz.
    static void vibrate();
    static void vibrate(const std::vector<int64_t>& pattern, int repeat);
    static void cancel();

    // Every vibration of a given duration asked for since the last reset, in milliseconds.
    static const std::vector<int64_t>& history();
    // Every call since the last reset, in order.
    static const std::vector<Call>& calls();
};

}  // namespace platform
