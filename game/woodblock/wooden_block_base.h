// WoodenBlockBase: the view of one block, on a piece or on the board. It can be lit, greyed out
// (a fade of a few frames) and released: a released block shows its loose look and flies off
// under physics; it is never put back, and once it has fallen well out of sight its object goes. The scene
// sets the two looks and the shadow; Init fetches the rest and gives both looks their own material.
#pragma once
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class WoodenBlockBase : public engine::Component {
  public:
    // The shader of the block looks and its parameters: brightness (1.2 plain, 1.8 lit) and grey
    // level (0 to 1).
    static constexpr const char* kShaderName = "Wood/Block";
    static constexpr const char* kBrightness = "_liangdu";
    static constexpr const char* kGreyLevel = "_huidu";
    // Makes the shader known to the engine, so that the screen picture lights and greys blocks.
    static void RegisterShader();

    // Scene-set: [0] the block as it sits, [1] the look of a released block; the shadow.
    std::array<engine::Ref<engine::GameObject>, 2> m_Blocks;
    engine::Ref<engine::GameObject> m_ShadowObj;

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    engine::Ref<engine::BoxCollider> m_BoxCollider;
    std::array<engine::Ref<engine::Renderer>, 2> m_Renderer;
    std::array<std::shared_ptr<engine::Material>, 2> m_Material;
    // 0 normal to 1 fully grey.
    float m_DarkValue = 0;
    bool isDestroyed = false;

    void Init();
    // The shadow and everything under it on the layer "WoodenBlock" when isOn, else "Default".
    void SetShadowLayerIsOnUi(bool isOn);
    void HighLightSelf(bool isCan);
    // Continues (or turns round) the fade towards grey (isCan) or back to colour.
    void DarkSelf(bool isCan);
    // Released: unlit, thrown up with a random spin, showing its loose look; once only.
    void DestroySelf();

    // How far below the point of its release a block falls before its object goes.
    static constexpr float kFallAwayDepth = 30.0f;

  private:
    engine::Routine SetDark(bool isCan);
    engine::Routine FallAway();

    engine::RoutineHandle m_BeDarkCoroutine;
};
