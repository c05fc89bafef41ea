// ComponentExtensions: shortcuts on components used throughout the chat and small-game code: a
// component's node as a UI rect node, and the linear remapping of a value between two ranges.
#pragma once

namespace engine {
class Component;
class RectTransform;
}  // namespace engine

class ComponentExtensions {
  public:
    // Null for a null component or one whose node is not a UI rect node.
    static engine::RectTransform* rectTransform(const engine::Component* component);
    // `value` moved from the range from1..to1 to the range from2..to2 (not clamped).
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};
