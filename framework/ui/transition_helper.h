// TransitionHelper: starts a screen transition: a builder names the panel being left, the panel
// to open behind the cover with its arguments, whether the left panel closes once covered, and
// the visual action; Open() opens the transition panel in the Top layer with the builder.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "framework/ui/i_transition.h"
#include "framework/ui/ui_id.h"

namespace Velorn {

class AbstractPanel;

class TransitionHelper {
  public:
    class OpenParam : public std::enable_shared_from_this<OpenParam> {
      public:
        OpenParam& SetPrePanel(AbstractPanel* panel);
        AbstractPanel* prePanel() const;
        template <UIIdentifier T>
        OpenParam& SetNextPanelUIID(T uiid) {
            m_NextPanelUIID = UIIDOf(uiid);
            return *this;
        }
        int nextPanelUIID() const { return m_NextPanelUIID; }
        OpenParam& SetNeedClosePrePanel(bool needClose) {
            m_NeedClosePrePanel = needClose;
            return *this;
        }
        bool needClosePrePanel() const { return m_NeedClosePrePanel; }
        OpenParam& SetOpenParam(const engine::ObjectArray& args) {
            m_Args = args;
            return *this;
        }
        const engine::ObjectArray& args() const { return m_Args; }
        // Null: the transition panel itself, which covers and uncovers at once.
        OpenParam& SetTransitionAction(std::shared_ptr<ITransitionAction> action) {
            m_Action = std::move(action);
            return *this;
        }
        const std::shared_ptr<ITransitionAction>& action() const { return m_Action; }
        // Opens the transition panel with this builder as its only argument.
        void Open();

      private:
        engine::WeakHandle m_PrePanel;
        int m_NextPanelUIID = -1;
        bool m_NeedClosePrePanel = false;
        engine::ObjectArray m_Args;
        std::shared_ptr<ITransitionAction> m_Action;
    };
    using OpenParamPtr = std::shared_ptr<OpenParam>;

    static OpenParamPtr CreateBuilder() { return std::make_shared<OpenParam>(); }
};

}  // namespace Velorn
