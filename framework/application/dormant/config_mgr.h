// ConfigMgr: the installation's first-open time (fixed when the manager is first used and kept in
// the preferences), the attribution flag and the remote on-line switch. Main thread only.
#pragma once
#include <cstdint>

#include "framework/core/singletons/singleton.h"

namespace Velorn {

class ConfigMgr : public TSingleton<ConfigMgr> {
  public:
    static constexpr const char* STARTTIMEKEY = "key_firstopen_second";
    static constexpr const char* APPSTATEKEY = "key_app_state";

    // Whole seconds since the year 1 (UTC) of the first open.
    int64_t firstOpenTimeTicks() const { return m_FirstOpenTimeTicks; }
    // The preference "AppsFlyerAttr", trimmed and lower-cased, is "non-organic".
    bool isBigBoomOpen() const;
    bool GetBigBoomStateByTime(int64_t ticks) const { return true; }
    // The remote value "key_app_state", trimmed and lower-cased, is "online"; on-line without it.
    bool isAppOnline() const;

    void OnSingletonInit() override;

  private:
    bool m_IsBigBoomOpen = false;
    int64_t m_FirstOpenTimeTicks = 0;
};

}  // namespace Velorn
