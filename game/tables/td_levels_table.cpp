/*
 * Reads whole-number cells strictly, picks the level file for the current language and swaps in
 * level texts that arrive later. GetLevelMetaData may start a cloud request whose text is passed
 * to setCloudLevelData; ApplyKeptLevelText lays a pulled or kept text over the rows through
 * TryReload.
 */
#include "game/tables/td_levels_table.h"

#include <limits>

#include "framework/resources/config/app_config.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/cloud_table_copy.h"
#include "framework/tables/table_helper.h"

namespace Halvane::Game {

std::optional<int> LevelsWholeNumber(std::string_view text) {
    std::optional<int64_t> value = Velorn::Helper::TryParseInt64(text);
    // The 64-bit parse lets a number outside int be refused instead of wrapped: 2147483647 is
    // kept, 2147483648 gives none.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

void ReadLevelsWholeNumber(const std::string_view* cell, int& field) {
    // A null cell keeps the field's value without a log line.
    if (!cell) return;
    if (std::optional<int> value = LevelsWholeNumber(*cell)) {
        field = *value;
        return;
    }
    Velorn::Log::e("levels: the cell \"{0}\" is no whole number; the row keeps {1}", *cell, field);
}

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
            // Calling an empty std::function would throw.
            if (setCloudLevelData) setCloudLevelData(text);
        },
        [isDefault] {
            // The second request passes true, so the fallback to the default file happens at most
            // once.
            if (!isDefault) RequestCloudCopy(std::string(TableName) + ".txt", true);
        });
}

void TDLevelsTable::Reload(Velorn::TableBytes fileData) {
    Velorn::Log::e("TQJ:从存档载入了数据!");
    Parse(std::move(fileData));
}

bool TDLevelsTable::TryReload(const std::string& text) {
    Velorn::Log::e("TQJ:从存档载入了数据!");
    Velorn::ITableStore* store = metaData().onParse();
    // Parsed apart from the current rows, which change only at Install below.
    Velorn::TableParseResult result = store->ParseFresh(text, store->ReserveRead());
    if (result.error) {
        try {
            // An exception_ptr gives up its message only once rethrown.
            std::rethrow_exception(result.error);
        } catch (const std::exception& e) {
            Velorn::Log::e("Levels text does not read, the levels stay as they were: {0}", e.what());
        }
        return false;
    }
    result.Install();
    return true;
}

void TDLevelsTable::ApplyKeptLevelText(std::optional<std::string>& tdLevelCloudSaveData,
                                       const std::optional<std::string>& pulledText) {
    if (pulledText && !pulledText->empty() && TryReload(*pulledText)) {
        tdLevelCloudSaveData = pulledText;
        return;
    }
    // Also reached when the pulled text was refused; the kept text stays even if it does not read.
    if (tdLevelCloudSaveData && !tdLevelCloudSaveData->empty()) TryReload(*tdLevelCloudSaveData);
}

}  // namespace Halvane::Game
