// ColorConfig: a list of colours, a configuration asset the game's colour module loads by name
// ("ColorConfig"). Stored as JSON: {"colors": [{"r": 1, "g": 0.5, "b": 0, "a": 1}, ...]}; a
// missing channel is 0, except alpha, which is 1.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math.h"

namespace Velorn {

class ColorConfig : public engine::Asset {
  public:
    std::vector<engine::Color> colors;

    // Throws on text that is not such an object (the loader reports it as damaged).
    static std::shared_ptr<ColorConfig> FromJson(const std::string& text);
};

}  // namespace Velorn
