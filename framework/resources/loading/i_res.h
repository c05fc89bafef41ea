// The resource contract: a named, reference-counted object with a load state, the loaded asset and
// one-shot completion listeners. The resource manager owns every resource; loaders hold counted
// references. IEnumeratorTask is a load routine the manager's queue runs.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/delegate.h"
#include "engine/core/routine.h"
#include "framework/core/pools/object_pool.h"

namespace Velorn {

class IRes;
class IResLoader;
class IResLoaderStrategy;

// (result, resource); called once and then dropped.
using ResListener = engine::Delegate<void(bool result, IRes* res)>;

class IEnumeratorTask {
  public:
    virtual ~IEnumeratorTask() = default;
    // The routine; it calls finishCallback exactly once, at its end.
    virtual engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) = 0;
};

class IEnumeratorTaskMgr {
  public:
    virtual ~IEnumeratorTaskMgr() = default;
    virtual void PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) = 0;
};

class IRes : public IRefCounter, public ICacheType, public IEnumeratorTask {
  public:
    virtual const std::string& name() const = 0;
    virtual short resState() const = 0;
    virtual void resState(short state) = 0;
    virtual const engine::AssetPtr& asset() const = 0;
    virtual void asset(engine::AssetPtr value) = 0;
    // A result that is not an engine object (text, bytes); empty when there is none.
    virtual std::any rawAsset() const = 0;
    virtual float progress() const = 0;
    virtual void RegisteResListener(const ResListener& listener) = 0;
    virtual void UnRegisteResListener(const ResListener& listener) = 0;
    virtual void LoaderRegisteListener(const ResListener& listener) = 0;
    virtual void LoaderUnRegisteListener(const ResListener& listener) = 0;
    virtual bool UnloadImage(bool flag) = 0;
    virtual bool LoadSync() = 0;
    virtual void LoadAsync() = 0;
    // Names that must be ready before this one loads; nullptr when there are none.
    virtual const std::vector<std::string>* GetDependResList() const = 0;
    virtual bool IsDependResLoadFinish() const = 0;
    virtual bool ReleaseRes() = 0;
    virtual void AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) = 0;
    virtual void AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) = 0;
};

using IResPtr = std::shared_ptr<IRes>;

}  // namespace Velorn
