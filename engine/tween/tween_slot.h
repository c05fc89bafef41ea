// TweenSlot: the one tween an object keeps running for one job, such as its shake. Playing a new
// tween in the slot first finishes the one before (it jumps to its end), so that a shake started
// while the last one still runs starts from where the object rests, not from wherever the last one
// had thrown it. The library owns the tweens; the slot only remembers the latest.
#pragma once
#include <memory>

#include "engine/tween/tween.h"

namespace engine::tween {

class TweenSlot {
  public:
    // Finishes the tween the slot held and keeps `tween` instead; answers it.
    template <class T>
    std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
        Finish();
        current_ = tween;
        return tween;
    }
    // Jumps the tween the slot holds to its end (unless its target is gone); the slot is empty
    // afterwards.
    void Finish() {
        if (current_ && !current_->TargetGone()) current_->Kill(true);
        current_ = nullptr;
    }

  private:
    TweenPtr current_;
};

}  // namespace engine::tween
