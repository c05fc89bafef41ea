// Renderer: the base of everything that draws an object in the scene (sprites, lines, particles,
// meshes). It holds the material it draws with; nothing is drawn by this engine.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
  public:
    std::shared_ptr<Material> material;
    int sortingOrder = 0;
    bool isVisible() const { return enabled() && gameObject()->activeInHierarchy(); }
};

// The particle emitter of an object; its renderer's material belongs to the effect.
class ParticleSystem : public Component {};

}  // namespace engine
