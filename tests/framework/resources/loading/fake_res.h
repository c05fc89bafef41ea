// Test resource kinds: "Fake:<name>" resources whose dependencies, outcome and load time a test
// sets, and a strategy that records every hook it hears.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/resources/loading/abstract_res.h"
#include "framework/resources/loading/res_loader_strategy.h"

namespace testing_support {

struct FakeBehaviour {
    std::vector<std::string> depends;
    bool succeed = true;
    // Frames the asynchronous load waits before it ends (0: it ends without waiting).
    int frames = 1;
    // The kind refuses to start an asynchronous load (as a package asset without a package does).
    bool cannotStart = false;
};

class FakeRes : public Velorn::AbstractRes {
  public:
    static constexpr const char* PREFIX = "Fake:";
    static std::map<std::string, FakeBehaviour>& Behaviours();
    // Registers the kind with the factory (once per test).
    static void Register();
    static Velorn::IResPtr Allocate(const std::string& name);

    bool LoadSync() override;
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finishCallback) override;
    const std::vector<std::string>* GetDependResList() const override;
    void Recycle2Cache() override { RecycleTo<FakeRes>(); }
    void OnCacheReset() override;

    static int released;

  protected:
    void OnReleaseRes() override;
    float CalculateProgress() const override { return m_Progress; }

  private:
    FakeBehaviour Behaviour() const;
    std::vector<std::string> m_Depends;
    bool m_HasDepends = false;
    float m_Progress = 0;
};

class RecordingStrategy : public Velorn::AbstractResLoaderStrategy {
  public:
    std::vector<std::string> calls;
    void OnAllTaskFinish(Velorn::IResLoader*) override { calls.push_back("all"); }
    void OnSyncLoadFinish(Velorn::IResLoader*, Velorn::IRes* r) override {
        calls.push_back("sync:" + r->name());
    }
    void OnSyncLoadFinish(Velorn::IResLoader*, Velorn::InternalRes* r) override;
    void OnAsyncLoadFinish(Velorn::IResLoader*, Velorn::IRes* r) override {
        calls.push_back("async:" + r->name());
    }
    void OnAsyncLoadFinish(Velorn::IResLoader*, Velorn::InternalRes* r) override;
    void OnSyncLoadFinish(Velorn::IResLoader*, Velorn::AssetBundleRes* r) override;
    void OnSyncLoadFinish(Velorn::IResLoader*, Velorn::AssetRes* r) override;
    void OnAsyncLoadFinish(Velorn::IResLoader*, Velorn::AssetBundleRes* r) override;
    void OnAsyncLoadFinish(Velorn::IResLoader*, Velorn::AssetRes* r) override;
};

}  // namespace testing_support
