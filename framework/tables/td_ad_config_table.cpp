/*
 * Supplies the ad table's metadata for loading, first requesting a cloud copy when the SDK
 * configuration exists and marks ads as remote; the local metadata is returned in either case.
 */
#include "framework/tables/td_ad_config_table.h"

#include "framework/tables/cloud_table_copy.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/table_hooks.h"

namespace Velorn {

const TDTableMetaData& TDAdConfigTable::GetAdMetaData() {
    SDKConfig* config = SDKConfig::S();
    if (config && config->adsConfig.isRemote) {
        CloudTableCopy::Request(
            "config/" + std::string(TableName) + ".txt", metaData(),
            [](const std::string&) { TableHooks::ReInitAllAdData(); }, [] { Log::e("No remote adconfig"); });
    }
    return metaData();
}

}  // namespace Velorn
