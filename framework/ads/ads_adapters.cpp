/*
 * Enters both mediation adapters in the type registry under their class names, where
 * AdsMgr::RegisterAdapter looks them up, so it must run before AdsMgr::Init.
 */
#include "framework/ads/ads_adapters.h"

#include "framework/ads/applovin_max_ads_adapter.h"
#include "framework/ads/trad_plus_ads_adapter.h"
#include "framework/core/modules/type_registry.h"

namespace Velorn {

void RegisterAdsAdapters() {
    TypeRegistry::Register<ApplovinMaxAdsAdapter, IPlatformAdsAdapter>(ApplovinMaxAdsAdapter::ClassName);
    TypeRegistry::Register<TradPlusAdsAdapter, IPlatformAdsAdapter>(TradPlusAdsAdapter::ClassName);
}

}  // namespace Velorn
