/*
 * Plays a grow-and-fade animation each time the RestartLoveBall event arrives, keeping the running
 * sequence in m_Showing so that the next event can stop it.
 */
#include "game/levels/smallgames/love_ball_failur_text.h"

#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void LoveBall_FailurText::Start() {
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (m_CanvasGroup) m_CanvasGroup->alpha = 0;
    Keep(Velorn::Listen(EventID::RestartLoveBall, Velorn::OnEvent(this, &LoveBall_FailurText::Restart)));
}

void LoveBall_FailurText::Restart(int, const engine::ObjectArray&) {
    // Two animations at once would fight over the scale and the alpha.
    if (m_Showing) m_Showing->Kill();
    // An earlier run may have left the alpha anywhere down to 0, so it is restored before growing.
    if (m_CanvasGroup) m_CanvasGroup->alpha = 1;
    transform()->localScale({0, 0, 0});
    m_Showing = engine::tween::NewSequence();
    m_Showing->Append(
        engine::tween::Scale(transform(), 1, kGrowSeconds)->SetEase(engine::tween::Ease::OutBack));
    // The fade follows the growth, ending 2.5 s after the reset; without a canvas group the text
    // stays visible.
    if (m_CanvasGroup)
        m_Showing->Append(
            engine::tween::Fade(m_CanvasGroup.get(), 0, kFadeSeconds)->SetEase(engine::tween::Ease::InQuad));
    m_Showing->SetTarget(this);
}

}  // namespace Halvane::Game
