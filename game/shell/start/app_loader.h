// The loader object of the first scene: it brings the application root into being and then
// removes itself.
#pragma once
#include "engine/core/component.h"

namespace Halvane::Game {

class AppLoader : public engine::Component {
  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Halvane::Game
