// GuideWordsPanel: a guide character's words: the localised text of a key, over the framework's
// mask when asked. Opened by CharaWordsCommand on the Top layer.
#pragma once
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"

namespace Halvane::Game {

class GuideWordsPanel : public Velorn::AbstractPanel {
  public:
    // Set on the template.
    engine::Ref<engine::Text> m_DisText;
    engine::Ref<engine::RectTransform> m_Body;

  protected:
    // [show mask ("true"/"false"), text key]
    void OnPanelOpen(const engine::ObjectArray& args) override;
};

}  // namespace Halvane::Game
