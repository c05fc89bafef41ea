// WoodenBlockGround: one ground tile of the board and its highlight, which the board controller
// switches each frame under the dragged piece. The scene sets the highlight renderer, the tile
// textures and the hint effect.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/render/renderer.h"

class WoodenBlockGround : public engine::Component {
  public:
    engine::Ref<engine::Renderer> m_Ground;
    std::vector<std::shared_ptr<engine::Texture>> m_GroundSprites;
    engine::Ref<engine::GameObject> m_Fx;

    void OpenHightLightGround();
    void CloseHightLightGround();
    // The best-spot hint shows nothing.
    void SetFX() {}
    void CloseFx() {}
};
