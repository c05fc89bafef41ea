/*
 * Enumeration names and their member lists sit in one resettable map shared by the whole program,
 * which Register writes and ValueOf searches in two steps, type first and then member.
 */
#include "framework/guide/guide_enum_registry.h"

#include <map>

#include "engine/core/exceptions.h"
#include "engine/core/resettable.h"

namespace Velorn {

namespace {
struct Tag {};
using Map = std::map<std::string, GuideEnumRegistry::Members, std::less<>>;
}  // namespace

void GuideEnumRegistry::Register(std::string fullName, Members members) {
    engine::Resettable<Tag, Map>()[std::move(fullName)] = std::move(members);
}

int GuideEnumRegistry::ValueOf(std::string_view typeName, std::string_view memberName) {
    const Map& map = engine::Resettable<Tag, Map>();
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = map.find(typeName);
    if (it == map.end()) throw engine::ArgumentException("Not Find Enum Type:" + std::string(typeName));
    // The list is searched in order, so of two members with one name the first wins.
    for (const auto& [name, value] : it->second) {
        if (name == memberName) return value;
    }
    throw engine::ArgumentException("Requested value '" + std::string(memberName) + "' was not found in " +
                                    std::string(typeName) + ".");
}

}  // namespace Velorn
