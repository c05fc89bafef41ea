/*
 * Drives a page through its hooks from events on the manager's view bus, all keyed by the id of
 * the topmost panel. Awake subscribes the page under that id, OnParentPanelEvent turns incoming
 * events into OpenPage, ClosePage and the update hooks, and OnDestroy closes what is still open.
 * Requests go the other way, through SendViewEvent or directly to the manager. The open and init
 * flags make repeated calls harmless.
 */
#include "framework/ui/abstract_page.h"

#include "engine/assets/sprite.h"
#include "framework/core/log/e_runner.h"
#include "framework/core/log/log.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/sprites/sprites_handler.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"

// Every call into the manager checks for it: once the application quits no manager is made.
namespace Velorn {

// Defined here because destroying the SpritesHandler pointer needs the complete type, which the
// header only forward-declares.
AbstractPage::AbstractPage() = default;
AbstractPage::~AbstractPage() = default;

AbstractPage* AbstractPage::parentPage() const {
    return static_cast<AbstractPage*>(m_ParentPage.Get());
}

void AbstractPage::parentPage(AbstractPage* value) {
    m_ParentPage = value ? value->handle() : engine::WeakHandle();
}

std::string AbstractPage::uiName() const {
    if (m_UIID < 0) return std::string();
    UIData* data = UIDataTable::Get(m_UIID);
    return data ? data->shortName() : std::string();
}

// The topmost page's id counts, even if pages below hold their own. For a sub-page with id -1
// under a panel with id 12 the result is 12. The parent links must not form a loop, or the walk
// never ends.
int AbstractPage::GetParentPanelID() const {
    const AbstractPage* top = this;
    while (AbstractPage* up = top->parentPage())
        top = up;
    return top->m_PanelID;
}

// The arguments travel as one nested element: key K with {a, b} is sent as {K, {a, b}}.
void AbstractPage::SendViewEvent(ViewEvent key, const engine::ObjectArray& args) {
    if (UIMgr* mgr = UIMgr::TryS())
        mgr->uiEventSystem()->Send(GetParentPanelID(), engine::ObjectArray{key, args});
}

void AbstractPage::CloseSelfPanel() {
    SendViewEvent(ViewEvent::Action_ClosePanel, {});
}

void AbstractPage::HideSelfPanel() {
    SendViewEvent(ViewEvent::Action_HidePanel, {});
}

void AbstractPage::ShowSelfPanel() {
    SendViewEvent(ViewEvent::Action_ShowPanel, {});
}

void AbstractPage::OpenDependPanelAs(int uiID, int sortIndexOffset, const engine::ObjectArray& args) {
    if (UIMgr* mgr = UIMgr::TryS())
        mgr->OpenDependPanel(GetParentPanelID(), uiID, nullptr, sortIndexOffset, args);
}

void AbstractPage::CloseDependPanelAs(int uiID) {
    if (UIMgr* mgr = UIMgr::TryS()) mgr->CloseDependPanel(GetParentPanelID(), uiID);
}

void AbstractPage::AttachPageAs(int uiID, engine::GameObject* parent, const PageCallback& listener,
                                bool singleton) {
    if (UIMgr* mgr = UIMgr::TryS()) mgr->AttachPage(GetParentPanelID(), uiID, parent, listener, singleton);
}

AbstractPage* AbstractPage::GetPageAs(int uiID) {
    UIMgr* mgr = UIMgr::TryS();
    return mgr ? mgr->FindPanelPage(GetParentPanelID(), uiID) : nullptr;
}

void AbstractPage::UnRegisterAllEvent() {
    m_OpenEvents.Clear();
}

// Made on first use, and again if something is loaded after ReleaseAllGlobalRes.
ResLoader* AbstractPage::GlobalResloader() {
    if (!m_GlobalResLoader) m_GlobalResLoader = ResLoader::Allocate("AbstractPage");
    return m_GlobalResLoader.get();
}

engine::AssetPtr AbstractPage::LoadPageRes(const std::string& resName) {
    return GlobalResloader()->LoadSync(resName);
}

void AbstractPage::ReleasePageRes(const std::string& resName) {
    if (m_GlobalResLoader) m_GlobalResLoader->ReleaseRes(resName);
}

void AbstractPage::ReleaseAllGlobalRes() {
    if (!m_GlobalResLoader) return;
    m_GlobalResLoader->Recycle2Cache();
    m_GlobalResLoader.reset();
}

std::shared_ptr<engine::Sprite> AbstractPage::FindSprite(const std::string& spriteName, bool global) {
    // The sprite sets are handed over on the first lookup only; assigning m_SpritesData later does
    // not repeat SetData.
    if (!m_SpritesHandler) {
        m_SpritesHandler = std::make_unique<SpritesHandler>();
        m_SpritesHandler->SetData(m_SpritesData);
    }
    std::shared_ptr<engine::Sprite> sprite = m_SpritesHandler->FindSprite(spriteName);
    if (!sprite) {
        // The parent runs its whole search, including its own load when global is set. A sprite in
        // nobody's sets is therefore loaded through the topmost page's loader first, and this page
        // loads it only if all its parents failed.
        if (AbstractPage* parent = parentPage()) sprite = parent->FindSprite(spriteName, global);
    }
    if (!sprite && global) sprite = std::dynamic_pointer_cast<engine::Sprite>(LoadPageRes(spriteName));
    if (!sprite) Log::w("Not Find Sprite:{0}", spriteName);
    return sprite;
}

void AbstractPage::OpenPage() {
    if (m_HasOpen) return;
    // Set before the hook, so an OpenPage call from inside OnOpen returns at once.
    m_HasOpen = true;
    ERunner::Run([this] { OnOpen(); });
    if (!parentPage()) {
        if (UIMgr* mgr = UIMgr::TryS()) mgr->LogPanelOpen(uiName(), m_PanelEventLogType);
    }
}

void AbstractPage::ClosePage() {
    if (!m_HasOpen) return;
    m_HasOpen = false;
    // Global events are dropped before OnClose, so the hook already runs without them.
    UnRegisterAllEvent();
    ERunner::Run([this] { OnClose(); });
    if (!parentPage()) {
        if (UIMgr* mgr = UIMgr::Existing()) mgr->LogPanelClose(uiName(), m_PanelEventLogType);
    }
}

void AbstractPage::Awake() {
    if (m_HasInitUI) return;
    m_HasInitUI = true;
    int panelID = GetParentPanelID();
    // The parent link or panel id must be in place before this runs: with an id of 0 or -1 the
    // page gets no view events, though OnUIInit still runs. Subscribing comes first, so the page
    // is already listening during that hook.
    UIMgr* mgr = panelID > 0 ? UIMgr::TryS() : nullptr;
    if (mgr)
        Keep(Velorn::Listen(mgr->uiEventSystem(), panelID,
                            engine::Bind(this, &AbstractPage::OnParentPanelEvent)));
    ERunner::Run([this] { OnUIInit(); });
}

void AbstractPage::OnDestroy() {
    if (MonoSingleton::isApplicationQuit()) return;
    // An open page gets OnClose before BeforDestroy. The parent link goes last, since the panel id
    // and the test for a top-level panel in ClosePage depend on it; without it a sub-page would be
    // logged as a closing panel.
    ClosePage();
    BeforDestroy();
    ReleaseAllGlobalRes();
    m_ParentPage = engine::WeakHandle();
}

void AbstractPage::OnParentPanelEvent(int key, const engine::ObjectArray& payload) {
    const ViewEvent* e = engine::ArgAs<ViewEvent>(payload, 0);
    if (!e) return;
    switch (*e) {
        case ViewEvent::OnPanelOpen:
            OpenPage();
            break;
        case ViewEvent::OnPanelClose:
            ClosePage();
            break;
        case ViewEvent::OnParamUpdate:
            ERunner::Run([this] { OnParamUpdate(); });
            break;
        case ViewEvent::OnSortingLayerUpdate:
            ERunner::Run([this] { OnSortingLayerUpdate(); });
            break;
        default:
            break;
    }
    // Element 0 was found above, so skipping it is valid. The hook runs after the page's own
    // reaction: on OnPanelClose, OnClose comes before OnViewEvent.
    engine::ObjectArray rest(payload.begin() + 1, payload.end());
    ViewEvent event = *e;
    ERunner::Run([this, event, &rest] { OnViewEvent(event, rest); });
}

}  // namespace Velorn
