// PlatformAdsHandler: the base of every format handler, an ordinary object its adapter makes for one
// placement and keeps while that placement's unit stays the same. A handler the adapter replaces
// while one of its shows runs is kept, retired, until that show has ended, so that the show's
// outcome still reaches its caller; a retired handler loads nothing any more.
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "framework/core/singletons/singleton.h"

namespace Velorn {

class PlatformAdsHandler : public TSingleton<PlatformAdsHandler> {
  public:
    // The format code written into the "type" parameter of the handlers' analytics events.
    enum class AdTypeForMax { Banner = 0, Inter = 1, Reward = 2, MRec = 3 };

    virtual ~PlatformAdsHandler() = default;
    // The unit the handler loads and listens for.
    virtual const std::string& adUnitId() const = 0;

    // A show handed to the handler has not ended yet.
    bool IsShowing() const { return m_Showing; }
    bool IsRetired() const { return m_Retired; }
    // Replaced by the adapter: `release` runs once no show of the handler runs any more.
    void Retire(std::function<void()> release) {
        m_Retired = true;
        m_Release = std::move(release);
        if (!m_Showing) ShowEnded();
    }

  protected:
    void ShowStarted() { m_Showing = true; }
    // The caller has had the show's outcome and the client's last notice of it came.
    void ShowEnded() {
        m_Showing = false;
        if (m_Retired && m_Release) std::exchange(m_Release, nullptr)();
    }

  private:
    bool m_Showing = false;
    bool m_Retired = false;
    std::function<void()> m_Release;
};

}  // namespace Velorn
