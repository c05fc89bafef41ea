/*
 * Offers ready-made tweens: typing out a text, a bare delay, a result image that grows, holds and
 * shrinks, and a scale pulse. Each returns its tween so the caller can add to it. DoText relies on
 * Utf16Prefixes to turn the tween's unit count into whole characters.
 */
#include "framework/ui/tween/dormant/tween_helper.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"

namespace Velorn {

using namespace engine::tween;

namespace {

constexpr float kSpriteScaleTime = 0.8f;
constexpr float kSpriteHoldTime = 2.0f;

// A text cut after its first n 16-bit units. A character that needs two units shows only once
// both are within the count, so that a cut never splits it.
class Utf16Prefixes {
  public:
    // Records the running unit total after each character. For "a", a two-unit character and "b"
    // the totals are 1, 3, 4, and the length is 4.
    explicit Utf16Prefixes(const std::string& text) : chars_(engine::TextMetrics::Decode(text)) {
        int units = 0;
        for (char32_t c : chars_) {
            units += c > 0xFFFF ? 2 : 1;
            unitsThrough_.push_back(units);
        }
    }
    int length() const { return unitsThrough_.empty() ? 0 : unitsThrough_.back(); }
    // How many characters fit in n units.
    size_t CharactersWithin(int n) const {
        // The totals strictly increase, so a binary search works. With totals 1, 3, 4, a count of
        // 2 gives one character and a count of 3 gives two.
        return static_cast<size_t>(std::upper_bound(unitsThrough_.begin(), unitsThrough_.end(), n) -
                                   unitsThrough_.begin());
    }
    std::string Cut(size_t characters) const {
        return engine::TextMetrics::Encode(std::u32string_view(chars_).substr(0, characters));
    }

  private:
    std::u32string chars_;
    std::vector<int> unitsThrough_;
};

}  // namespace

// `speed` is the time per 16-bit unit, so a larger value types more slowly: 20 units at 0.05 last
// 1. An empty `context` returns null and leaves the label's old text in place.
TweenerPtr TweenHelper::DoText(engine::Text* label, const std::string& context, float speed) {
    if (!label || context.empty()) return nullptr;
    label->text.clear();
    auto prefixes = std::make_shared<const Utf16Prefixes>(context);
    // The label is written only when another character shows, not on every step.
    auto shown = std::make_shared<size_t>(0);
    int length = prefixes->length();
    return Value([] { return 0; },
                 [label, prefixes, shown](int n) {
                     size_t count = prefixes->CharactersWithin(n);
                     if (count == *shown) return;
                     *shown = count;
                     label->text = prefixes->Cut(count);
                 },
                 length, static_cast<float>(length) * speed, label);
}

// The value goes from 0 to 1 with a setter that does nothing; only the elapsed time matters, for
// instance to a completion callback.
TweenerPtr TweenHelper::DoDelay(float duration) {
    return Value([] { return 0; }, [](int) {}, 1, duration);
}

// The returned tween covers only the growth, from the node's current scale to 1. The shrink is
// created when it completes, so the callback comes after 0.8 + 2.0 + 0.8 = 3.6, with `bWin` passed
// through. A null image returns null without calling the callback.
TweenerPtr TweenHelper::DoSpriteScale(engine::Image* image, Run<bool> callback, bool bWin) {
    if (!image) return nullptr;
    engine::Transform* node = image->transform();
    TweenerPtr grow = Scale(node, 1.0f, kSpriteScaleTime);
    grow->OnComplete([node, callback, bWin] {
        Scale(node, 0.0f, kSpriteScaleTime)->SetDelay(kSpriteHoldTime)->OnComplete([callback, bWin] {
            if (callback) callback(bWin);
        });
    });
    return grow;
}

SequencePtr TweenHelper::DoScale(engine::Transform* node, float dstValue, float duration, int loop) {
    if (!node) throw engine::NullReferenceException();
    // Saved before anything moves, so each loop ends at the scale it began with. A `duration` of
    // 0.4 gives 0.2 to `dstValue` and 0.2 back.
    engine::Vector3 original = node->localScale();
    SequencePtr seq = NewSequence();
    seq->Append(Scale(node, dstValue, duration / 2)->SetEase(Ease::InSine))
        ->Append(Scale(node, original, duration / 2)->SetEase(Ease::OutSine))
        ->SetLoops(loop)
        ->SetTarget(node);
    return seq;
}

}  // namespace Velorn
