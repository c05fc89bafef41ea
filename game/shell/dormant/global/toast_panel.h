// ToastPanel: a short notice: the text it is opened with, shown for just over a second of game
// time, after which the panel closes itself.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"

class ToastPanel : public Velorn::AbstractPanel {
  public:
    static constexpr float kShowSeconds = 1;

    engine::Ref<engine::Text> m_Content;
    // Counting: from the open to the close.
    bool m_IsInit = false;
    float m_Time = 0;

  protected:
    // The first argument, when it is a text, is shown; otherwise the text is empty.
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;
    void Update() override;
};
