/*
 * Checks a name from a table and joins it to its folder, giving no path when the name fails.
 */
#include "game/shell/loaders/table_resource_path.h"

#include "framework/core/log/log.h"

namespace Halvane::Game {

bool TableResourcePath::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // The match is on any "..", so "a..b" is refused as well as "../a".
    return name.find("..") == std::string_view::npos && name.find(':') == std::string_view::npos;
}

std::optional<std::string> TableResourcePath::Make(std::string_view folder, std::string_view name) {
    // Tested ahead of IsSafeName so that a blank cell logs no error.
    if (name.empty()) return std::nullopt;
    if (!IsSafeName(name)) {
        Velorn::Log::e("Refused a resource name from a table: {0}", name);
        return std::nullopt;
    }
    std::string path(folder);
    path += name;
    return path;
}

}  // namespace Halvane::Game
