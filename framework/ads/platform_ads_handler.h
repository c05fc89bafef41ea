// PlatformAdsHandler: the base of every format handler, an ordinary object its adapter makes for one
// placement and keeps while that placement's unit stays the same.
#pragma once
#include <string>

#include "framework/core/singleton.h"

namespace Velorn {

class PlatformAdsHandler : public TSingleton<PlatformAdsHandler> {
  public:
    // The format code written into the "type" parameter of the handlers' analytics events.
    enum class AdTypeForMax { Banner = 0, Inter = 1, Reward = 2, MRec = 3 };

    virtual ~PlatformAdsHandler() = default;
    // The unit the handler loads and listens for.
    virtual const std::string& adUnitId() const = 0;
};

}  // namespace Velorn
