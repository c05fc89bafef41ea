// The panel manager's number-rolling effect.
#include <algorithm>
#include <string>

#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/text.h"
#include "framework/core/extensions/helper.h"
#include "framework/ui/ui_mgr.h"

namespace Velorn {

namespace {
// Ten waits of 0.05 seconds cap the roll at about half a second, however large the gap.
constexpr int kMaxRollSteps = 10;
constexpr float kRollStepSeconds = 0.05f;

engine::Routine RollNumber(engine::Ref<engine::Text> label, int start, int count) {
    const int steps = std::min(count - start, kMaxRollSteps);
    // Whole-number division: 0 to 25 gives 10 steps of 2, reaching 20 before the final write sets
    // 25. A count below start makes steps negative, so delta stays 0 and the loop is skipped.
    const int delta = steps > 0 ? (count - start) / steps : 0;
    int shown = start;
    for (int i = 0; i < steps; ++i) {
        co_await engine::WaitForSeconds{kRollStepSeconds};
        // The label may be destroyed during the wait, which ends the roll.
        if (!label) co_return;
        shown += delta;
        label->text = std::to_string(shown);
    }
    if (label) label->text = std::to_string(count);
}
}  // namespace

void UIMgr::RefreshTextAndImage(engine::GameObject* node, engine::Text* label, int count) {
    if (!label) return;
    // The roll starts from the number on display, so text that does not parse throws before
    // anything moves.
    std::optional<int64_t> parsed = Helper::TryParseInt64(label->text);
    if (!parsed) throw engine::FormatException();
    const int start = static_cast<int>(*parsed);
    if (start == count) return;
    if (node) {
        engine::Transform* t = node->transform();
        engine::tween::NewSequence()
            ->Append(engine::tween::LocalMoveY(t, 15.0f, 0.1f))
            ->Append(engine::tween::LocalMoveY(t, 0.0f, 0.1f))
            ->SetLoops(4);
    }
    StartCoroutine(RollNumber(engine::Ref<engine::Text>(label), start, count));
}

}  // namespace Velorn
