// The placeholder of the chat level panel, registered under its template path so that start-up has
// a first panel to show: it shows which level it stands for and a button that only says the level
// is not playable yet. The chat levels replace it.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class PlaceholderLevelPanel : public Velorn::AbstractPanel {
  public:
    // The language key of the title, a pattern of the level number.
    std::string m_TitleKey;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Hint;

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;

  private:
    void OnPlay();
};

void RegisterPlaceholderLevelPanels();

}  // namespace Halvane::Game
