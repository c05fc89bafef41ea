// Class names at run time, as the code shows them in logs and holder-object names.
#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// "Halvane::Game::GameMgr" for a class of that name.
std::string FullTypeName(const std::type_info& type);
// "GameMgr": the name without namespaces and without template arguments' namespaces stripped.
std::string ShortTypeName(const std::type_info& type);

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(typeid(T));
    return name;
}

}  // namespace engine
