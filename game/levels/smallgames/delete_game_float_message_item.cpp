/*
 * Listens for the float event and plays one flight of the text for it, with the payload's callback
 * run from the tween's end.
 */
#include "game/levels/smallgames/delete_game_float_message_item.h"

#include <functional>
#include <string>

#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void DeleteGameFloatMessageItem::Start() {
    if (SelfImg) SelfImg->raycastTarget = false;
    Keep(Velorn::Listen(EventID::OnShowFloatMessage,
                        Velorn::OnEvent(this, &DeleteGameFloatMessageItem::OnShowFloatMessage)));
}

void DeleteGameFloatMessageItem::OnShowFloatMessage(int, const engine::ObjectArray& param) {
    if (SelfImg) SelfImg->raycastTarget = true;
    if (param.size() < 2 || !RootRT) return;
    if (const auto* text = engine::ArgAs<std::string>(param, 0); text && m_Text) m_Text->text = *text;
    // Stays empty when the second argument is no such callback, hence the test before the call.
    std::function<void()> then;
    if (const auto* callback = engine::ArgAs<std::function<void()>>(param, 1)) then = *callback;
    // An earlier flight left the text at EndPos, so each one is put back first.
    RootRT->anchoredPosition(StartPos);
    RootRT->gameObject()->SetActive(true);
    engine::Ref<engine::RectTransform> root = RootRT;
    engine::tween::AnchorPos(RootRT.get(), EndPos, EffectTime)
        ->OnComplete(engine::Delegate<void()>::Guarded(this, [root, then] {
            // Hiding comes before the callback, so a callback that shows the text again is not
            // undone.
            if (root) root->gameObject()->SetActive(false);
            if (then) then();
        }));
}

}  // namespace Halvane::Game
