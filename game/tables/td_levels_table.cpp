#include "game/tables/td_levels_table.h"

#include "framework/core/app_config.h"
#include "framework/core/string_format.h"
#include "framework/tables/cloud_table_copy.h"
#include "framework/tables/table_helper.h"

namespace Halvane::Game {

std::string TDLevelsTable::FormatTableName(const std::string& rawName, const std::string& key) {
    return Velorn::TableHelper::FormatTableName(rawName, key);
}

Velorn::TDTableMetaData TDLevelsTable::GetLevelMetaData() {
    std::string name = Velorn::TableHelper::LanguageTableName(TableName);
    if (!Velorn::TableHelper::TableFileExists(name)) return metaData();
    Velorn::AppConfig* config = Velorn::AppConfig::S();
    if (config && config->isCloudLevel()) RequestCloudCopy(name + ".txt", false);
    return Velorn::TDTableMetaData(metaData().onParse(), name);
}

void TDLevelsTable::RequestCloudCopy(const std::string& fileName, bool isDefault) {
    Velorn::CloudTableCopy::Request(
        fileName, metaData(),
        [](const std::string& text) {
            Velorn::Log::e("TQJ:从云配载入了数据!");
            if (setCloudLevelData) setCloudLevelData(text);
        },
        [isDefault] {
            if (!isDefault) RequestCloudCopy(std::string(TableName) + ".txt", true);
        });
}

void TDLevelsTable::Reload(Velorn::TableBytes fileData) {
    Velorn::Log::e("TQJ:从存档载入了数据!");
    Parse(std::move(fileData));
}

void TDLevelsTable::ApplyKeptLevelText(std::string& tdLevelCloudSaveData, bool isCloudLevelPullSuccess,
                                       const std::string& cloudLevelPullSuccessData) {
    if (isCloudLevelPullSuccess && !cloudLevelPullSuccessData.empty())
        tdLevelCloudSaveData = cloudLevelPullSuccessData;
    if (!tdLevelCloudSaveData.empty()) Reload(tdLevelCloudSaveData);
}

}  // namespace Halvane::Game
