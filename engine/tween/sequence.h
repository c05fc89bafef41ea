// Sequence: a timeline of tweens, intervals and callbacks that plays as one tween. A tween placed
// in a sequence belongs to it from then on (it no longer plays by itself). The sequence's own ease
// (Linear unless set) bends the whole timeline.
#pragma once
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

class Sequence : public Tween {
  public:
    static SequencePtr Create();

    // After everything placed so far.
    SequencePtr Append(const TweenPtr& tween);
    // At the same time as the last tween or interval appended (or inserted).
    SequencePtr Join(const TweenPtr& tween);
    // At `time` seconds from the sequence's start.
    SequencePtr Insert(float time, const TweenPtr& tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback callback);
    SequencePtr InsertCallback(float time, TweenCallback callback);

  protected:
    void Startup() override {}
    void Render(float linear) override;
    void OnLoopRestart() override;

  private:
    Sequence() { ease_ = Ease::Linear; }
    struct Part {
        float start = 0;
        TweenPtr tween;          // or
        TweenCallback callback;  // at `start`
    };
    void Place(float start, const TweenPtr& tween);
    void Drive(Part& part, float position);
    float lastStart_ = 0;
    float position_ = 0;
    // Callbacks above this position fire when the timeline moves forward past them.
    float fireAbove_ = -1;
    std::vector<Part> parts_;
};

}  // namespace engine::tween
