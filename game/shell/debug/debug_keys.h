// DebugKeys: whether the game's debug shortcuts (L: jump to the small games of level 29, F1: take
// from the stored counter, F2: ask for a pop ad; F and C in the wooden-block mode: drop the first
// piece on its best or worst spot) answer. They do in debug builds, and in a release
// build only with the deployment setting "debugKeys" ("1" or "true"; environment WENDRIX_DEBUG_KEYS).
#pragma once
#include <string>

namespace Halvane::Game {

class DebugKeys {
  public:
    static constexpr const char* SETTING = "debugKeys";
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif

    static bool Enabled() {
        return Allowed(kDebugBuild, SettingValue());
    }
    // The rule, for a build kind and the setting's text.
    static bool Allowed(bool debugBuild, const std::string& setting);

  private:
    static std::string SettingValue();
};

}  // namespace Halvane::Game
