/*
 * Opening stores the target, offset and mirroring, then places the hand at once; LateUpdate
 * repeats the placing step, which does work only when the target has moved. Between moves the
 * looping tween alone drives the hand.
 */
#include "framework/guide/guide_hand_panel.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"

namespace Velorn {

namespace {
engine::Transform* NodeArg(const engine::ObjectArray& args, size_t index) {
    // The two pointer types are tried in turn because the argument may have been stored as either;
    // GuideHandCommand passes a RectTransform.
    if (const auto* node = engine::ArgAs<engine::RectTransform*>(args, index)) return *node;
    if (const auto* node = engine::ArgAs<engine::Transform*>(args, index)) return *node;
    return nullptr;
}
}  // namespace

engine::Vector3 GuideHandPanel::GetHandPos() const {
    return m_Target ? m_Target->position() : engine::Vector3::zero();
}

void GuideHandPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    if (engine::Button* button = m_Button.get()) button->onClick += Run<>(this, &GuideHandPanel::OnClick);
}

void GuideHandPanel::OnPanelOpen(const engine::ObjectArray& args) {
    engine::Vector3 scale = engine::Vector3::one();
    if (!args.empty()) {
        m_Target = NodeArg(args, 0);
        if (args.size() >= 2) m_OffsetPos = engine::ArgOr<engine::Vector3>(args, 1, engine::Vector3::zero());
        if (args.size() >= 3) {
            try {
                if (GuideParam::StrictBool(args, 2)) scale = {-1, -1, -1};
            } catch (const std::exception& e) {
                Log::e(e);
            }
        }
    } else {
        // Taking its own transform as target is also what lets OnClick report the tap.
        m_Target = transform();
        m_OffsetPos = {0, -150, 0};
    }
    if (engine::RectTransform* hand = m_HandImage.get()) hand->localScale(scale);
    // Forces the first placement of this open, even if the target stands exactly where m_OldPos
    // says.
    m_IsPlaced = false;
    UpdateHandPosition();
}

void GuideHandPanel::UpdateHandPosition() {
    engine::RectTransform* hand = m_HandImage.get();
    if (!m_Target || !hand) return;
    engine::Vector3 position = m_Target->position();
    // Only x and y tell a move: z is the depth of the canvas.
    if (m_IsPlaced && position.x == m_OldPos.x && position.y == m_OldPos.y) return;
    hand->position(position);
    // The world position has to be set first: reading localPosition then gives the target's place
    // in the hand's parent space, where the offset applies. With that place at (0, 0, 0) and the
    // offset (0, -150, 0), the hand rests at y -150 and the default move loops from there to -135.
    engine::Vector3 rest = hand->localPosition() + m_OffsetPos;
    hand->localPosition(rest);
    // The running loop never ends by itself and would keep pulling the hand towards its old place.
    engine::tween::Tweens::Kill(hand);
    // With a zero move the hand simply stays at rest.
    if (!(m_MoveToPos == engine::Vector3::zero()))
        engine::tween::LocalMove(hand, rest + m_MoveToPos, 1.0f)
            ->SetEase(engine::tween::Ease::Linear)
            ->SetLoops(-1, engine::tween::LoopType::Restart);
    m_OldPos = position;
    m_IsPlaced = true;
}

void GuideHandPanel::OnClick() {
    engine::Transform* own = transform();
    // While the hand points at another node, taps on it are ignored.
    if (m_Target && m_Target.get() != own) return;
    EventSystem::S()->Send(EngineEventID::OnWorldHandBeClick, EventSystem::s_EmptyParam());
}

}  // namespace Velorn
