/*
 * Picks a number or text type for a table cell from the characters in it, and names the type held.
 */
#include "game/shell/tasks/task_value.h"

#include <limits>

#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/extensions/helper.h"

namespace Halvane::Game {

// The order of the tests matters: "1.5E+3" holds both marks and must become a double before the
// "." test sees it.
TaskValue ParseTaskValue(std::string_view text) {
    if (text.find('_') != std::string_view::npos) return std::string(text);
    if (text.find("E+") != std::string_view::npos) return Velorn::CustomExtensions::Parse2Double(text);
    if (text.find('.') != std::string_view::npos) return Velorn::CustomExtensions::Parse2Float(text);
    std::optional<int64_t> whole = Velorn::Helper::TryParseInt64(text);
    if (!whole) throw engine::FormatException();
    // Parsing in 64 bits first lets 3000000000 be reported as too large, not as unreadable.
    if (*whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        throw engine::OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int>(*whole);
}

const char* TaskValueKind(const TaskValue& value) {
    // The order must match the alternatives of TaskValue, since index() picks the name.
    static constexpr const char* kinds[] = {"string", "double", "float", "int"};
    return kinds[value.index()];
}

}  // namespace Halvane::Game
