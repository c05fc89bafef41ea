// SceneRevision: numbers that move on with the changes of the scene. The shape changes when an
// object is made, freed, destroyed, switched on or off or moved in the tree, a component is added,
// a transform is replaced, a graphic or canvas is enabled or disabled; a transform that moves,
// turns, scales or is resized changes the scene but not its shape, and is listed among the moved
// transforms. What is derived from the tree and kept between frames (the raycaster's lists of
// graphics) remembers the numbers it was derived at: it is made again when the shape changed,
// and brings the moved transforms' parts up to date when only they changed. Main thread.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class SceneRevision {
  public:
    // Moves on with every change.
    static uint64_t Current() { return value_; }
    // Moves on with every change of the shape.
    static uint64_t Shape() { return shape_; }

    static void Advance() {
        ++value_;
        ++shape_;
        // A freed transform leaves the list this way, before anything can read it.
        moved_.clear();
        ++round_;
    }
    // `transform` moved; `mark` is the transform's own note of the round it was last listed in, so
    // that each one is listed once however often it moves.
    static void Moved(Transform* transform, uint64_t& mark) {
        ++value_;
        if (mark == round_) return;
        mark = round_;
        moved_.push_back(transform);
    }
    // The transforms moved since the shape last changed or since they were last taken, each once.
    static void TakeMoved(std::vector<Transform*>& into) {
        into.swap(moved_);
        moved_.clear();
        ++round_;
    }

  private:
    static inline uint64_t value_ = 1;
    static inline uint64_t shape_ = 1;
    static inline uint64_t round_ = 1;
    static inline std::vector<Transform*> moved_;
};

}  // namespace engine
