// PanelChain: a navigation stack of panels: opening a panel hides the ones below it, closing the
// top one shows the one beneath again. Entries open either on their own or as dependents of a
// master panel. Owned by whoever navigates with it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "framework/ui/ui_id.h"

namespace Velorn {

class AbstractPanel;

class PanelChain {
  public:
    class OpenAction : public std::enable_shared_from_this<OpenAction> {
      public:
        OpenAction(int uiID, AbstractPanel* masterPanel);
        OpenAction& SetParam(const engine::ObjectArray& args) {
            m_Args = args;
            return *this;
        }
        // Opens the panel when it has none yet, then shows it.
        void Show();
        void Hide();
        void Close();
        AbstractPanel* panel() const;
        AbstractPanel* masterPanel() const;
        int uiID() const { return m_UIID; }
        bool visibleFlag() const { return m_VisibleFlag; }

      private:
        engine::WeakHandle m_Panel;
        engine::WeakHandle m_MasterPanel;
        int m_UIID;
        bool m_VisibleFlag = true;
        engine::ObjectArray m_Args;
    };

    template <UIIdentifier T>
    void Open(T uiID, AbstractPanel* masterPanel, const engine::ObjectArray& args = {}) {
        OpenAs(UIIDOf(uiID), masterPanel, args);
    }
    void CloseTopPanel();
    void CloseRootPanel();
    int panelCount() const { return static_cast<int>(m_Stack.size()); }
    AbstractPanel* rootPanel() const;
    void rootPanel(AbstractPanel* panel);

  private:
    void OpenAs(int uiID, AbstractPanel* masterPanel, const engine::ObjectArray& args);

    std::vector<std::shared_ptr<OpenAction>> m_Stack;
    engine::WeakHandle m_RootPanel;
};

}  // namespace Velorn
