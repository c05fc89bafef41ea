#include "game/tables/td_guessname_table.h"

#include "framework/core/string_format.h"
#include "framework/resources/file_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_helper.h"

namespace Halvane::Game {

std::string TDGuessnameTable::FormatTableName(const std::string& rawName, const std::string& key) {
    return Velorn::Format("{0}_{1}", rawName, key);
}

Velorn::TDTableMetaData TDGuessnameTable::GetGuessNameMetaData() {
    std::string name = FormatTableName(std::string(TableName), Velorn::I18Mgr::S()->langugePrefix());
    if (Velorn::FileMgr::S()->FileExists(Velorn::TableHelper::GetTableFilePath(name)))
        return Velorn::TDTableMetaData(metaData().onParse(), name);
    return metaData();
}

}  // namespace Halvane::Game
