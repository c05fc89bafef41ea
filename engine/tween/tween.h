// Tween: something that changes over time on the frame clocks: a Tweener (one value from its
// start to an end) or a Sequence (a timeline of tweens, intervals and callbacks). The library owns
// every playing tween from its creation until it completes or is killed; a caller's TweenPtr only
// keeps the object readable (a finished or killed tween ignores further calls). A tween plays from
// the tween phase of the frame it was made in (on that frame's delta), unless it joins a sequence.
#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine::tween {

enum class LoopType { Restart = 0, Yoyo = 1 };
enum class LogBehaviour { Default = 0, Verbose = 1, ErrorsOnly = 2 };

class Tween;
class Tweener;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using TweenerPtr = std::shared_ptr<Tweener>;
using SequencePtr = std::shared_ptr<Sequence>;
using TweenCallback = Delegate<void()>;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    TweenPtr SetEase(Ease ease, float overshootOrAmplitude = -1, float period = -1);
    // loops: how many times it plays (-1: forever).
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetDelay(float seconds);
    // true: runs on the unscaled clock, whatever the time scale.
    TweenPtr SetUpdate(bool independentUpdate);
    // false: a completed tween stays with the library, paused at its end, so that it can be
    // restarted; it goes only when killed.
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr SetId(std::string id);
    // The object the tween works on: it is dropped when that object is destroyed, and killing by
    // target finds it.
    TweenPtr SetTarget(const Object* target);
    TweenPtr OnComplete(TweenCallback callback);
    TweenPtr OnUpdate(TweenCallback callback);
    TweenPtr OnKill(TweenCallback callback);
    TweenPtr Pause();
    TweenPtr Play();

    // Stops the tween where it is (complete: first jumps to its end, completing it).
    void Kill(bool complete = false);
    // Jumps to the end and completes (nothing for a tween that loops forever).
    void Complete();
    // Back to the start (its delay included) and playing.
    void Restart();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // One loop, or every loop (infinity for a tween that loops forever).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }
    int loops() const { return loops_; }
    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    const std::string& id() const { return id_; }
    const WeakHandle& target() const { return target_; }
    bool isSequenced() const { return sequenced_; }
    bool autoKill() const { return autoKill_; }

    // Library-internal.
    void Step(float unscaledDt, float scaledDt);
    // Moves to `t` seconds past the delay; applies the value and runs the callbacks.
    void GotoTime(float t);
    bool TargetGone() const { return !target_.Empty() && !target_.Alive(); }
    bool independentUpdate() const { return unscaled_; }
    bool started() const { return started_; }
    float elapsedTime() const { return elapsed_; }
    void MarkSequenced() { sequenced_ = true; }
    // Killed without completing (a destroyed target; a reset, which calls nothing).
    void Drop(bool callKill);

  protected:
    Tween() = default;
    // Captures start values, the first time the tween plays.
    virtual void Startup() = 0;
    // Shows the tween at `linear` (0..1) progress of a loop, yoyo already folded in.
    virtual void Render(float linear) = 0;
    // Resets what Render keeps between calls when a loop starts again.
    virtual void OnLoopRestart() {}
    void Call(const TweenCallback& callback);

    float duration_ = 0;
    Ease ease_ = Ease::Unset;
    float overshoot_ = -1;
    float period_ = -1;

  private:
    friend class Sequence;
    // Once complete: killed, or paused at the end when it is not killed automatically.
    void Finish();
    float delay_ = 0;
    float delayLeft_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool autoKill_ = true;
    std::string id_;
    WeakHandle target_;
    TweenCallback onComplete_;
    TweenCallback onUpdate_;
    TweenCallback onKill_;
    float elapsed_ = 0;
    int completedLoops_ = 0;
    int lastLoop_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool playing_ = true;
    bool sequenced_ = false;
};

// Changes one value: what it does at each step is given by the shortcut that made it.
class Tweener : public Tween {
  public:
    // `startup` reads the start value; `apply` shows the eased progress (may be below 0 or above 1).
    static TweenerPtr Create(float duration, const Object* target, std::function<void()> startup,
                             std::function<void(float eased)> apply);

  protected:
    void Startup() override;
    void Render(float linear) override;

  private:
    std::function<void()> startup_;
    std::function<void(float)> apply_;
};

}  // namespace engine::tween
