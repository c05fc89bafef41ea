// SceneRevision: a number that moves on with every change to the shape of the scene: an object made,
// freed, destroyed, switched on or off or moved in the tree, a component added, a transform moved,
// turned, scaled, resized or replaced, a graphic or canvas enabled or disabled. What is derived from
// the tree and kept between frames (the raycaster's lists of graphics) remembers the number it was
// derived at and holds while the number stays the same. Main thread.
#pragma once
#include <cstdint>

namespace engine {

class SceneRevision {
  public:
    static uint64_t Current() { return value_; }
    static void Advance() { ++value_; }

  private:
    static inline uint64_t value_ = 1;
};

}  // namespace engine
