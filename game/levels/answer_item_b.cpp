/*
 * Adds a vote share to the answer button. A tap sets isChecked before the base class reports it,
 * and ShowPercentage later uses that mark to choose which frame, share text and bar to show. It
 * hides the button, plays one sequence and ends by destroying the item's own object, so an item
 * can show its share only once.
 */
#include "game/levels/answer_item_b.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_helper.h"

namespace Halvane::Game {

namespace {

using Axis = engine::RectTransform::Axis;

constexpr float kBarSeconds = 0.4f;
constexpr float kShownSeconds = 1.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kTextInset = 180;
constexpr float kTextRestX = 20;
constexpr float kMarkerGap = 50;
constexpr float kMarkerMostX = 550;

// Null for an index past the end as well as for an unset entry, so a template with fewer images or
// texts needs just the usual null check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

float ParentWidth(const engine::Component* c) {
    engine::GameObject* parent = c->gameObject()->parent();
    engine::RectTransform* rect = parent ? engine::AsRectTransform(parent) : nullptr;
    return rect ? rect->rect().width : 0;
}

void SetFill(engine::Image* image, float amount) {
    if (image) image->fillAmount(amount);
}

// Centred in its parent: the text's left edge sits half the room it leaves from the parent's left.
void ShowCentred(engine::Text* text, const std::string& talk) {
    if (!text) return;
    text->text = talk;
    engine::RectTransform* rect = text->rectTransform();
    // The rect's width caps the text's: in a parent of 600 with a rect of 400, a text of 200
    // starts at x 200, and one of 500 counts as 400 and starts at 100.
    const float width = std::min(rect->rect().width, text->preferredWidth());
    rect->anchoredPosition({(ParentWidth(text) - width) * 0.5f, 0});
}

}  // namespace

void AnswerItemB::Init(const LevelRow& row) {
    AnswerItem::Init(row);
    // Clears the mark of an earlier tap, so that a reused item does not count as picked.
    isChecked = false;
    const std::string talk = row ? std::string(row->talk()) : std::string();
    for (const engine::Ref<engine::Text>& text : m_Texts)
        ShowCentred(text.get(), talk);
    ShowCentred(m_Text.get(), talk);
    Velorn::UIHelper::SetShown(At(percentageImages, 0), false);
    Velorn::UIHelper::SetShown(At(percentageImages, 2), false);
}

void AnswerItemB::OnBtnClickMethod() {
    // Set before the base call sends its event, so that a listener that shows the shares during
    // the send already finds this item marked.
    isChecked = true;
    AnswerItem::OnBtnClickMethod();
}

void AnswerItemB::ShowPercentage(int percentage) {
    Velorn::UIHelper::SetShown(m_Btn.get(), false);
    // Sized to the parent less the inset: a parent of 600 leaves the text 420.
    for (const engine::Ref<engine::Text>& text : m_Texts)
        if (text)
            text->rectTransform()->SetSizeWithCurrentAnchors(Axis::Horizontal,
                                                             ParentWidth(text.get()) - kTextInset);
    const std::string share = std::to_string(percentage) + "%";
    // The float divisor keeps the fraction: 45 gives 0.45, where whole-number division would give
    // 0.
    const float fill = percentage / 100.0f;
    // The picked answer fills bar 0 (fill image 1); the other answers fill bar 2 (fill image 3).
    const size_t frame = isChecked ? 0 : 2;
    const size_t text = isChecked ? 0 : 1;
    Velorn::UIHelper::SetShown(At(percentageImages, frame), true);
    SetFill(At(percentageImages, isChecked ? 0 : 3), 0);
    if (engine::Text* label = At(percentageTexts, text)) label->text = share;
    if (isChecked) {
        engine::Image* marker = At(percentageImages, 4);
        engine::Text* picked = At(m_Texts, 0);
        if (marker && picked && m_Text) {
            // The marker follows the end of the text up to a limit: a preferred width of 300 in
            // both texts puts it at 350, one of 520 holds it at 550.
            const float x = picked->preferredWidth() + kMarkerGap < kMarkerMostX
                                ? m_Text->preferredWidth() + kMarkerGap
                                : kMarkerMostX;
            engine::RectTransform* rect = marker->rectTransform();
            rect->anchoredPosition({x, rect->anchoredPosition().y});
        }
    }
    // The bar fills while the text slides, then come the pause and the fade: 0.4, 1.2 and 0.2
    // seconds, 1.8 in all.
    engine::tween::SequencePtr sequence = engine::tween::NewSequence();
    if (engine::Image* bar = At(percentageImages, frame + 1))
        sequence->Append(
            engine::tween::FillAmount(bar, fill, kBarSeconds)->SetEase(engine::tween::Ease::OutCubic));
    if (engine::Text* moving = At(m_Texts, text))
        sequence->Join(engine::tween::AnchorPosX(moving->rectTransform(), kTextRestX, kBarSeconds)
                           ->SetEase(engine::tween::Ease::OutCubic));
    sequence->AppendInterval(kShownSeconds);
    if (auto* group = GetComponent<engine::CanvasGroup>())
        sequence->Append(engine::tween::Fade(group, 0, kFadeSeconds)->SetEase(engine::tween::Ease::OutCubic));
    // Appended last and outside the check for a canvas group, so an item without one is still
    // destroyed, only without fading first.
    sequence->AppendCallback(engine::Delegate<void()>(this, &AnswerItemB::DestroySelf));
}

void AnswerItemB::DestroySelf() {
    engine::Object::Destroy(gameObject());
}

}  // namespace Halvane::Game
