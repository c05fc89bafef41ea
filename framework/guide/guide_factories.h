// The guide engine's three name-keyed factories: commands, triggers and runtime parameters are made
// from the class names that the guide tables give, and only names registered here (by GuideMgr at
// its creation, and by the game's registration hooks) make anything. Plain singletons, filled once
// at start and only read afterwards; main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/log/log.h"
#include "framework/core/singletons/singleton.h"
#include "framework/guide/abstract_guide_command.h"
#include "framework/guide/i_runtime_param.h"
#include "framework/guide/i_trigger.h"

namespace Velorn {

template <class Derived, class Product>
class GuideCreatorFactory : public TSingleton<Derived> {
  public:
    using Creator = std::function<std::shared_ptr<Product>()>;

    // A name already present keeps its first creator.
    void RegisterCreator(const std::string& name, Creator creator) {
        if (m_CreatorMap.contains(name)) {
            Log::w("Already Add Creator for :{0}", name);
            return;
        }
        m_CreatorMap.emplace(name, std::move(creator));
    }
    // A new instance; null for an unregistered name.
    std::shared_ptr<Product> Create(std::string_view name) const {
        auto it = m_CreatorMap.find(std::string(name));
        if (it == m_CreatorMap.end() || !it->second) return nullptr;
        return it->second();
    }

  private:
    std::unordered_map<std::string, Creator> m_CreatorMap;
};

class GuideCommandFactory : public GuideCreatorFactory<GuideCommandFactory, AbstractGuideCommand> {};
class GuideTriggerFactory : public GuideCreatorFactory<GuideTriggerFactory, ITrigger> {};
class RuntimeParamFactory : public GuideCreatorFactory<RuntimeParamFactory, IRuntimeParam> {};

using GuideCommandCreator = GuideCommandFactory::Creator;
using GuideTriggerCreator = GuideTriggerFactory::Creator;
using RuntimeParamCreator = RuntimeParamFactory::Creator;

}  // namespace Velorn
