// Tweens: the tweening library's settings and the list of playing tweens, which the frame's tween
// phase advances. Process-wide; reset for each test.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::tween {

struct TweenSettings {
    // Finished tweens are never reused here; the flag is kept as the game set it.
    bool recycleAllByDefault = false;
    // Callbacks that throw are logged instead of ending the frame's tween work.
    bool useSafeMode = true;
    LogBehaviour logBehaviour = LogBehaviour::Default;
    Ease defaultEase = Ease::OutQuad;
};

class Tweens {
  public:
    static void Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour);
    static TweenSettings& settings();

    // Kill every playing tween whose target is `target` (or whose id is `id`); answers how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static int PlayingCount();

    // The generator behind shakes: seeded, so that runs repeat.
    static std::mt19937& random();
    static void SetRandomSeed(uint32_t seed);

    // Library-internal.
    static void Add(TweenPtr tween);
    // The tween phase of a frame.
    static void Update();
    static void Reset();
};

}  // namespace engine::tween
