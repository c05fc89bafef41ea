// What the Android side tells about the build the game runs in.
#pragma once
#include <string>

namespace platform {

struct BuildInfo {
    static std::string deviceModel() { return "Wendrix Desktop"; }
    static int sdkLevel() { return 33; }
};

}  // namespace platform
