/*
 * Keeps resources and shaders available through one long-lived ResLoader. LoadAllShader queues
 * shaders with a listener, which puts each loaded one into the name map that FindShader searches
 * first.
 */
#include "framework/resources/loading/res_holder.h"

#include "framework/core/log/log.h"

namespace Velorn {

void ResHolder::OnSingletonInit() {
    m_Loader = ResLoader::Allocate("ResHolder");
}

void ResHolder::AddRes(const std::string& name) {
    m_Loader->Add2Load(name, nullptr, true);
}

// A list with names also starts whatever AddRes queued earlier, since both use the same loader; an
// empty list starts nothing.
void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
    if (names.empty()) return;
    for (auto& name : names)
        m_Loader->Add2Load(name, ResListener(this, &ResHolder::OnShaderLoadFinish), true);
    m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool result, IRes* res) {
    if (!result || !res) return;
    // An asset that is not a shader gives a null cast and is not cached, though the loader still
    // holds it.
    if (auto shader = std::dynamic_pointer_cast<engine::Shader>(res->asset())) AddShader(shader);
}

void ResHolder::AddShader(const std::shared_ptr<engine::Shader>& shader) {
    if (!shader) return;
    if (!m_ShaderMap)
        m_ShaderMap = std::make_unique<std::unordered_map<std::string, std::shared_ptr<engine::Shader>>>();
    if (m_ShaderMap->count(shader->name())) {
        Log::w("Already all Shader:{0}", shader->name());
        return;
    }
    m_ShaderMap->emplace(shader->name(), shader);
}

std::shared_ptr<engine::Shader> ResHolder::FindShader(const std::string& name) const {
    if (m_ShaderMap) {
        auto it = m_ShaderMap->find(name);
        if (it != m_ShaderMap->end()) return it->second;
    }
    // A shader found by the engine is returned without being added to the map.
    return engine::Shader::Find(name);
}

}  // namespace Velorn
