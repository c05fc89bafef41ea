/*
 * Keeps the shared list of tweens and steps it once per Update; tweens enter through Add and leave
 * when Update finds them killed or sequenced. Kills and completions change the tweens but not the
 * list, so callbacks may ask for them in the middle of a pass. Searches and counts pass over
 * sequenced tweens, which ignore Step, Kill and Complete.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine::tween {

namespace {
constexpr uint32_t kDefaultSeed = 20260615;

struct State {
    TweenSettings settings;
    std::vector<TweenPtr> active;
    std::mt19937 random{kDefaultSeed};
};

State& S() {
    // Built on first use, so a tween made during static initialisation finds it ready.
    static State s;
    return s;
}

template <class Match>
int KillWhere(Match&& matches, bool complete) {
    // Matches are taken first: a kill callback may kill or make other tweens.
    std::vector<TweenPtr> found;
    for (const TweenPtr& t : S().active) {
        if (t->IsActive() && !t->isSequenced() && matches(*t)) found.push_back(t);
    }
    for (const TweenPtr& t : found)
        t->Kill(complete);
    // Counts the matches, including one that an earlier callback in the loop had already killed.
    return static_cast<int>(found.size());
}
}  // namespace

void Tweens::Init(bool recycleAllByDefault, bool useSafeMode, LogBehaviour logBehaviour) {
    TweenSettings& s = S().settings;
    s.recycleAllByDefault = recycleAllByDefault;
    s.useSafeMode = useSafeMode;
    s.logBehaviour = logBehaviour;
}

TweenSettings& Tweens::settings() {
    return S().settings;
}

int Tweens::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    WeakHandle h(target);
    return KillWhere([&](const Tween& t) { return t.target() == h; }, complete);
}

int Tweens::KillById(const std::string& id, bool complete) {
    return KillWhere([&](const Tween& t) { return t.id() == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

int Tweens::Complete(const Object* target) {
    if (!target) return 0;
    WeakHandle h(target);
    std::vector<TweenPtr> found;
    for (const TweenPtr& t : S().active) {
        if (t->IsActive() && !t->isSequenced() && t->target() == h) found.push_back(t);
    }
    for (const TweenPtr& t : found)
        t->Complete();
    return static_cast<int>(found.size());
}

bool Tweens::IsTweening(const Object* target) {
    if (!target) return false;
    WeakHandle h(target);
    return std::any_of(S().active.begin(), S().active.end(), [&](const TweenPtr& t) {
        return t->IsPlaying() && !t->isSequenced() && t->target() == h;
    });
}

int Tweens::PlayingCount() {
    return static_cast<int>(std::count_if(S().active.begin(), S().active.end(), [](const TweenPtr& t) {
        return t->IsPlaying() && !t->isSequenced();
    }));
}

std::mt19937& Tweens::random() {
    return S().random;
}

void Tweens::SetRandomSeed(uint32_t seed) {
    S().random.seed(seed);
}

void Tweens::Add(TweenPtr tween) {
    S().active.push_back(std::move(tween));
}

void Tweens::Update() {
    auto& list = S().active;
    float scaled = Time::deltaTime();
    float unscaled = Time::unscaledDeltaTime();
    // Tweens made by a callback during this pass play from the next frame.
    size_t n = list.size();
    // The second test ends the pass if a callback calls Reset and empties the list.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy, not a reference: Add may reallocate the list while this tween's callbacks run,
        // and Reset may let go of the tween.
        TweenPtr t = list[i];
        t->Step(unscaled, scaled);
    }
    // Removed only after the pass, so that the indexes above hold.
    std::erase_if(list, [](const TweenPtr& t) { return !t->IsActive() || t->isSequenced(); });
}

void Tweens::Reset() {
    State& s = S();
    // Dropped without callbacks, so no callback can add to the list while it is walked.
    for (const TweenPtr& t : s.active)
        t->Drop(false);
    s.active.clear();
    s.settings = TweenSettings{};
    s.random.seed(kDefaultSeed);
}

}  // namespace engine::tween
