/*
 * Holds the registered classes in one resettable map, which Class fills and FindClass only reads.
 */
#include "framework/guide/mono_func_registry.h"

#include "engine/core/resettable.h"

namespace Velorn {

namespace {
struct Tag {};
using Map = std::map<std::string, MonoFuncRegistry::ComponentClass, std::less<>>;
}  // namespace

MonoFuncRegistry::ComponentClass& MonoFuncRegistry::Class(const std::string& classFullName) {
    // A new name gets an empty entry here, so the methods registered for one class gather in the
    // same entry.
    return engine::Resettable<Tag, Map>()[classFullName];
}

const MonoFuncRegistry::ComponentClass* MonoFuncRegistry::FindClass(std::string_view classFullName) {
    const Map& map = engine::Resettable<Tag, Map>();
    auto it = map.find(classFullName);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace Velorn
