// Framework-wide constants.
#pragma once

namespace Velorn {

struct EngineDefine {
    // Preference (int, default 1): the vibration helper vibrates only while it is above 0.
    static constexpr const char* BUZZ_STATE = "BuzzState";
};

}  // namespace Velorn
