// Material: how a renderer draws, here only its shader and main colour.
#pragma once
#include <memory>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"

namespace engine {

class Material : public Asset {
  public:
    using Asset::Asset;
    std::shared_ptr<Shader> shader;
    Color color = Color::white();
};

}  // namespace engine
