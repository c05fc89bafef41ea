// ObjectArray: the one payload type of loosely typed calls (event payloads, format arguments held
// for later, callback parameters). Readers take elements by position and type with ArgAs, which
// answers nullptr for a missing element or one of another type instead of throwing.
#pragma once
#include <any>
#include <cstddef>
#include <vector>

namespace engine {

using ObjectArray = std::vector<std::any>;

template <class T>
const T* ArgAs(const ObjectArray& args, size_t index) {
    if (index >= args.size()) return nullptr;
    return std::any_cast<T>(&args[index]);
}

template <class T>
T* ArgAs(ObjectArray& args, size_t index) {
    if (index >= args.size()) return nullptr;
    return std::any_cast<T>(&args[index]);
}

// The element as T, or `fallback` when it is missing or of another type.
template <class T>
T ArgOr(const ObjectArray& args, size_t index, T fallback) {
    const T* p = ArgAs<T>(args, index);
    return p ? *p : fallback;
}

}  // namespace engine
