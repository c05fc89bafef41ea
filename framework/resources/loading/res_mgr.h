// ResMgr: one resource per name for the whole process (names compared exactly). It creates missing
// resources through ResFactory, frees unheld ones in one pass per frame after something was let go,
// and runs the load routines of all resources first in first out, at most 8 at a time.
// A component singleton under "[Tools]/ResMgr"; other subsystems start their routines on it too.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/exceptions.h"
#include "framework/core/singletons/singleton.h"
#include "framework/resources/loading/i_res.h"

namespace Velorn {

class AssetDataTable;

class ResMgr : public TMonoSingleton<ResMgr>, public IEnumeratorTaskMgr {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/ResMgr";
    static constexpr const char* INNER_RES_PACKAGE = "eirp_1988520905";
    static constexpr const char* INNER_RES_BUILDTIME = "eirv_1988520905";
    using EnumeratorTask = std::function<engine::Routine()>;

    void OnSingletonInit() override {}
    void InitResMgr();

    IResPtr GetRes(const std::string& name, bool createNew);
    // The resource as class R; nullptr when absent; a resource of another class throws.
    template <class R>
    std::shared_ptr<R> GetRes(const std::string& name) {
        IResPtr res = GetRes(name, false);
        if (!res) return nullptr;
        auto typed = std::dynamic_pointer_cast<R>(res);
        if (!typed) throw engine::InvalidCastException("Specified cast is not valid.");
        return typed;
    }
    // The resource's asset when it is of class R.
    template <class R>
    std::shared_ptr<R> GetAsset(const std::string& name) {
        IResPtr res = GetRes(name, false);
        if (!res) return nullptr;
        return std::dynamic_pointer_cast<R>(res->asset());
    }

    void SetResMapDirty() { m_IsResMapDirty = true; }
    bool isResMapDirty() const { return m_IsResMapDirty; }
    void PostIEnumeratorTask(std::shared_ptr<IEnumeratorTask> task) override;
    void PostEnumeratorTask(const EnumeratorTask& task);
    void PostIEnumerator(engine::Routine routine);
    int totalResCount() const { return static_cast<int>(m_ResList.size()); }
    int runningTaskCount() const { return m_CurrentCoroutineCount; }
    int waitingTaskCount() const { return static_cast<int>(m_IEnumeratorTaskStack.size()); }
    void Dump();

    // The asset-bundle table reload at start, with its new-install check.
    void ReloadABTable();
    void ProcessNewInstall();
    bool CheckIsNewInstall();

  protected:
    void Update() override;

  private:
    void RemoveUnusedRes();
    void TryStartNextIEnumeratorTask();
    void OnIEnumeratorTaskFinish();
    void LoadDownloadedTables(AssetDataTable& table);

    std::unordered_map<std::string, IResPtr> m_ResDictionary;
    std::vector<IResPtr> m_ResList;
    int m_CurrentCoroutineCount = 0;
    int m_MaxCoroutineCount = 8;
    std::deque<std::shared_ptr<IEnumeratorTask>> m_IEnumeratorTaskStack;
    bool m_IsWorking = true;
    bool m_IsResMapDirty = false;
};

}  // namespace Velorn
