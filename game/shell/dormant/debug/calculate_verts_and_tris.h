// CalculateVertsAndTris: the on-screen vertex and triangle count a template may carry. Every half
// second of real time it counts the meshes under every active scene object of the loaded scenes
// (a mesh once for its own object and once more for each ancestor, as the walk starts from every
// object) and draws both totals in the GUI pass. Acts only while debug tools are active
// (DebugTools). A scene component.
#pragma once
#include "engine/core/component.h"
#include "engine/ui/gui.h"

namespace Halvane::Game {

class CalculateVertsAndTris : public engine::Component {
  public:
    static inline int verts = 0;
    static inline int tris = 0;
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    engine::GUIStyle myStyle;

    void OnGUI();

  protected:
    void Start() override;
    void Update() override;

  private:
    static void Recount();
};

}  // namespace Halvane::Game
