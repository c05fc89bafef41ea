// Animator: plays the states of an animation controller, one per layer. In playback mode it shows
// a recorded moment instead of advancing; nothing is drawn, the state is what a test reads.
#pragma once
#include <limits>
#include <map>
#include <set>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
  public:
    struct StateInfo {
        std::string name;
        float normalizedTime = 0;
        bool IsName(const std::string& stateName) const { return name == stateName; }
    };

    // Layer -1: the base layer; a normalized time of -infinity keeps the state's current time.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void StartPlayback() { playback_ = true; }
    void StopPlayback() { playback_ = false; }
    bool isInPlaybackMode() const { return playback_; }
    StateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Triggers stay set until reset; no controller here consumes them.
    void SetTrigger(const std::string& name) { triggers_.insert(name); }
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }

    // The number that stands for a state or parameter name: the CRC-32 of its bytes.
    static int StringToHash(const std::string& name);

  private:
    std::map<int, StateInfo> layers_;
    std::set<std::string> triggers_;
    bool playback_ = false;
};

}  // namespace engine
