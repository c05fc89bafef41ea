// UIEffectHelper: draws a particle effect at a fixed sorting offset above (or below) the canvas
// that holds a user-interface node, by giving every renderer of the effect that sorting order.
#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Velorn {

class UIEffectHelper {
  public:
    // offsetOrder plus the sorting order of the nearest canvas at or above parent (none: plus 0).
    static int GetLayerOffset(const engine::Transform* parent, int offsetOrder);
    // With resetParent the effect moves under parent first, keeping its world position. Every
    // renderer on the effect and below, inactive ones included, gets the order.
    static void AddUIEffect(engine::Transform* parent, engine::GameObject* effectRoot, int offsetOrder,
                            bool resetParent);
};

}  // namespace Velorn
