// MsgBoxPanel: the message box's panel: a title, a text and three buttons (OK, Cancel and a centred
// one) from its template, shown by the style last applied. A button runs its listener, then closes
// the panel; closing drops both listeners. A closed panel may be cached and keeps its style.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/core/events/run.h"
#include "framework/ui/abstract_panel.h"
#include "framework/ui/msg_box_ui_style.h"

namespace Velorn {

class MsgBoxPanel : public AbstractPanel {
  public:
    // Set in the template.
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Context;
    engine::Ref<engine::Button> m_OkButton;
    engine::Ref<engine::Button> m_CancelButton;
    engine::Ref<engine::Button> m_CenterButton;
    engine::Ref<engine::Text> m_OkButtonText;
    engine::Ref<engine::Text> m_CancelButtonText;
    engine::Ref<engine::Text> m_CenterButtonText;

    MsgBoxUIStyle uiStyle() const { return m_UIStyle; }
    // A different style is stored and applied; an equal one changes nothing.
    void uiStyle(MsgBoxUIStyle value);
    void title(const std::string& value);
    void context(const std::string& value);
    // Empty: "OK", on both the OK and the centre button.
    void okButtonTitle(const std::string& value);
    // Empty: "Cancel".
    void cancelButtonTitle(const std::string& value);
    void okListener(const Run<>& value) { m_OkListener = value; }
    void cancelListener(const Run<>& value) { m_CancelListener = value; }

    bool CheckEnable(MsgBoxUIStyle mask) const { return CheckBit(m_UIStyle, mask); }
    static bool CheckBit(MsgBoxUIStyle target, MsgBoxUIStyle mask) {
        return CheckBit(static_cast<int>(target), static_cast<int>(mask));
    }
    static bool CheckBit(int target, int mask) { return (target & mask) == mask; }

  protected:
    void OnUIInit() override;
    void OnClose() override;

  private:
    void UpdateStyle();
    void OnOkButtonClick();
    void OnCloseButtonClick();

    Run<> m_OkListener;
    Run<> m_CancelListener;
    MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
};

}  // namespace Velorn
