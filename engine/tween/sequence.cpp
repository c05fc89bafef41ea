/*
 * Collects parts on a timeline while the sequence has not started, then turns its own progress
 * into a position and drives the parts to it. Placing keeps two marks, the end of the timeline for
 * Append and the last start for Join. Once started, the placing calls change nothing but still
 * return the sequence, so chains keep working. Rendering compares the new position with the
 * previous one to choose a forward or a backward pass.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace engine::tween {

SequencePtr Sequence::Create() {
    // The constructor is private, so std::make_shared cannot be used here.
    SequencePtr s(new Sequence());
    Tweens::Add(s);
    return s;
}

void Sequence::Place(float start, const TweenPtr& tween) {
    if (!tween || tween->isSequenced() || tween.get() == this || started()) return;
    tween->MarkSequenced();
    // A tween that would loop forever plays once inside a sequence.
    if (tween->loops() < 0) tween->SetLoops(1);
    parts_.push_back(Part{start, tween, {}});
    lastStart_ = start;
    // The timeline only grows: a 2 second tween with a delay of 0.5 inserted at 1 makes it at
    // least 3.5 long.
    duration_ = std::max(duration_, start + tween->delay() + tween->Duration(true));
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
    Place(duration_, tween);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
    Place(lastStart_, tween);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::Insert(float time, const TweenPtr& tween) {
    Place(std::max(time, 0.0f), tween);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendInterval(float seconds) {
    if (!started()) {
        // A Join after an interval starts with the interval: after a 2 second tween and a 1 second
        // interval it goes to 2, not 3.
        lastStart_ = duration_;
        duration_ += std::max(seconds, 0.0f);
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

SequencePtr Sequence::AppendCallback(TweenCallback callback) {
    return InsertCallback(duration_, std::move(callback));
}

SequencePtr Sequence::InsertCallback(float time, TweenCallback callback) {
    if (!started() && callback) {
        // Times from 0 up stay above the initial fireAbove_ of -1, so a callback at 0 can fire.
        // lastStart_ is left alone, and Join still pairs with the tween or interval before the
        // callback.
        time = std::max(time, 0.0f);
        parts_.push_back(Part{time, nullptr, std::move(callback)});
        duration_ = std::max(duration_, time);
    }
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::Drive(Part& part, float position) {
    Tween& t = *part.tween;
    if (!t.IsActive()) return;
    // A part whose target is gone stops counting; the rest of the timeline goes on.
    if (t.TargetGone()) {
        t.Drop(true);
        return;
    }
    float local = position - part.start - t.delay();
    // A part not yet reached is left untouched. One that has started goes on, and the clamp below
    // takes it back to its time 0 when the timeline moves before it.
    if (local < 0 && !t.started()) return;
    float span = t.Duration(true);
    float at = std::clamp(local, 0.0f, span);
    // A part that rests at its end is not written again, so it does not compete with later parts
    // on the same property.
    if (t.started() && at == t.elapsedTime()) return;
    t.GotoTime(at);
}

void Sequence::Render(float linear) {
    Ease e = ease_ == Ease::Unset ? Tweens::settings().defaultEase : ease_;
    // An ease that overshoots can take the position below 0 or past the duration; Drive clamps it
    // for each tween.
    float pos = Evaluate(e, linear, overshoot_, period_) * duration_;
    if (pos >= position_) {
        // Forward: parts in the order they were placed, so a later part's value wins.
        for (size_t i = 0; i < parts_.size(); ++i) {
            Part& part = parts_[i];
            if (part.tween) {
                Drive(part, pos);
            } else if (part.start > fireAbove_ && part.start <= pos) {
                Call(part.callback);
            }
            // Driving a part or running a callback may end the sequence itself, so this is checked
            // after each part.
            if (!IsActive()) return;
        }
    } else {
        // Backward: in reverse, so that the earliest part shows last, as at the timeline's start.
        for (size_t i = parts_.size(); i-- > 0;) {
            if (parts_[i].tween) Drive(parts_[i], pos);
            if (!IsActive()) return;
        }
    }
    // A backward pass lowers this too, so a callback crossed again fires again: back from 2 to 0.5
    // and then on past 1, the one at 1 runs a second time.
    fireAbove_ = pos;
    position_ = pos;
}

void Sequence::OnLoopRestart() {
    fireAbove_ = -1;
}

}  // namespace engine::tween
