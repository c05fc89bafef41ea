/*
 * Advances one tween's clock and turns it into a value: Step spends the delay and hands the new
 * time to GotoTime, which works out the loop and the progress within it, renders, then runs the
 * callbacks. Complete and Restart jump through the same GotoTime. A kill is final, since nothing
 * clears killed_, and a callback may kill the tween it runs in, so the flag is tested again along
 * the way. Once sequenced_ is set, Step, Kill and Complete do nothing, while GotoTime and Drop
 * still work.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug_log.h"
#include "engine/core/exceptions.h"
#include "engine/tween/tweens.h"

namespace engine::tween {

TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1 (forever) and 0 becomes 1, so a finite tween has at least one
    // loop.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    // The first GotoTime sets started_, so a call made while the delay still runs begins the whole
    // wait again, and later calls change nothing.
    if (!started_) {
        delay_ = std::max(seconds, 0.0f);
        delayLeft_ = delay_;
    }
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool independentUpdate) {
    unscaled_ = independentUpdate;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
    id_ = std::move(id);
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const Object* target) {
    target_ = WeakHandle(target);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(TweenCallback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(TweenCallback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}
TweenPtr Tween::OnKill(TweenCallback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::Pause() {
    playing_ = false;
    return shared_from_this();
}
TweenPtr Tween::Play() {
    if (!killed_) playing_ = true;
    return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return elapsed_;
    // The last loop is not subtracted once it is done: 3 loops of 2 seconds, finished, read 6 - 2
    // * 2 = 2, a full loop rather than 0.
    return elapsed_ - duration_ * static_cast<float>(std::min(completedLoops_, std::max(loops_ - 1, 0)));
}

void Tween::Call(const TweenCallback& callback) {
    if (!callback) return;
    if (!Tweens::settings().useSafeMode) {
        callback();
        return;
    }
    try {
        callback();
    } catch (...) {
        Debug::LogError("A tween callback failed: " + engine::DescribeException(std::current_exception()));
    }
}

void Tween::Step(float unscaledDt, float scaledDt) {
    if (killed_ || !playing_ || sequenced_) return;
    if (TargetGone()) {
        Drop(true);
        return;
    }
    float dt = unscaled_ ? unscaledDt : scaledDt;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the frame beyond the delay is played: 0.01 left and a delta of 0.016 move
        // the tween by 0.006.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    GotoTime(elapsed_ + dt);
    if (complete_ && !killed_) Finish();
}

void Tween::Finish() {
    if (autoKill_)
        Kill();
    else
        playing_ = false;
}

void Tween::GotoTime(float t) {
    if (killed_) return;
    if (!started_) {
        // Set before Startup, which has to capture the start values once, after the delay and
        // before the first Render.
        started_ = true;
        Startup();
        if (killed_) return;
    }
    // Frame deltas add up with rounding errors: a tween within a hair of a boundary has reached it.
    constexpr float kSlack = 1e-4f;
    float full = Duration(true);
    bool end = loops_ >= 0 && t >= full - kSlack;
    if (end) t = full;
    if (t < 0) t = 0;
    int loop = 0;
    float local = 0;
    // Dividing at the end would give one loop too many: at t = 6, 3 loops of 2 seconds stay in
    // loop 2 with local 2, not loop 3 with local 0.
    if (end) {
        loop = std::max(loops_ - 1, 0);
        local = duration_;
    } else if (duration_ > 0) {
        loop = static_cast<int>(std::floor((t + kSlack) / duration_));
        local = std::max(0.0f, t - static_cast<float>(loop) * duration_);
    }
    if (loop > lastLoop_) {
        // The loop being left is finished first; a restarting loop then rewinds to its beginning.
        bool leavingBackwards = loopType_ == LoopType::Yoyo && lastLoop_ % 2 == 1;
        Render(leavingBackwards ? 0.0f : 1.0f);
        if (loopType_ == LoopType::Restart) {
            Render(0.0f);
            OnLoopRestart();
        }
        if (killed_) return;
    } else if (loop < lastLoop_ && loopType_ == LoopType::Restart) {
        OnLoopRestart();
    }
    lastLoop_ = loop;
    completedLoops_ = end ? loops_ : loop;
    float linear = duration_ > 0 ? local / duration_ : 1.0f;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) linear = 1.0f - linear;
    Render(linear);
    // Stored before the callbacks, so that Elapsed is current inside them.
    elapsed_ = t;
    if (killed_) return;
    Call(onUpdate_);
    if (end && !complete_) {
        // Set before the call, so that a Complete from inside the callback does not run it again.
        // Moving back from the end clears the flag, and the next arrival completes again.
        complete_ = true;
        Call(onComplete_);
    } else if (!end) {
        complete_ = false;
    }
}

void Tween::Kill(bool complete) {
    if (killed_ || sequenced_) return;
    if (complete && !complete_ && loops_ >= 0) {
        Complete();
        return;
    }
    // Set before the callback, so that a Kill from inside it returns at once and onKill_ runs only
    // once.
    killed_ = true;
    playing_ = false;
    Call(onKill_);
}

void Tween::Complete() {
    if (killed_ || sequenced_) return;
    if (loops_ < 0) {
        if (Tweens::settings().logBehaviour != LogBehaviour::ErrorsOnly)
            Debug::LogWarning("A tween that loops forever cannot be completed");
        return;
    }
    // A tween still waiting skips its delay; GotoTime then runs Startup before showing the end.
    delayLeft_ = 0;
    if (!complete_) GotoTime(Duration(true));
    if (!killed_) Finish();
}

void Tween::Restart() {
    if (killed_) return;
    delayLeft_ = delay_;
    complete_ = false;
    playing_ = true;
    // A tween that has not started is not moved, so its start values are still captured after the
    // delay.
    if (started_) GotoTime(0);
    elapsed_ = 0;
    lastLoop_ = 0;
    completedLoops_ = 0;
}

// Ends sequenced tweens too, which Kill refuses.
void Tween::Drop(bool callKill) {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    if (callKill) Call(onKill_);
}

TweenerPtr Tweener::Create(float duration, const Object* target, std::function<void()> startup,
                           std::function<void(float)> apply) {
    TweenerPtr t(new Tweener());
    t->duration_ = std::max(duration, 0.0f);
    // The shared pointer must already exist here, because SetTarget calls shared_from_this.
    if (target) t->SetTarget(target);
    t->startup_ = std::move(startup);
    t->apply_ = std::move(apply);
    Tweens::Add(t);
    return t;
}

void Tweener::Startup() {
    if (startup_) startup_();
}

void Tweener::Render(float linear) {
    if (TargetGone()) return;
    // Resolved at each render, so a change of the default ease also reaches tweens already
    // running.
    Ease e = ease_ == Ease::Unset ? Tweens::settings().defaultEase : ease_;
    if (apply_) apply_(Evaluate(e, linear, overshoot_, period_));
}

}  // namespace engine::tween
