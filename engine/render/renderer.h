// Renderer: the base of everything that draws an object in the scene (sprites, lines, particles,
// meshes). It holds the material it draws with; nothing is drawn by this engine.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine {

class Renderer : public Component {
  public:
    // The first material; the shape's further sub-meshes take the further ones of sharedMaterials.
    std::shared_ptr<Material> material;
    // Every material in sub-mesh order (`material` first; empty while it is none).
    std::vector<std::shared_ptr<Material>> sharedMaterials() const {
        std::vector<std::shared_ptr<Material>> all;
        if (material || !moreMaterials_.empty()) all.push_back(material);
        all.insert(all.end(), moreMaterials_.begin(), moreMaterials_.end());
        return all;
    }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value) {
        material = value.empty() ? nullptr : value.front();
        moreMaterials_.assign(value.empty() ? value.end() : value.begin() + 1, value.end());
    }
    int sortingOrder = 0;
    bool isVisible() const { return enabled() && gameObject()->activeInHierarchy(); }
    // The space the drawn shape covers in the object's own space, set by whoever gives the
    // renderer its shape; bounds() is that box carried into the world (the box around its corners).
    Bounds localBounds;
    Bounds bounds() const {
        const Transform* t = transform();
        Vector3 lo = localBounds.min(), hi = localBounds.max();
        Bounds world(t->TransformPoint(lo), Vector3());
        for (int corner = 1; corner < 8; ++corner) {
            world.Encapsulate(t->TransformPoint(
                {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
        }
        return world;
    }

  private:
    std::vector<std::shared_ptr<Material>> moreMaterials_;
};

}  // namespace engine
