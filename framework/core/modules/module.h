// Modules: components that also carry IModule; a module manager is an actor that registers every
// module it hosts under its short class name.
#pragma once
#include <string>
#include <unordered_map>

#include "framework/core/modules/actor.h"

namespace Velorn {

class IModule {
  public:
    virtual ~IModule() = default;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractMonoModule : public AbstractMonoCom, public IModule {};

class AbstractModuleMgr : public AbstractActor {
  public:
    // The module registered under that short class name, or nullptr. A module that leaves the
    // manager (removed, freed, the manager destroyed) leaves the map with it, so a module of that
    // class can be added and registered again.
    IModule* GetModule(const std::string& name) const;

  protected:
    virtual void OnModuleRegister(IModule* module) {}
    // Registers a module before it is awoken; a second module of the same short name is logged
    // ("ModuleMgr Already Add Module:") and stays an ordinary component.
    void OnAddCom(ICom* com) override;

  private:
    void OnComUnlisted(ICom* com) override;

    std::unordered_map<std::string, IModule*> m_ModuleMgrMap;
    // The name each registered component is held under; a leaving component is found by its own
    // address, since a scene component is no longer a module while it is being freed.
    std::unordered_map<const ICom*, std::string> m_RegisteredNames;
};

}  // namespace Velorn
