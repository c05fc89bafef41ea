// AbstractPage: the base of every panel and sub-page. It turns the panel manager's calls into a
// fixed order of hooks (created once; opened and closed any number of times; destroyed), talks
// to the other pages of its panel over the manager's view bus under the panel's id, and gives
// its subclasses dependent panels, sub-pages, global events that are dropped when it closes, and
// resource and sprite loading. A component of a panel's or page's object in its template.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/run.h"
#include "framework/resources/sprites/sprites_data.h"
#include "framework/ui/panel_enums.h"
#include "framework/ui/ui_id.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Velorn {

class AbstractPage;
class ResLoader;
class SpritesHandler;

using PageCallback = Run<AbstractPage*>;

// The engine component every user-interface element of the framework derives from.
class AbstractUIElement : public engine::Component {};

class AbstractPage : public AbstractUIElement {
  public:
    // Set in the template.
    std::vector<std::shared_ptr<SpritesData>> m_SpritesData;
    PanelEventLogType m_PanelEventLogType = PanelEventLogType::None;

    AbstractPage();
    ~AbstractPage() override;

    int uiID() const { return m_UIID; }
    void uiID(int value) { m_UIID = value; }
    // The page this page belongs to; null for a top-level panel. May be set in the template.
    AbstractPage* parentPage() const;
    void parentPage(AbstractPage* value);
    bool hasOpen() const { return m_HasOpen; }
    bool hasInitUI() const { return m_HasInitUI; }
    // The registration's short name of uiID, or "" when it is unset or not registered.
    std::string uiName() const;
    // The id of the top-level panel this page belongs to (-1 before the panel is bound).
    int panelID() const { return GetParentPanelID(); }
    void panelID(int value) { m_PanelID = value; }
    int GetParentPanelID() const;

    // Sent under the panel's id: every page of the panel (the panel included) receives it.
    void SendViewEvent(ViewEvent key, const engine::ObjectArray& args);
    // Act on the whole panel from any of its pages; a close takes effect at once.
    void CloseSelfPanel();
    void HideSelfPanel();
    void ShowSelfPanel();

    template <UIIdentifier T>
    void OpenDependPanel(T uiID, const engine::ObjectArray& args = {}) {
        OpenDependPanelAs(UIIDOf(uiID), 1, args);
    }
    // Offset -1 places the dependent just below this panel (the mask panel), 1 just above.
    template <UIIdentifier T>
    void OpenDependPanel(T uiID, int sortIndexOffset, const engine::ObjectArray& args = {}) {
        OpenDependPanelAs(UIIDOf(uiID), sortIndexOffset, args);
    }
    template <UIIdentifier T>
    void CloseDependPanel(T uiID) {
        CloseDependPanelAs(UIIDOf(uiID));
    }
    template <UIIdentifier T>
    void AttachPage(T uiID, engine::GameObject* parent, const PageCallback& listener, bool singleton) {
        AttachPageAs(UIIDOf(uiID), parent, listener, singleton);
    }
    template <UIIdentifier T>
    AbstractPage* GetPage(T uiID) {
        return GetPageAs(UIIDOf(uiID));
    }

    // A registration on the global event system, removed when this page closes.
    template <class K>
    void RegisterEvent(K key, const OnEvent& callback) {
        m_OpenEvents.Add(Velorn::Listen(key, callback));
    }
    template <class K>
    void SendEvent(K key, const engine::ObjectArray& args = {}) {
        EventSystem::S()->Send(key, args);
    }
    void UnRegisterAllEvent();

    // Loads synchronously through the page's own loader.
    engine::AssetPtr LoadPageRes(const std::string& resName);
    void ReleasePageRes(const std::string& resName);
    void ReleaseAllGlobalRes();

    // This page's sprite sets, then its parents', then (with `global`) a load by name; every
    // level that finds nothing logs "Not Find Sprite:" with the name.
    std::shared_ptr<engine::Sprite> FindSprite(const std::string& spriteName, bool global);

    // Marks the page open and runs OnOpen, once per open.
    void OpenPage();

  protected:
    virtual void BeforDestroy() {}
    virtual void OnUIInit() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnSortingLayerUpdate() {}
    virtual void OnParamUpdate() {}
    // Every view event of the panel, after the page's own reaction; args are the payload's elements
    // after the event (for SendViewEvent: one element, the sender's argument array).
    virtual void OnViewEvent(ViewEvent e, const engine::ObjectArray& args) {}

    void ClosePage();
    ResLoader* GlobalResloader();

    // The creation hook and the destroy hook.
    void Awake() override;
    void OnDestroy() override;

    int m_PanelID = -1;
    int m_UIID = -1;

  private:
    void OnParentPanelEvent(int key, const engine::ObjectArray& payload);
    void OpenDependPanelAs(int uiID, int sortIndexOffset, const engine::ObjectArray& args);
    void CloseDependPanelAs(int uiID);
    void AttachPageAs(int uiID, engine::GameObject* parent, const PageCallback& listener, bool singleton);
    AbstractPage* GetPageAs(int uiID);

    // Kept as a handle that still answers while the parent is being destroyed with this page, so
    // that the destroy hook finds the panel id.
    engine::WeakHandle m_ParentPage;
    // What RegisterEvent registered; a registration the bus refused is not kept, so that closing
    // never removes somebody else's listener.
    engine::ConnectionList m_OpenEvents;
    bool m_HasInitUI = false;
    bool m_HasOpen = false;
    std::unique_ptr<SpritesHandler> m_SpritesHandler;
    std::shared_ptr<ResLoader> m_GlobalResLoader;
};

}  // namespace Velorn
