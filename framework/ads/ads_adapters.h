// The mediation adapters the ad manager can make by the class names of the SDK configuration's ad
// blocks; the start-up registers them once.
#pragma once

namespace Velorn {

void RegisterAdsAdapters();

}  // namespace Velorn
