// GuideHighlightMaskShader: the highlight mask's shader. It darkens everything the mask covers but
// a hole over the rectangle it is told ("_CenterX", "_CenterY", half sizes "_Width" and "_Height",
// all on the viewport), shaped by "_Shape" (none, square, circle, rounded square with "_Radium")
// with "_Radio" (1 / the screen's aspect) keeping circles round; with "_CheckEdge" 1 the hole is
// kept inside "_Edge" (x min, y min, x max, y max).
#pragma once
#include <memory>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace Velorn {

class GuideHighlightMaskShader {
  public:
    static constexpr const char* Name = "Velorn/GuideHighlightMask";

    // The registered shader (registered on first use).
    static std::shared_ptr<engine::Shader> Get();
    // Whether the viewport point lies in the hole the material describes.
    static bool InHole(const engine::Material& material, engine::Vector2 viewportPoint);
};

}  // namespace Velorn
