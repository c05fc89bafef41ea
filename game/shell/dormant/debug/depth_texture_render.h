// DepthTextureRender: on its first frame the main camera starts rendering a depth texture. Acts
// only while debug tools are active (DebugTools). A scene component.
#pragma once
#include "engine/core/component.h"

namespace Halvane::Game {

class DepthTextureRender : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace Halvane::Game
