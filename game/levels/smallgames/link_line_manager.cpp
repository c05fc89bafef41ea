/*
 * Turns touch input into links between boxes. Update passes presses to OnPress, which sets
 * m_CurlinkLine_Box, and holding to OnHold, which drags that box's line and tries a link. A tried
 * link, right or wrong, clears the selection, so the next line needs a new press.
 */
#include "game/levels/smallgames/link_line_manager.h"

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

// The collider under a world point: a zero-length ray there.
engine::RaycastHit2D HitAt(engine::Vector3 point) {
    return engine::Physics2D::Raycast({point.x, point.y}, {0, 0});
}

}  // namespace

void LinkLine_Manager::Start() {
    linkLine_Boxes.clear();
    if (!LeftContent) return;
    // A child without the component leaves a null entry, which CheckWin skips.
    for (size_t i = 0; i < LeftContent->childCount(); ++i)
        linkLine_Boxes.emplace_back(LeftContent->GetChild(i)->GetComponent<LinkLine_Box>());
}

void LinkLine_Manager::Update() {
    if (engine::Input::GetMouseButtonDown(0)) OnPress(WorldParts::TouchWorldPoint());
    if (engine::Input::GetMouseButton(0)) OnHold(WorldParts::TouchWorldPoint());
    // Release pulls the line back but keeps the selection, so a later press on a right-hand box
    // can still link to it through OnHold.
    if (engine::Input::GetMouseButtonUp(0) && m_CurlinkLine_Box) m_CurlinkLine_Box->DrawLine();
}

void LinkLine_Manager::OnPress(engine::Vector3 point) {
    engine::RaycastHit2D hit = HitAt(point);
    if (!hit) {
        if (m_CurlinkLine_Box) m_CurlinkLine_Box->IsChecked(false);
        m_CurlinkLine_Box = nullptr;
        return;
    }
    auto* box = hit.collider->GetComponent<LinkLine_Box>();
    // A box that cannot start a line leaves the current selection as it is; only a press on
    // nothing clears it.
    if (!box || !box->isCanGeneratingLine || box->isDone || !box->isCanControl) return;
    if (m_CurlinkLine_Box) m_CurlinkLine_Box->IsChecked(false);
    m_CurlinkLine_Box = box;
    box->IsChecked(true);
}

void LinkLine_Manager::OnHold(engine::Vector3 point) {
    LinkLine_Box* selected = m_CurlinkLine_Box.get();
    if (!selected) return;
    selected->DrawLine(point);
    engine::RaycastHit2D hit = HitAt(point);
    if (!hit) return;
    auto* box = hit.collider->GetComponent<LinkLine_Box>();
    if (!box || box->isDone || !box->isCanControl || box == selected) return;
    // This must come before the link: RightLink turns on the same win frame, and hiding it
    // afterwards would lose the mark.
    selected->IsChecked(false);
    if (selected->CheckIsRightLink(box)) {
        m_CurlinkLine_Box = nullptr;
        CheckWin();
    }
}

void LinkLine_Manager::CheckWin() {
    // After a wrong link the selected left box is still not done, so this returns early.
    for (const engine::Ref<LinkLine_Box>& box : linkLine_Boxes) {
        if (box && !box->isDone) return;
    }
    engine::Debug::Log("游戏胜利");
    Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
