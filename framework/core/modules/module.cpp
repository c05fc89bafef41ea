/*
 * Keeps a name-to-module map in step with the actor's component list: the add hook fills it, the
 * unlisted hook clears it, and lookups only read it.
 */
#include "framework/core/modules/module.h"

#include "engine/core/type_name.h"
#include "framework/core/log/log.h"

namespace Velorn {

IModule* AbstractModuleMgr::GetModule(const std::string& name) const {
    auto it = m_ModuleMgrMap.find(name);
    return it == m_ModuleMgrMap.end() ? nullptr : it->second;
}

void AbstractModuleMgr::OnAddCom(ICom* com) {
    auto* module = dynamic_cast<IModule*>(com);
    if (!module) return;
    std::string name = engine::ShortTypeName(typeid(*com));
    if (m_ModuleMgrMap.count(name)) {
        Log::e("ModuleMgr Already Add Module:{0}", name);
        return;
    }
    m_ModuleMgrMap[name] = module;
    m_RegisteredNames[com] = name;
    OnModuleRegister(module);
}

void AbstractModuleMgr::OnComUnlisted(ICom* com) {
    auto it = m_RegisteredNames.find(com);
    // A duplicate refused by OnAddCom has no entry here, so its leaving does not unregister the
    // module that holds the name.
    if (it == m_RegisteredNames.end()) return;
    m_ModuleMgrMap.erase(it->second);
    m_RegisteredNames.erase(it);
}

}  // namespace Velorn
