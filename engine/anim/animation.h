// Animation: the legacy player of named clips on an object, each with a state (speed and time).
// Nothing is drawn; the states are what a test reads.
#pragma once
#include <map>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Animation : public Component {
  public:
    struct AnimationState {
        std::string name;
        float speed = 1;
        float normalizedTime = 0;
        bool enabled = false;
    };

    void AddClip(const std::string& name) { states_.try_emplace(name, AnimationState{name}); }
    // Plays the clip from its start and stops the others; false for a clip the player lacks.
    bool Play(const std::string& name);
    bool isPlaying() const;
    // The clip's state, or nullptr.
    AnimationState* state(const std::string& name);

  private:
    std::map<std::string, AnimationState> states_;
};

}  // namespace engine
