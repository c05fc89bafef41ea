/*
 * Plays a dialogue page by page. Opening fades in the character and then the bubble, and the
 * sequence ends in TypePage. From there the cycle is TypePage, OnPageTyped, a short wait,
 * AllowContinue and a tap, which either types the next page or closes the panel and calls the end
 * callback. Two flags guard the tap: one says the page is typed, the other that the wait is over.
 */
#include "game/guide/dormant/my_guide_tips_panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "framework/ui/tween/dormant/tween_helper.h"

namespace Halvane::Game {

namespace {
constexpr float kFadeTime = 0.2f;
constexpr float kBetweenFades = 0.3f;
constexpr float kSecondsPerCharacter = 0.03f;
// How long a typed page stands before a tap may turn it.
constexpr float kReadTime = 0.5f;
constexpr float kNudgeTime = 0.5f;
// A world-space offset, added to the icon's world position.
const engine::Vector3 kNudge{0.1f, 0, 0};

void ShowNext(const engine::Ref<engine::Image>& next, bool on) {
    if (engine::Image* image = next.get()) image->gameObject()->SetActive(on);
}
}  // namespace

void MyGuideTipsPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* button = m_ContinueBtn.get())
        button->onClick += Velorn::Run<>(this, &MyGuideTipsPanel::OnContinueClick);
}

void MyGuideTipsPanel::BeforDestroy() {
    if (engine::Button* button = m_ContinueBtn.get()) button->onClick.Clear();
    AbstractPanel::BeforDestroy();
}

void MyGuideTipsPanel::OnPanelOpen(const engine::ObjectArray& args) {
    // Without a page list the pages from the previous opening stay, whereas the callback below
    // falls back to an empty one.
    if (const auto* pages = engine::ArgAs<std::vector<std::string>>(args, 0)) m_StringArray = *pages;
    m_EndCallBack = engine::ArgOr<Velorn::Run<>>(args, 1, Velorn::Run<>());
    if (const auto* offset = engine::ArgAs<engine::Vector3>(args, 2)) {
        m_Offset = *offset;
        if (engine::RectTransform* root = m_Root.get()) root->localPosition(m_Offset);
    }
    m_TextIndex = 0;
    ShowNext(m_NextImg, false);
    engine::Image* man = m_GuideManImg.get();
    engine::Image* bubble = m_GuideTextBgImg.get();
    // Both start fully clear so that the fades below have something to bring in.
    for (engine::Image* image : {man, bubble})
        if (image) image->color = engine::Color{1, 1, 1, 0};
    if (engine::Text* text = m_GuideTips.get()) text->text.clear();
    // A sequence left from an earlier opening would otherwise still run its own TypePage.
    if (m_ShowAnimeSequence) m_ShowAnimeSequence->Kill();
    m_ShowAnimeSequence = engine::tween::NewSequence();
    m_ShowAnimeSequence->SetTarget(gameObject());
    if (man) m_ShowAnimeSequence->Append(m_FirstImgTween = engine::tween::Fade(man, 1, kFadeTime));
    m_ShowAnimeSequence->AppendInterval(kBetweenFades);
    if (bubble) m_ShowAnimeSequence->Append(m_SecondImgTween = engine::tween::Fade(bubble, 1, kFadeTime));
    // With both images present, typing starts after 0.2 + 0.3 + 0.2 = 0.7 seconds.
    m_ShowAnimeSequence->AppendCallback(engine::tween::TweenCallback(this, &MyGuideTipsPanel::TypePage));
}

void MyGuideTipsPanel::TypePage() {
    engine::Text* text = m_GuideTips.get();
    if (text) text->text.clear();
    m_IsTypewriting = true;
    m_IsEndTypeWriting = false;
    // Stops the previous page's typing, which could otherwise still write into the label.
    if (m_TextTween) m_TextTween->Kill();
    m_TextTween = nullptr;
    ShowNext(m_NextImg, false);
    // An index past the end gives an empty page, so opening with no pages still reaches the point
    // where a tap closes the panel.
    const std::string page = m_TextIndex < static_cast<int>(m_StringArray.size())
                                 ? m_StringArray[static_cast<size_t>(m_TextIndex)]
                                 : "";
    engine::tween::TweenerPtr typing = Velorn::TweenHelper::DoText(text, page, kSecondsPerCharacter);
    // An empty page (or no label) has nothing to type: it is typed at once.
    if (!typing) return OnPageTyped();
    typing->SetTarget(gameObject());
    m_TextTween = typing->SetEase(engine::tween::Ease::Linear)
                      ->OnComplete(engine::tween::TweenCallback(this, &MyGuideTipsPanel::OnPageTyped));
}

void MyGuideTipsPanel::OnPageTyped() {
    m_IsTypewriting = false;
    m_IsEndTypeWriting = true;
    Velorn::TweenHelper::DoDelay(kReadTime)
        ->SetUpdate(true)
        ->SetTarget(gameObject())
        ->OnComplete(engine::tween::TweenCallback(this, &MyGuideTipsPanel::AllowContinue));
}

void MyGuideTipsPanel::AllowContinue() {
    m_IsCanContinueNext = true;
    ShowNext(m_NextImg, true);
    engine::Image* next = m_NextImg.get();
    // The nudge is created once and kept for later pages; starting another from the icon's
    // current, already shifted position would make it drift.
    if (m_NextTween || !next) return;
    engine::Transform* node = next->transform();
    m_NextTween = engine::tween::Move(node, node->position() + kNudge, kNudgeTime)
                      ->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void MyGuideTipsPanel::OnContinueClick() {
    // During the half second after typing the first flag is set but the second is not, so a tap
    // then is ignored.
    if (!m_IsEndTypeWriting || !m_IsCanContinueNext) return;
    // Withdrawn at once, so a quick second tap cannot skip a page; AllowContinue grants it again.
    m_IsCanContinueNext = false;
    ++m_TextIndex;
    // With two pages, the first tap makes the index 1 and types page two; the second makes it 2
    // and falls through to the close.
    if (m_TextIndex < static_cast<int>(m_StringArray.size())) return TypePage();
    // Copied to a local first, so the call after closing does not depend on the panel's own
    // member.
    Velorn::Run<> callback = m_EndCallBack;
    CloseSelfPanel();
    if (callback) callback();
}

void MyGuideTipsPanel::CompleteTextImmediately() {
    // Does nothing while the images are still fading in, since only TypePage sets this flag.
    if (!m_IsTypewriting) return;
    if (m_TextTween) m_TextTween->Complete();
    for (engine::Image* image : {m_GuideManImg.get(), m_GuideTextBgImg.get()})
        if (image) image->color = engine::Color::white();
    m_IsTypewriting = false;
}

}  // namespace Halvane::Game
