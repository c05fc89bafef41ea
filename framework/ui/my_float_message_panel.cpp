/*
 * Builds one reusable animation and replays it for each message. Prepare runs from the panel's
 * initialisation or from the first message, whichever comes first, and PlayFloatMessage then
 * resets the object, sets its text and restarts the sequence.
 */
#include "framework/ui/my_float_message_panel.h"

#include "engine/tween/shortcuts.h"
#include "framework/core/singletons/singleton.h"

void MyFloatMessagePanel::Prepare() {
    // The sequence doubles as the mark that preparation is done.
    if (m_Sequence) return;
    namespace tw = engine::tween;
    engine::GameObject* prefab = m_Prefab.get();
    if (prefab) {
        m_ValueText = prefab->GetComponentInChildren<engine::Text>(true);
        m_CanvasGroup = prefab->GetComponent<engine::CanvasGroup>();
    }
    if (engine::Text* text = m_ValueText.get()) m_InitColor = text->color;
    InitFloatMessage();
    m_Sequence = tw::NewSequence();
    if (prefab) {
        m_Sequence->Append(
            tw::LocalMove(prefab->transform(), m_EndPos, m_AnimTime)->SetEase(tw::Ease::Linear));
        m_Sequence->SetTarget(prefab);
    }
    // Appended steps run one after the other, so the fade starts when the move ends: with
    // m_AnimTime 1 the whole animation lasts 2 seconds.
    if (engine::CanvasGroup* group = m_CanvasGroup.get())
        m_Sequence->Append(tw::Fade(group, 0.0f, m_AnimTime)->SetEase(tw::Ease::Linear));
    // A sequence that killed itself on completion could not be restarted for the next message.
    m_Sequence->SetAutoKill(false);
    m_Sequence->Pause();
}

void MyFloatMessagePanel::InitFloatMessage() {
    if (engine::GameObject* prefab = m_Prefab.get()) prefab->SetActive(false);
    if (engine::Text* text = m_ValueText.get()) text->color = m_InitColor;
}

void MyFloatMessagePanel::ShowMsg(const std::optional<std::string>& msg) {
    if (msg) PlayFloatMessage(*msg);
}

void MyFloatMessagePanel::PlayFloatMessage(const std::string& msg) {
    if (Velorn::MonoSingleton::isApplicationQuit()) return;
    Prepare();
    InitFloatMessage();
    engine::GameObject* prefab = m_Prefab.get();
    if (!prefab) return;
    prefab->SetActive(true);
    if (engine::Text* text = m_ValueText.get()) text->text = msg;
    // Restarting rewinds position and alpha, so a message arriving in mid-animation starts over
    // fully visible.
    m_Sequence->Restart();
}
