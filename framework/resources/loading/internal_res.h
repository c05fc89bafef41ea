// InternalRes: a built-in resource named "Resources/" + its path in the engine's resource folder.
#pragma once
#include <memory>

#include "engine/assets/resources.h"
#include "framework/resources/loading/base_res.h"

namespace Velorn {

class InternalRes : public BaseRes {
  public:
    static constexpr const char* PREFIX_KEY = "Resources/";

    static IResPtr Allocate(const std::string& name);
    // The name without its first 10 characters ("Resources/").
    static std::string Name2Path(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    void AcceptLoaderStrategySync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    void AcceptLoaderStrategyAsync(IResLoader* loader, IResLoaderStrategy* strategy) override;
    void Recycle2Cache() override { RecycleTo<InternalRes>(); }
    void OnCacheReset() override;

  protected:
    float CalculateProgress() const override;

  private:
    std::shared_ptr<engine::ResourceRequest> m_ResourceRequest;
};

}  // namespace Velorn
