/*
 * Waits for a click on the button its finder leads to; a click, a finish and destruction all
 * unsubscribe through the same Forget.
 */
#include "framework/guide/button_command.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

void ButtonCommand::SetParam(const engine::ObjectArray& pv) {
    m_Finder = GuideParam::Finder(pv, 0);
}

void ButtonCommand::OnStart() {
    engine::RectTransform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    engine::Button* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
    // Without a finder, node or button no listener is added, and Forget later has nothing to
    // remove.
    if (!button) return;
    m_TargetButton = button;
    m_Listener = button->onClick += engine::Event<void()>::Handler(this, &ButtonCommand::OnClick);
}

void ButtonCommand::OnClick() {
    // Unsubscribes first, because FinishStep can finish this command and destroy it.
    Forget();
    FinishStep();
}

void ButtonCommand::Forget() {
    if (engine::Button* button = m_TargetButton.get()) button->onClick -= m_Listener;
    m_TargetButton = nullptr;
    m_Listener = nullptr;
}

}  // namespace Velorn
