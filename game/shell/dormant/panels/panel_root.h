// PanelRoot: the root of a panel scene; it hides the scene's mask background when it is created.
// A scene component holding its objects weakly.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Halvane::Game {

class PanelRoot : public engine::Component {
  public:
    // Not used.
    engine::Ref<engine::GameObject> m_PanelRoot;
    engine::Ref<engine::GameObject> m_ObjMaskBg;

    void SetCamViewPortRect();

  protected:
    void Awake() override { SetCamViewPortRect(); }
};

}  // namespace Halvane::Game
