/*
 * Runs a one-time hint: a hand swings towards a target beside a localised text until the given
 * button is clicked. StartGuide reads the stored flag, and only an unfinished hint switches the
 * object on and subscribes StopGuide to the button. StopGuide stores the flag for good, while
 * HideGuide leaves it unset and clears IsInit so that the hint can start again.
 */
#include "game/guide/dormant/optional_guide.h"

#include "engine/core/game_object.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/run.h"
#include "framework/core/format/string_format.h"
#include "framework/tables/td_language_table.h"

namespace Halvane::Game {

namespace {
constexpr float kPointTime = 0.7f;
constexpr int kDone = 1;
}  // namespace

bool OptionalGuide::StartGuide(const std::string& Guidestring, engine::Button* button) {
    if (IsGuideOver || IsInit) return false;
    IsInit = true;
    m_GuideStr = Guidestring;
    // The flag is kept per text key: "Tip" is stored under "OptionalGuideTip".
    m_GuideferbsString = Velorn::Format("OptionalGuide{0}", Guidestring);
    IsGuideOver = engine::PlayerPrefs::GetInt(m_GuideferbsString) == kDone;
    engine::Image* hand = m_GuideHand.get();
    // Taken before the tween moves the hand, because HideGuide puts the hand back here.
    if (hand) StartVector3 = hand->transform()->position();
    if (IsGuideOver) return false;
    gameObject()->SetActive(true);
    if (hand && m_GuideTarget)
        m_Tweener = engine::tween::Move(hand->transform(), m_GuideTarget->position(), kPointTime)
                        ->SetLoops(-1, engine::tween::LoopType::Yoyo);
    if (engine::Text* text = m_GuideText.get()) text->text = Velorn::TDLanguageTable::Get(Guidestring);
    m_TargetBtn = button;
    if (button) button->onClick += Velorn::Run<>(this, &OptionalGuide::StopGuide);
    return true;
}

void OptionalGuide::StopGuide() {
    StopTween();
    engine::PlayerPrefs::SetInt(m_GuideferbsString, kDone);
    gameObject()->SetActive(false);
    StopListening();
}

void OptionalGuide::HideGuide() {
    // An inactive hint is left alone, so a call after StopGuide does not clear IsInit and make
    // IsNeedGuide true again.
    if (!gameObject()->activeSelf()) return;
    StopTween();
    if (engine::Image* hand = m_GuideHand.get()) hand->transform()->position(StartVector3);
    gameObject()->SetActive(false);
    StopListening();
    IsInit = false;
}

void OptionalGuide::OnDestroy() {
    StopTween();
    StopListening();
}

void OptionalGuide::StopTween() {
    if (m_Tweener) m_Tweener->Kill();
    m_Tweener = nullptr;
}

void OptionalGuide::StopListening() {
    // Built from the same object and method as the handler StartGuide added, which is what lets
    // the removal match it.
    if (engine::Button* button = m_TargetBtn.get())
        button->onClick -= Velorn::Run<>(this, &OptionalGuide::StopGuide);
}

}  // namespace Halvane::Game
