/*
 * Keeps shaders in a map by name, filled by Register, read by Find and emptied by a reset hook.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/core/reset_hooks.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Shader>>& Known() {
    static auto* known = [] {
        auto* k = new std::map<std::string, std::shared_ptr<Shader>>();
        ResetHooks::AddPersistent([k] { k->clear(); });
        return k;
    }();
    return *known;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto it = Known().find(name);
    return it == Known().end() ? nullptr : it->second;
}

void Shader::Register(const std::shared_ptr<Shader>& shader) {
    // A later shader of the same name replaces the earlier one; null is ignored.
    if (shader) Known()[shader->name()] = shader;
}

}  // namespace engine
