// Where table files live: every table file is looked up under "config/<name>.txt" relative to the
// resource roots (downloaded copies first, then the shipped files); a language's own file of a
// table is named "<table>_<language prefix>".
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

class TableHelper {
  public:
    static std::string GetTableFilePath(std::string_view fileName) {
        return "config/" + std::string(fileName) + ".txt";
    }
    // The name of a table's file for one language ("language" and "en" give "language_en").
    static std::string FormatTableName(std::string_view rawName, std::string_view key) {
        return std::string(rawName) + "_" + std::string(key);
    }
    // The table's file name for the current language of the localisation manager.
    static std::string LanguageTableName(std::string_view rawName);
    // Whether a file of that table name is found (downloaded or shipped).
    static bool TableFileExists(const std::string& tableName);
};

}  // namespace Velorn
