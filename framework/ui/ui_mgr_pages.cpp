// Sub-pages: templates loaded into an open panel under a node of the caller's choice, and bound
// to the panel so that they share its view bus. Singleton pages are loaded once per panel.
#include "engine/assets/asset.h"
#include "engine/core/game_object.h"
#include "framework/core/log/log.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/ui/panel_info.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"
#include "framework/ui/ui_root.h"

namespace Velorn {

void UIMgr::AttachPageAs(int panelID, int uiID, engine::GameObject* parent, const PageCallback& listener,
                         bool singleton) {
    if (!parent) {
        Log::e("Failed to Open Page, parent is Null.");
        return;
    }
    const PanelInfoPtr* found = m_ActivePanelInfoMap.Find(panelID);
    if (!found) {
        Log::e("Not Find Panel To Attach Page:{0}", panelID);
        return;
    }
    PanelInfoPtr info = *found;
    UIData* data = UIDataTable::Get(uiID);
    if (!data) {
        Log::e("Failed to load UI, Not Find UIData For:{0}", uiID);
        return;
    }
    if (singleton) {
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) {
            wrap->AddListener(listener);
            return;
        }
        auto wrap = std::make_shared<PanelInfo::PageWrap>();
        wrap->m_UIID = uiID;
        wrap->AddListener(listener);
        info->m_PageWrapList.push_back(std::move(wrap));
    }
    if (!info->m_ResLoader) info->m_ResLoader = ResLoader::Allocate("PanelInfo");
    std::shared_ptr<ResLoader> loader = info->m_ResLoader;
    CollectDynamicResource(*data, *loader, {});
    engine::Ref<engine::GameObject> parentRef(parent);
    std::weak_ptr<PanelInfo> weak = info;
    loader->Add2Load(data->fullPath(), ResListener::Guarded(this, [=, this](bool result, IRes* res) {
                         PanelInfoPtr held = weak.lock();
                         if (!result || !held) return;
                         OnPageResLoadSuccess(held, panelID, uiID, parentRef.get(), res->asset(), listener,
                                              singleton);
                     }));
    loader->LoadSync();
    // A panel closed while its page loaded gave its loader back: let go of what this load added.
    if (info->m_ResLoader != loader) loader->ReleaseAllRes();
}

void UIMgr::OnPageResLoadSuccess(const PanelInfoPtr& info, int panelID, int uiID, engine::GameObject* parent,
                                 engine::AssetPtr asset, const PageCallback& listener, bool singleton) {
    if (info->m_PanelID != panelID || info->m_NextMaster <= 0) {
        Log::i("PanelInfo Already Close，But Still Call OnPageResLoadSuccess");
        return;
    }
    auto prefab = std::dynamic_pointer_cast<engine::PrefabAsset>(asset);
    if (!prefab) {
        Log::e("Failed to Attach Page!");
        return;
    }
    engine::GameObject* instance = prefab->Instantiate(m_UIRoot->hideRoot(), false);
    InitOpenUIParam(instance, parent);
    AbstractPage* page = ProcessAttachPage(panelID, uiID, instance);
    if (singleton) {
        if (PanelInfo::PageWrap* wrap = info->FindPageWrap(uiID)) wrap->page(page);
    } else if (listener) {
        listener(page);
    }
}

AbstractPage* UIMgr::ProcessAttachPage(int panelID, int uiID, engine::GameObject* instance) {
    PanelInfo* info = FindPanelInfo(panelID);
    AbstractPanel* panel = info ? info->panel() : nullptr;
    if (!panel) {
        Log::e("AttachPage Failed To Find Panel:{0}", panelID);
        return nullptr;
    }
    // Its canvases are renumbered with the page's at the next re-sort.
    panel->SetSortingOrderDirty();
    AbstractPage* page = instance->GetComponent<AbstractPage>();
    if (!page) {
        Log::e("Failed To Find Page In UI:{0}", uiID);
        instance->SetActive(true);
        return nullptr;
    }
    UIData* data = UIDataTable::Get(uiID);
    if (data && data->panelClassType() && !data->panelClassType()->isClassOf(*page)) {
        Log::e("Panel Class Is Not {0} For UI:{1}", data->panelClassType()->name, data->name());
    }
    page->uiID(uiID);
    page->parentPage(panel);
    // The activation runs its creation hook: it joins the panel's view bus and runs OnUIInit.
    instance->SetActive(true);
    page->OpenPage();
    SetPanelSortingOrderDirty();
    return page;
}

}  // namespace Velorn
