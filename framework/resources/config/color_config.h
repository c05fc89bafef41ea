// ColorConfig: a configuration asset holding a list of colours (RGBA, float components), read from
// JSON: {"colors": [{"r": 1, "g": 0.5, "b": 0, "a": 1}, ...]} (a missing "a" is opaque).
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

    // Throws nlohmann::json::exception on damaged text or a colour that is not four numbers.
    static std::shared_ptr<ColorConfig> FromJson(const std::string& text);
};

}  // namespace Velorn
