// SpriteRenderer: shows a sprite in the world at its object's position. A component; nothing is drawn,
// the sprite and colour are the state a front end or a test reads.
#pragma once
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
};

}  // namespace engine
