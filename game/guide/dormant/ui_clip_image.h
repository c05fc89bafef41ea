// UIClipImage: the dark cover of the clip guide with a circular hole over a node. The hole opens as
// large as the screen and shrinks each frame towards the node's size (or a given radius, whichever
// is larger). Sits on the panel's full-screen image, whose material it owns.
#pragma once
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace Halvane::Game {

class UIClipImage : public engine::Component {
  public:
    static constexpr const char* ShaderName = "UI/UIClipImage";

    // Centres the hole on `target`, moved by `offset`, and opens it over the whole root canvas.
    void ShowClip(engine::RectTransform* target, float radius, engine::Vector3 offset);

    engine::Vector4 m_Center;
    std::shared_ptr<engine::Material> m_Material;
    float m_Diameter = 0;
    float m_Current = 0;
    float m_VelocityY = 0;
    std::array<engine::Vector3, 4> corners{};

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Halvane::Game
