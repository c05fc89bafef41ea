// SkeletonShaderRebind: finds the shaders of the skeleton materials under its object again by name
// (after loading, a material may hold a shader the engine no longer knows): one frame after its
// start, once more 2 s later when m_NeedBindAgain is set, and whenever the key O goes down.
// A scene component.
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Halvane::Game {

class SkeletonShaderRebind : public engine::Component {
  public:
    bool m_NeedBindAgain = false;
    bool m_IsBind = false;

    // Every material of the mesh renderers of the active skeleton animations here and below gets
    // the engine's shader of its shader's name; a name the engine does not know is a warning.
    void RebindShader();

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine BindLater();
};

}  // namespace Halvane::Game
