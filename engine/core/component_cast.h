// ComponentCast: dynamic_cast<T*> for the component lookups of GameObject, with the answer for each
// dynamic type remembered. The C++ runtime's cast compares type names as strings at every level of
// a class hierarchy; a lookup walks an object's components until one fits and pays that for each
// one that does not, and some lookups run for every contact of every physics step.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/component.h"

namespace engine::detail {

template <class T>
T* ComponentCast(Component* component) {
    // Whether a dynamic type is a T, and where the T sits in it, never changes (a component holds
    // one Component base, the one it was added by), so a small table per T keeps the last answers;
    // types that fall on the same entry take turns. One table per thread, so that no lookup needs
    // a lock.
    struct Seen {
        const std::type_info* type = nullptr;
        bool isT = false;
        std::ptrdiff_t offset = 0;  // of the T from the Component, in bytes
    };
    constexpr int kBits = 6;
    thread_local std::array<Seen, 1u << kBits> seen{};
    const std::type_info* type = &typeid(*component);
    const uint64_t hash = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    Seen& entry = seen[static_cast<size_t>(hash >> (64 - kBits))];
    if (entry.type != type) {
        T* cast = dynamic_cast<T*>(component);
        entry = {type, cast != nullptr,
                 cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0};
    }
    return entry.isT ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry.offset) : nullptr;
}

}  // namespace engine::detail
