// The hooks a loader calls after each resource it loaded (an overload per resource class, chosen by
// the resource itself) and after the last one; the default strategy does nothing.
#pragma once
#include <string>

#include "framework/resources/loading/i_res.h"

namespace Velorn {

class AssetBundleRes;
class AssetRes;
class InternalRes;

// What a strategy may do with the loader that calls it.
class IResLoader {
  public:
    virtual ~IResLoader() = default;
    virtual bool Add2Load(const std::string& name, const ResListener& listener = nullptr,
                          bool lastOrder = true) = 0;
    virtual void ReleaseAllRes() = 0;
    virtual void UnloadImage(bool flag) = 0;
};

class IResLoaderStrategy {
  public:
    virtual ~IResLoaderStrategy() = default;
    virtual void OnAllTaskFinish(IResLoader* loader) = 0;
    virtual void OnSyncLoadFinish(IResLoader* loader, IRes* res) = 0;
    virtual void OnSyncLoadFinish(IResLoader* loader, AssetBundleRes* res) = 0;
    virtual void OnSyncLoadFinish(IResLoader* loader, AssetRes* res) = 0;
    virtual void OnSyncLoadFinish(IResLoader* loader, InternalRes* res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader* loader, IRes* res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader* loader, AssetBundleRes* res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader* loader, AssetRes* res) = 0;
    virtual void OnAsyncLoadFinish(IResLoader* loader, InternalRes* res) = 0;
};

// A base whose nine hooks do nothing, for strategies that override a few.
class AbstractResLoaderStrategy : public IResLoaderStrategy {
  public:
    void OnAllTaskFinish(IResLoader*) override {}
    void OnSyncLoadFinish(IResLoader*, IRes*) override {}
    void OnSyncLoadFinish(IResLoader*, AssetBundleRes*) override {}
    void OnSyncLoadFinish(IResLoader*, AssetRes*) override {}
    void OnSyncLoadFinish(IResLoader*, InternalRes*) override {}
    void OnAsyncLoadFinish(IResLoader*, IRes*) override {}
    void OnAsyncLoadFinish(IResLoader*, AssetBundleRes*) override {}
    void OnAsyncLoadFinish(IResLoader*, AssetRes*) override {}
    void OnAsyncLoadFinish(IResLoader*, InternalRes*) override {}
};

class DefaultLoaderStrategy final : public AbstractResLoaderStrategy {};

}  // namespace Velorn
