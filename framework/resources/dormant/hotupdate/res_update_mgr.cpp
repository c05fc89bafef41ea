/*
 * Runs the check and the update over the registered packages, driven by the reports of their
 * handlers. CheckUpdate starts the handlers in list order and OnPackageChecked counts their
 * reports until FinishCheck. StartUpdate walks the list with m_UpdateIndex, and OnPackageUpdated
 * moves it on until FinishUpdate. Both share m_IsUpdateing, so a check and an update exclude each
 * other.
 */
#include "framework/resources/dormant/hotupdate/res_update_mgr.h"

#include "framework/core/log/log.h"
#include "framework/resources/files/path_helper.h"
#include "framework/resources/hotupdate/res_package.h"
#include "framework/resources/download/www_downloader.h"

namespace Velorn {

ResPackageHandler* ResUpdateMgr::ResPackageWrap::handler() {
    // needUpdate and the sums come through here too, so a mere query makes the handlers that are
    // still missing.
    if (!m_Handler) m_Handler = std::make_shared<ResPackageHandler>(m_Package);
    return m_Handler.get();
}

template <class F>
void ResUpdateMgr::ForEachHandler(F&& visit) const {
    if (!m_UpdatePackageList) return;
    for (auto& wrap : *m_UpdatePackageList)
        visit(*wrap->handler());
}

template <class T>
T ResUpdateMgr::Sum(T (ResPackageHandler::*value)() const) const {
    // Starting from zero makes zero the answer while no package is registered.
    T sum{};
    ForEachHandler([&](ResPackageHandler& h) { sum += (h.*value)(); });
    return sum;
}

void ResUpdateMgr::AddPackage(std::shared_ptr<ResPackage> package, const PackageListener& listener) {
    if (!package) return;
    const std::string& folder = package->relativePath();
    // The name has to pass by itself; the folder is tested only when it is not empty, so a package
    // without a folder is accepted.
    if (!PathHelper::IsSafeRelativePath(package->packageName()) ||
        (!folder.empty() && !PathHelper::IsSafeRelativePath(folder))) {
        Log::e("Refused asset package name as a file path: {0}{1}", folder, package->packageName());
        return;
    }
    if (!m_UpdatePackageList)
        m_UpdatePackageList = std::make_unique<std::vector<std::unique_ptr<ResPackageWrap>>>();
    m_UpdatePackageList->push_back(std::make_unique<ResPackageWrap>(std::move(package), listener));
}

void ResUpdateMgr::CheckUpdate(const Run<bool>& listener) {
    if (m_IsUpdateing) return;
    m_IsUpdateing = true;
    m_OnCheckUpdateListener = listener;
    // With no handlers no report would arrive to end the check, so it ends here and the listener
    // hears false before CheckUpdate returns.
    if (packageCount() == 0) {
        FinishCheck();
        return;
    }
    // Has to precede the loop, because the reports of this check are counted from here.
    m_CheckFinishCount = 0;
    // Handlers are reached by index: a listener may change the list while the checks start.
    for (size_t i = 0; m_UpdatePackageList && i < m_UpdatePackageList->size(); ++i)
        (*m_UpdatePackageList)[i]->handler()->CheckUpdateList(
            engine::Bind(this, &ResUpdateMgr::OnPackageChecked));
}

void ResUpdateMgr::OnPackageChecked(ResPackageHandler*) {
    ++m_CheckFinishCount;
    if (m_CheckFinishCount == static_cast<int>(packageCount())) FinishCheck();
}

void ResUpdateMgr::FinishCheck() {
    m_IsUpdateing = false;
    // The flag is already down and the member is emptied before the call, so the listener can
    // start an update or another check at once without its new listener being erased.
    Run<bool> listener = std::move(m_OnCheckUpdateListener);
    m_OnCheckUpdateListener = nullptr;
    if (listener) listener(needUpdate());
}

void ResUpdateMgr::StartUpdate(const Run<bool>& listener) {
    if (m_IsUpdateing) return;
    m_IsUpdateing = true;
    m_OnUpdateListener = listener;
    // With nothing to update the listener hears true within this call.
    if (!needUpdate()) {
        FinishUpdate();
        return;
    }
    m_UpdateIndex = -1;
    StartNextPackage();
}

void ResUpdateMgr::StartNextPackage() {
    // The index starts at -1, so the first step lands on 0. If only the last of three packages
    // needs an update, 0 and 1 are skipped and 2 is started; its report moves the index to 3,
    // which ends the update.
    while (++m_UpdateIndex < static_cast<int>(packageCount())) {
        ResPackageHandler* handler = (*m_UpdatePackageList)[static_cast<size_t>(m_UpdateIndex)]->handler();
        if (!handler->needUpdate()) continue;
        handler->StartUpdate(engine::Bind(this, &ResUpdateMgr::OnPackageUpdated));
        return;
    }
    FinishUpdate();
}

void ResUpdateMgr::OnPackageUpdated(ResPackageHandler*) {
    // A report arriving after Clear finds an empty list: no event is fired, and StartNextPackage
    // goes straight to FinishUpdate, which lowers the flag.
    if (m_UpdateIndex >= 0 && m_UpdateIndex < static_cast<int>(packageCount()))
        (*m_UpdatePackageList)[static_cast<size_t>(m_UpdateIndex)]->FireEvent(RES_UPDATE_EVENT_FINISH);
    StartNextPackage();
}

void ResUpdateMgr::FinishUpdate() {
    m_IsUpdateing = false;
    Run<bool> listener = std::move(m_OnUpdateListener);
    m_OnUpdateListener = nullptr;
    // Asked afresh, so a package that still needs an update after its turn makes the result false.
    if (listener) listener(!needUpdate());
}

void ResUpdateMgr::Clear() {
    if (m_UpdatePackageList) m_UpdatePackageList->clear();
    m_OnCheckUpdateListener = nullptr;
    m_OnUpdateListener = nullptr;
}

bool ResUpdateMgr::needUpdate() const {
    bool need = false;
    ForEachHandler([&](ResPackageHandler& h) { need = need || h.needUpdate(); });
    return need;
}

ResPackageHandler* ResUpdateMgr::currentUpdateHandler() const {
    // The range test covers the -1 before the first update and an index left beyond a list that
    // Clear has emptied.
    if (!m_IsUpdateing || m_UpdateIndex < 0 || m_UpdateIndex >= static_cast<int>(packageCount()))
        return nullptr;
    return (*m_UpdatePackageList)[static_cast<size_t>(m_UpdateIndex)]->handler();
}

float ResUpdateMgr::needUpdateFileSize() const {
    return Sum(&ResPackageHandler::needUpdateFileSize);
}

float ResUpdateMgr::alreadyUpdateFileSize() const {
    WWWDownloader* downloader = WWWDownloader::TryS();
    return Sum(&ResPackageHandler::alreadyUpdateFileSize) +
           (downloader ? static_cast<float>(downloader->alreadyDownloadSize()) : 0.0f);
}

int ResUpdateMgr::needUpdateFileCount() const {
    return Sum(&ResPackageHandler::needUpdateFileCount);
}

int ResUpdateMgr::alreadyUpdateFileCount() const {
    return Sum(&ResPackageHandler::alreadyUpdateFileCount);
}

}  // namespace Velorn
