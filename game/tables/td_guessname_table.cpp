/*
 * Chooses between the language's own guess-name file, when it exists, and the table's default; the
 * language file reuses the default's parse target, so both names fill one store.
 */
#include "game/tables/td_guessname_table.h"

#include "framework/core/format/string_format.h"
#include "framework/tables/table_helper.h"

namespace Halvane::Game {

std::string TDGuessnameTable::FormatTableName(const std::string& rawName, const std::string& key) {
    return Velorn::TableHelper::FormatTableName(rawName, key);
}

Velorn::TDTableMetaData TDGuessnameTable::GetGuessNameMetaData() {
    std::string name = Velorn::TableHelper::LanguageTableName(TableName);
    if (Velorn::TableHelper::TableFileExists(name))
        return Velorn::TDTableMetaData(metaData().onParse(), name);
    return metaData();
}

}  // namespace Halvane::Game
