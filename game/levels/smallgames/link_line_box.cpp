/*
 * Holds one box's link state and shows it through two frames and a two-point line.
 * CheckIsRightLink picks the outcome and applies it to both boxes, through RightLink or WronGLink.
 * A right link sets isDone, which stays set until Init runs again; a wrong one clears isCanControl
 * until a timed callback restores it. LinkLine_Manager reads both flags before it selects or links
 * a box.
 */
#include "game/levels/smallgames/link_line_box.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void LinkLine_Box::Init() {
    isDone = false;
    isCanControl = true;
    if (m_LineRenderer) {
        // Both points start on the box, so the line has no length and point 1 exists for the
        // DrawLine overloads to move.
        engine::Vector3 at = transform()->position();
        m_LineRenderer->SetPositions({at, at});
    }
    if (m_WinFrame) m_WinFrame->SetActive(false);
    if (m_WrongFrame) m_WrongFrame->SetActive(false);
}

void LinkLine_Box::DrawLine(engine::Vector3 p) {
    if (m_LineRenderer) m_LineRenderer->SetPosition(1, {p.x, p.y, 1});
}

void LinkLine_Box::DrawLine() {
    if (!m_LineRenderer) return;
    m_LineRenderer->SetPosition(1, transform()->position() + engine::Vector3{0, 0, 1});
    UseMaterial(0);
}

void LinkLine_Box::UseMaterial(size_t index) {
    if (m_LineRenderer && index < materials.size()) m_LineRenderer->material = materials[index];
}

void LinkLine_Box::GuideTrigger() {
    if (!guideName.empty())
        Velorn::EventSystem::S()->Send(EventID::NextHandGuide, engine::ObjectArray{guideName});
}

void LinkLine_Box::IsChecked(bool checked) {
    if (m_WinFrame) m_WinFrame->SetActive(checked);
}

bool LinkLine_Box::CheckIsRightLink(LinkLine_Box* other) {
    // These cases return before either box is changed.
    if (!other || !WifeBox || other == this || isDone) return false;
    if (other == WifeBox.get()) {
        other->RightLink();
        RightLink();
    } else {
        other->WronGLink();
        WronGLink();
    }
    // After a wrong link the line stays stretched to the other box until the callback in WronGLink
    // calls DrawLine().
    DrawLine(other->transform()->position());
    return true;
}

void LinkLine_Box::RightLink() {
    isDone = true;
    if (m_WinFrame) m_WinFrame->SetActive(true);
    UseMaterial(1);
    GuideTrigger();
}

void LinkLine_Box::WronGLink() {
    if (m_WrongFrame) m_WrongFrame->SetActive(true);
    UseMaterial(2);
    isCanControl = false;
    auto sequence = engine::tween::NewSequence();
    sequence->InsertCallback(kWrongCoolDownSeconds, engine::Delegate<void()>::Guarded(this, [this] {
                                 if (m_WrongFrame) m_WrongFrame->SetActive(false);
                                 isCanControl = true;
                                 DrawLine();
                             }));
}

}  // namespace Halvane::Game
