// LogTools: a developer log panel a template may carry: Info lines gather in its text, which its
// button shows while m_IsShowing is set. It hides itself when it is initialised in release mode
// (AppConfig) or while debug tools are inactive (DebugTools). It has no panel identifier.
#pragma once
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class LogTools : public Velorn::AbstractPanel {
  public:
    engine::Ref<engine::Button> m_LogBtn;
    engine::Ref<engine::Text> m_ContentText;
    bool m_IsShowing = false;

    void Info(const std::string& value);
    void Warning(const std::string& value) {}
    void Error(const std::string& value) {}
    // Shows or hides the text; m_IsShowing becomes the opposite.
    void Show(bool show);
    const std::string& content() const { return m_Content; }

  protected:
    void OnUIInit() override;

  private:
    std::string m_Content;
};

}  // namespace Halvane::Game
