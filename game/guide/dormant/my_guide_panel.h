// MyGuidePanel: the game's spotlight guide: a dark cover with a round hole over a target and, by
// method, a pointing hand, a sliding hand or a bouncing arrow, with a tips bubble. Opened with the
// target; its cover and tweens end when it closes.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"
#include "game/guide/dormant/circle_shader_control.h"

namespace Halvane::Game {

enum class GuideMethod { Method1 = 0, Method2 = 1, Method3 = 2, NoBlack = 3, NoMessage = 4 };

class MyGuidePanel : public Velorn::AbstractPanel {
  public:
    // Shows the tips bubble at `position` (local) with `GuideTips`.
    void LocateMyGuideTips(const std::string& GuideTips, engine::Vector3 position);

    // Set on the template.
    engine::Ref<CircleShaderControl> m_CircleShaderControl;
    engine::Ref<engine::RectTransform> m_GuideHandBg, m_GuideMove, m_Hand;
    engine::Ref<engine::RectTransform> m_Hand2, m_Method2Start, m_Method2End;
    engine::Ref<engine::GameObject> m_GuideMethod1, m_GuideMethod2, m_GuideMethod3;
    engine::Ref<engine::RectTransform> m_GuideMove3, m_DownArrow;
    engine::Ref<engine::Image> m_GuideTipsImg;
    engine::Ref<engine::Text> m_GuideTipsText;

    engine::Ref<engine::RectTransform> m_TargetRect;
    engine::Vector3 m_StarHand, m_StarArrow;
    GuideMethod m_GuestMethod = GuideMethod::Method1;
    int m_GuidestepId = -1;

  protected:
    void OnUIInit() override;
    // [target node, guide step id (int), method (GuideMethod), method-2 start node, method-2 end
    // node]; the two nodes are read only when all five are given.
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void ShowMethodGroup();
    void StopHandTweens();
};

}  // namespace Halvane::Game
