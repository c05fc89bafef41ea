/*
 * Maps full class names to their parse functions in one resettable map, which Register fills and
 * Find reads.
 */
#include "framework/tables/table_class_registry.h"

#include <unordered_map>

#include "engine/core/resettable.h"

namespace Velorn {
namespace {
using Map = std::unordered_map<std::string, DTableOnParse>;
}

void TableClassRegistry::Register(const std::string& fullName, DTableOnParse onParse) {
    // Registering a name again replaces its earlier function.
    engine::Resettable<Map, Map>()[fullName] = onParse;
}

DTableOnParse TableClassRegistry::Find(const std::string& fullName) {
    const Map& map = engine::Resettable<Map, Map>();
    auto it = map.find(fullName);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace Velorn
