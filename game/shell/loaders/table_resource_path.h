// TableResourcePath: a built-in resource path made of a folder and a name read from a table cell.
// The levels table may be replaced by a downloaded text, so a name that could reach outside its
// folder (one with "..", an absolute one, one with ":") is refused.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Halvane::Game {

class TableResourcePath {
  public:
    // folder + name (the folder ends with its "/"); none for an empty
    // name, and none with an error line for a name refused.
    static std::optional<std::string> Make(std::string_view folder, std::string_view name);
    static bool IsSafeName(std::string_view name);
};

}  // namespace Halvane::Game
