// AbstractAnimPanel: a panel whose showing and hiding are animated by the show-and-hide
// animation elements of its template: its own element plays when the panel opens, and parts of
// it can be shown and hidden by element name with a completion callback.
#pragma once
#include <map>
#include <string>

#include "framework/core/events/run.h"
#include "framework/ui/abstract_panel.h"

namespace engine {
class UIElementAnimation;
}

namespace Velorn {

class AbstractAnimPanel : public AbstractPanel {
  public:
    // Hides the elements named uiName with their animation; the panel stays open (a subclass
    // typically closes itself in OnPanelHideComplete).
    void HideSelfWithAnim();
    // Shows (hides) the hidden (visible) elements of that name other than the panel's own;
    // callOnComplete is called when each of them has finished.
    void ShowSubElements(const std::string& elementName, const Run<>& callOnComplete);
    void HideSubElements(const std::string& elementName, const Run<>& callOnComplete);

  protected:
    // Each logs and calls (then drops) its one-shot listener.
    virtual void OnPanelShowBegin();
    virtual void OnPanelShowComplete();
    virtual void OnPanelHideBegin();
    virtual void OnPanelHideComplete();

    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;

    Run<> m_OnShowBeginListener;
    Run<> m_OnHideBeginListener;
    Run<> m_OnShowCompletedListener;
    Run<> m_OnHideCompletedListener;
    std::map<std::string, Run<>> m_ShowSubElementCalls;
    std::map<std::string, Run<>> m_HideSubElementCalls;

  private:
    void ConnectOwnElement(bool connect);
    void RunSubElements(const std::string& elementName, const Run<>& callOnComplete, bool show);
    void LogAndCall(const char* what, Run<>& listener);
};

}  // namespace Velorn
