// UIClipPanel: the clip guide's cover: a full-screen UIClipImage whose hole closes onto a node.
// Opened by UIClipCommand on the Top layer.
#pragma once
#include "engine/core/object.h"
#include "framework/ui/abstract_panel.h"
#include "game/guide/dormant/ui_clip_image.h"

namespace Halvane::Game {

class UIClipPanel : public Velorn::AbstractPanel {
  public:
    engine::Ref<UIClipImage> m_ClipImage;

  protected:
    void OnUIInit() override;
    // [node, radius (float), offset (3-vector)]
    void OnPanelOpen(const engine::ObjectArray& args) override;
};

}  // namespace Halvane::Game
