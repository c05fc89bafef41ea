// Where table files live: every table file is looked up under "config/<name>.txt" relative to the
// resource roots (downloaded copies first, then the shipped files).
#pragma once
#include <string>
#include <string_view>

namespace Velorn {

class TableHelper {
  public:
    static std::string GetTableFilePath(std::string_view fileName) {
        return "config/" + std::string(fileName) + ".txt";
    }
};

}  // namespace Velorn
