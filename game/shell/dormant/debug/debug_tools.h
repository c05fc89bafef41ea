// DebugTools: whether the developer aids that templates may carry (the frame-rate and mesh
// counters, the mesh combiner, the depth-texture switch, the cutting test, the test and log
// panels) may act: in a debug build, or when the deployment setting DeploySettings::DebugTools
// (environment WENDRIX_DEBUG_TOOLS) is on. Elsewhere they stay idle.
#pragma once

namespace Halvane::Game {

class DebugTools {
  public:
    static bool Active();
};

}  // namespace Halvane::Game
