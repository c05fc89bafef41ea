/*
 * Holds the list of registered classes and answers lookups by walking it from the front. Register
 * fills it through Add, and an entry's cast table decides which types its instances can be handed
 * out as.
 */
#include "framework/core/modules/type_registry.h"

#include <deque>

#include "engine/core/resettable.h"

namespace Velorn {
namespace {
struct Tag {};
// A deque: entries stay where they are while later ones are added.
using List = std::deque<TypeRegistry::TypeInfo>;
}  // namespace

// A base may lie at another address than the whole object, so a type-erased pointer needs the
// stored caster for that base.
const TypeRegistry::TypeInfo::Caster* TypeRegistry::TypeInfo::Cast(std::type_index target) const {
    for (auto& [type, cast] : m_Casts) {
        if (type == target) return &cast;
    }
    return nullptr;
}

void TypeRegistry::Add(TypeInfo info) {
    size_t dot = info.m_FullName.rfind('.');
    info.m_Name = dot == std::string::npos ? info.m_FullName : info.m_FullName.substr(dot + 1);
    List& list = engine::Resettable<Tag, List>();
    for (auto& existing : list) {
        if (existing.m_FullName == info.m_FullName) {
            // Overwriting in place keeps the entry's position in the search order, and pointers
            // handed out earlier now read the new registration.
            existing = std::move(info);
            return;
        }
    }
    list.push_back(std::move(info));
}

const TypeRegistry::TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
    for (const TypeInfo& info : engine::Resettable<Tag, List>()) {
        if (info.fullName() == fullName) return &info;
    }
    return nullptr;
}

const TypeRegistry::TypeInfo* TypeRegistry::GetTypeByName(std::string_view typeName) {
    if (const TypeInfo* info = FindByFullName(typeName)) return info;
    for (const TypeInfo& info : engine::Resettable<Tag, List>()) {
        if (info.name() == typeName) return &info;
    }
    return nullptr;
}

}  // namespace Velorn
