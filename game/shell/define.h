// Define: the game's fixed numbers.
#pragma once

namespace Halvane::Game {

struct Define {
    // The longest a lasting ad effect runs after extensions, in seconds.
    static constexpr int AD_MAX_TIME = 120;
    // Offline seconds counted at most, and needed at least, for an offline reward.
    static constexpr int OFFLINE_MAX_TIME = 120;
    static constexpr int OFFLINE_MIN_TIME = 120;
};

}  // namespace Halvane::Game
