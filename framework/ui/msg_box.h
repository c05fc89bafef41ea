// MsgBox: the framework's standard dialog: a title, a text and one centred button or an OK and a
// Cancel button with their callbacks, on the Top layer. Callers fill a builder and show it; the
// builder's values are taken as they are at that call. One box shows at a time: a box shown while
// another is open, or in the same frame, waits and opens once the boxes before it have closed.
// A plain singleton holding the shared builder and the boxes waiting; main thread only.
#pragma once
#include <deque>
#include <string>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"
#include "framework/ui/msg_box_ui_style.h"

namespace Velorn {

class MsgBoxPanel;

class MsgBox : public TSingleton<MsgBox> {
  public:
    class MsgBoxBuilder {
      public:
        explicit MsgBoxBuilder(bool autoReset) : m_AutoReset(autoReset) {}

        MsgBoxBuilder& SetTitle(std::string title);
        MsgBoxBuilder& SetContext(std::string context);
        MsgBoxBuilder& SetModal(bool modal);
        MsgBoxBuilder& SetUIStyle(MsgBoxUIStyle style);
        MsgBoxBuilder& SetOkListener(const Run<>& listener);
        MsgBoxBuilder& SetCancelListener(const Run<>& listener);
        MsgBoxBuilder& SetOKButtonTitle(std::string title);
        MsgBoxBuilder& SetCancelButtonTitle(std::string title);
        // Clears everything but the style.
        void Reset();
        // Opens the box with the values as they are now; an automatic-reset builder is then cleared.
        void Show();

        // The values, as the panel receives them.
        void ApplyTo(MsgBoxPanel& panel) const;
        bool autoReset() const { return m_AutoReset; }

      private:
        std::string m_Title;
        std::string m_Context;
        bool m_IsModal = false;
        Run<> m_OkListener;
        Run<> m_CancelListener;
        MsgBoxUIStyle m_UIStyle = MsgBoxUIStyle::NONE;
        std::string m_OKButtonTitle;
        std::string m_CancelButtonTitle;
        bool m_AutoReset;
    };

    // Sets all eight values on the shared builder and shows it.
    void Show(std::string title, std::string context, bool modal, MsgBoxUIStyle style,
              const Run<>& okCallback, const Run<>& cancelCallback, std::string okTitle,
              std::string cancelTitle);
    // A builder without automatic reset, for callers that keep their own.
    MsgBoxBuilder CreateBuilder() const { return MsgBoxBuilder(false); }

    size_t waitingCount() const { return m_Waiting.size(); }

  private:
    friend class MsgBoxBuilder;
    void Present(const MsgBoxBuilder& box);
    void Open(const MsgBoxBuilder& box);
    void ShowNext();
    // After each re-sort of the panel manager: the next box opens once the box's record is gone,
    // however it went (closed, cached, destroyed), shown or not.
    void OnPanelUpdate(int key, const engine::ObjectArray& param);
    void WatchPanels(bool watch);

    MsgBoxBuilder m_TempBuilder{true};
    std::deque<MsgBoxBuilder> m_Waiting;
    // Counts the opens: a box's values reach the panel only while it is the latest one opened.
    int m_OpenCount = 0;
    engine::Connection m_Watching;
};

}  // namespace Velorn
