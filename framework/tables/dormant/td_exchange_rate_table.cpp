#include "framework/tables/dormant/td_exchange_rate_table.h"

#include "framework/resources/config/app_config.h"
#include "framework/tables/cloud_table_copy.h"

namespace Velorn {

void TDExchangeRateTable::ReadRows(TableBytes bytes, ContentType& content) {
    content.fileData = bytes;
    TDTable::ReadRows(std::move(bytes), content);
}

const TDTableMetaData& TDExchangeRateTable::GetMetaData() {
    AppConfig* config = AppConfig::S();
    if (config && config->isCloudCashout())
        CloudTableCopy::Request(
            std::string(TableName) + ".txt", metaData(), [](const std::string&) {}, [] {});
    return metaData();
}

}  // namespace Velorn
