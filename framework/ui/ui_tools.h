// UITools: switches that act on a whole user-interface subtree, inactive objects included.
#pragma once
#include "engine/core/game_object.h"

namespace Velorn {

class UITools {
  public:
    // The rendering layer of shown panels and the one the UI camera does not draw.
    static constexpr int UI_LAYER = 5;
    static constexpr int HIDE_LAYER = 10;

    static void SetGameObjectLayer(engine::GameObject* root, int layer);
    // Enables or disables every raycaster (what makes a canvas take pointer input).
    static void SetGraphicRaycasterState(engine::GameObject* root, bool state);
    static void SetCanvasState(engine::GameObject* root, bool state);
};

}  // namespace Velorn
