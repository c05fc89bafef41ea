/*
 * Builds a pixel program that finds the water box a pixel lies in. The boxes are tried from the
 * bottom up and the first whose surface is not below the pixel gives the colour, so the levels
 * should rise with the box number.
 */
#include "game/levels/smallgames/bottle_water_shader.h"

#include <cmath>
#include <vector>

#include "engine/render/material.h"
#include "framework/core/format/string_format.h"

namespace Halvane::Game {
namespace {

// Ripples across the surface, a wave a third of a world unit long.
constexpr float kWaveNumber = 2 * engine::Mathf::PI * 3;

}  // namespace

std::shared_ptr<engine::Shader> BottleWaterShader::Make(const std::string& name, const Shape& shape) {
    // The property names are made once and captured by value, which spares formatting them for
    // each pixel.
    std::vector<std::string> levels, colours;
    for (int box = 1; box <= shape.boxes; ++box) {
        levels.push_back(Velorn::Format("_BoxHeight{0}", box));
        colours.push_back(Velorn::Format("_Box{0}Color", box));
    }
    auto shader = std::make_shared<engine::Shader>(name);
    shader->pixelProgram = [shape, levels, colours](const engine::Material& m, const engine::PixelPlace& at,
                                                    engine::Color painted) {
        const engine::Vector4 centre = m.GetVector("_CenterPos");
        const float dx = at.world.x - centre.x, dy = at.world.y - centre.y;
        // A level's height above the centre along the axis, seen from the side when tilted.
        const float upright = std::cos(m.GetFloat("_RotRad"));
        const int waveBox = m.GetInt("_WaveColorIndex");
        const float wave = m.GetFloat("_WaveHeight");
        for (int box = 1; box <= shape.boxes; ++box) {
            const float level = m.GetFloat(levels[static_cast<size_t>(box - 1)]);
            if (level < 0) continue;
            // With levelAtCentre 2 and unitsPerLevel 0.5, level 3 lies 0.5 above the centre when
            // upright and 0.25 at a tilt of 60 degrees.
            float surface = (level - shape.levelAtCentre) * shape.unitsPerLevel * upright;
            // Only this surface ripples; the box above fills in down to the wavy edge.
            if (box == waveBox) surface += wave * shape.unitsPerLevel * std::sin(dx * kWaveNumber);
            if (dy <= surface) return m.GetColor(colours[static_cast<size_t>(box - 1)]) * painted;
        }
        return engine::Color::clear();
    };
    return shader;
}

}  // namespace Halvane::Game
