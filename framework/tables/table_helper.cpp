/*
 * Builds the current language's table file name and checks whether table files exist, working out
 * both answers afresh on each call.
 */
#include "framework/tables/table_helper.h"

#include "framework/resources/files/file_mgr.h"
#include "framework/tables/i18_mgr.h"

namespace Velorn {

std::string TableHelper::LanguageTableName(std::string_view rawName) {
    return FormatTableName(rawName, I18Mgr::S()->langugePrefix());
}

bool TableHelper::TableFileExists(const std::string& tableName) {
    return FileMgr::S()->FileExists(GetTableFilePath(tableName));
}

}  // namespace Velorn
