// LinkLine_Box: one box of the link-line game. A box that may start a line draws it from itself
// to the touch; linking it to its partner locks both with the right material and frame, linking
// it to any other box shows the wrong frame and material on both for a second and lets go.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"

namespace Halvane::Game {

class LinkLine_Box : public engine::Component {
  public:
    static constexpr float kWrongCoolDownSeconds = 1.0f;

    bool isCanGeneratingLine = false;
    engine::Ref<LinkLine_Box> WifeBox;
    bool isDone = false;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    engine::Ref<engine::GameObject> m_WinFrame;
    engine::Ref<engine::GameObject> m_WrongFrame;
    // Normal, right link, wrong link.
    std::vector<std::shared_ptr<engine::Material>> materials;
    bool isCanControl = true;
    std::string guideName;

    void Init();
    // The line's free end to the world point `p`.
    void DrawLine(engine::Vector3 p);
    // The line back to the box, in the normal material.
    void DrawLine();
    void GuideTrigger();
    void IsChecked(bool checked);
    // On the selected box: links it to `other`; false when no link was tried.
    bool CheckIsRightLink(LinkLine_Box* other);
    void RightLink();
    void WronGLink();

  protected:
    void Start() override { Init(); }

  private:
    void UseMaterial(size_t index);
};

}  // namespace Halvane::Game
