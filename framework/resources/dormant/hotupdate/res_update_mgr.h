// ResUpdateMgr: the hot update of the registered asset packages: a check of every package at once
// (their remote tables are queued together), then an update of the packages that need one, one
// after another in registration order. A check or an update running makes further calls be
// ignored. A plain singleton; main thread only. Nothing in the game registers a package.
#pragma once
#include <memory>
#include <vector>

#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"
#include "framework/resources/hotupdate/res_package_handler.h"

namespace Velorn {

class ResPackage;

class ResUpdateMgr : public TSingleton<ResUpdateMgr> {
  public:
    // The event id a package's listener hears when the package's update finished.
    static constexpr int RES_UPDATE_EVENT_FINISH = 1;
    using PackageListener = Run<ResPackage*, int>;

    class ResPackageWrap {
      public:
        ResPackageWrap(std::shared_ptr<ResPackage> package, PackageListener listener)
            : m_Package(std::move(package)), m_Listener(std::move(listener)) {}
        const std::shared_ptr<ResPackage>& package() const { return m_Package; }
        // Made from the package on first use.
        ResPackageHandler* handler();
        void FireEvent(int eventID) const {
            if (m_Listener) m_Listener(m_Package.get(), eventID);
        }

      private:
        std::shared_ptr<ResPackage> m_Package;
        PackageListener m_Listener;
        std::shared_ptr<ResPackageHandler> m_Handler;
    };

    // A null package, or one whose name or folder could leave the resource folder, is not registered.
    void AddPackage(std::shared_ptr<ResPackage> package, const PackageListener& listener);
    // `listener` hears once, with whether some package needs an update.
    void CheckUpdate(const Run<bool>& listener);
    // `listener` hears once, with whether no package needs an update any more.
    void StartUpdate(const Run<bool>& listener);
    // Forgets the packages and both listeners; a running check or update stays marked as running.
    void Clear();

    bool isUpdateing() const { return m_IsUpdateing; }
    bool needUpdate() const;
    ResPackageHandler* currentUpdateHandler() const;
    float needUpdateFileSize() const;
    // The handlers' downloaded sizes and the part of the file in progress.
    float alreadyUpdateFileSize() const;
    int needUpdateFileCount() const;
    int alreadyUpdateFileCount() const;
    size_t packageCount() const { return m_UpdatePackageList ? m_UpdatePackageList->size() : 0; }

  private:
    friend class TSingleton<ResUpdateMgr>;
    ResUpdateMgr() = default;

    void OnPackageChecked(ResPackageHandler* handler);
    void FinishCheck();
    void StartNextPackage();
    void OnPackageUpdated(ResPackageHandler* handler);
    void FinishUpdate();
    template <class F>
    void ForEachHandler(F&& visit) const;
    template <class T>
    T Sum(T (ResPackageHandler::*value)() const) const;

    std::unique_ptr<std::vector<std::unique_ptr<ResPackageWrap>>> m_UpdatePackageList;
    Run<bool> m_OnCheckUpdateListener;
    Run<bool> m_OnUpdateListener;
    int m_CheckFinishCount = 0;
    int m_UpdateIndex = -1;
    bool m_IsUpdateing = false;
};

}  // namespace Velorn
