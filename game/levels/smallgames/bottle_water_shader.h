// BottleWaterShader: the water shader of the water-sort bottles. A bottle's material names its boxes
// of water, box 1 at the bottom: "_BoxHeight{n}" is the level box n reaches (-1: not drawn) and
// "_Box{n}Color" its colour. The shader draws each box in its colour from the top of the drawn box
// below it up to its own level, and the wave ("_WaveHeight") on the surface of the box
// "_WaveColorIndex" names. The water stays level as the bottle tilts ("_RotRad" about the bottle's
// centre "_CenterPos"): a box ends where a level surface through its level's point on the bottle's
// axis crosses the bottle. The shader is made for one bottle shape: the level at the bottle's
// centre and how many world units a level step is along its axis.
#pragma once
#include <memory>
#include <string>

#include "engine/render/shader.h"

namespace Halvane::Game {

struct BottleWaterShader {
    struct Shape {
        float levelAtCentre = 0;
        float unitsPerLevel = 1;
        int boxes = 4;
    };
    static std::shared_ptr<engine::Shader> Make(const std::string& name, const Shape& shape);
};

}  // namespace Halvane::Game
