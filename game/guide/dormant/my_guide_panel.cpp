/*
 * Each opening reads the arguments, puts the pointers back at their rest positions, aims the cover
 * and then starts the one pointer loop its method calls for. The loops are not held in members:
 * they are found again by the node they move, which is how both a reopening and the close stop
 * them.
 */
#include "game/guide/dormant/my_guide_panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

namespace {
// Time for one way; a yoyo loop takes 1.4 seconds there and back.
constexpr float kPointTime = 0.7f;
constexpr float kSlideTime = 1.5f;

engine::RectTransform* NodeArg(const engine::ObjectArray& args, size_t index) {
    const auto* node = engine::ArgAs<engine::RectTransform*>(args, index);
    return node ? *node : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& group, bool on) {
    if (engine::GameObject* go = group.get()) go->SetActive(on);
}

// Moves `mover` from where it is to `to`'s world position, again and again.
void Loop(engine::RectTransform* mover, engine::RectTransform* to, float duration,
          engine::tween::LoopType type) {
    // The end position is read once, here, so both nodes must be in place before the call; a later
    // move of `to` is not followed.
    if (!mover || !to) return;
    engine::tween::Move(mover, to->position(), duration)->SetLoops(-1, type);
}
}  // namespace

void MyGuidePanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    // Remembers the template's rest positions, since the loops leave the nodes wherever they were
    // stopped.
    if (engine::RectTransform* hand = m_Hand.get()) m_StarHand = hand->localPosition();
    if (engine::RectTransform* arrow = m_DownArrow.get()) m_StarArrow = arrow->localPosition();
}

void MyGuidePanel::OnPanelOpen(const engine::ObjectArray& args) {
    m_TargetRect = NodeArg(args, 0);
    m_GuidestepId = engine::ArgOr<int>(args, 1, -1);
    // The method may come as the enum or as an int: an int 2 gives Method3, and a missing argument
    // gives Method1.
    m_GuestMethod = engine::ArgOr<GuideMethod>(
        args, 2,
        static_cast<GuideMethod>(engine::ArgOr<int>(args, 2, static_cast<int>(GuideMethod::Method1))));
    if (args.size() == 5) {
        m_Method2Start = NodeArg(args, 3);
        m_Method2End = NodeArg(args, 4);
    }
    // Has to come before the positions are restored, or a loop left running would move the nodes
    // off again.
    StopHandTweens();
    if (engine::RectTransform* hand = m_Hand.get()) hand->localPosition(m_StarHand);
    if (engine::RectTransform* arrow = m_DownArrow.get()) arrow->localPosition(m_StarArrow);
    if (CircleShaderControl* circle = m_CircleShaderControl.get()) {
        if (m_GuestMethod == GuideMethod::NoBlack)
            circle->InitAsNoBlack(m_TargetRect.get());
        else
            circle->Init(m_TargetRect.get());
    }
    if (engine::Image* tips = m_GuideTipsImg.get())
        tips->gameObject()->SetActive(m_GuestMethod != GuideMethod::NoMessage);
    ShowMethodGroup();
    // Sent last, so listeners find the panel already set up for this step.
    Velorn::EventSystem::S()->Send(static_cast<int>(EventID::OnGuidePanelOpen),
                                   engine::ObjectArray{m_GuidestepId});
}

void MyGuidePanel::ShowMethodGroup() {
    Show(m_GuideMethod1, false);
    Show(m_GuideMethod2, false);
    Show(m_GuideMethod3, false);
    engine::RectTransform* target = m_TargetRect.get();
    switch (m_GuestMethod) {
        case GuideMethod::Method1:
        // Differs from Method1 only in the tips bubble, which OnPanelOpen has hidden.
        case GuideMethod::NoMessage:
            Show(m_GuideMethod1, true);
            // Placed before Loop runs, because this also moves GuideMove, whose world position
            // Loop reads.
            if (engine::RectTransform* bg = m_GuideHandBg.get(); bg && target)
                bg->position(target->position());
            Loop(m_Hand.get(), m_GuideMove.get(), kPointTime, engine::tween::LoopType::Yoyo);
            break;
        case GuideMethod::Method2:
            Show(m_GuideMethod2, true);
            if (engine::RectTransform* hand = m_Hand2.get(); hand && m_Method2Start)
                hand->position(m_Method2Start->position());
            // Restart jumps back to the start on each round, so the hand always slides in one
            // direction.
            Loop(m_Hand2.get(), m_Method2End.get(), kSlideTime, engine::tween::LoopType::Restart);
            break;
        case GuideMethod::Method3:
            Show(m_GuideMethod3, true);
            if (engine::GameObject* group = m_GuideMethod3.get(); group && target)
                group->transform()->position(target->position());
            Loop(m_DownArrow.get(), m_GuideMove3.get(), kPointTime, engine::tween::LoopType::Yoyo);
            break;
        // No pointer at all: the three groups were hidden above.
        case GuideMethod::NoBlack:
            break;
    }
}

void MyGuidePanel::LocateMyGuideTips(const std::string& GuideTips, engine::Vector3 position) {
    if (engine::Image* tips = m_GuideTipsImg.get()) {
        // Shows the bubble even when the method had hidden it.
        tips->gameObject()->SetActive(true);
        tips->rectTransform()->localPosition(position);
    }
    if (engine::Text* text = m_GuideTipsText.get()) text->text = GuideTips;
}

void MyGuidePanel::OnClose() {
    if (CircleShaderControl* circle = m_CircleShaderControl.get()) circle->EndGuide();
    StopHandTweens();
    AbstractPanel::OnClose();
}

void MyGuidePanel::StopHandTweens() {
    // The loops have no end of their own, so each node's tweens must be killed here.
    for (engine::RectTransform* node : {m_Hand.get(), m_Hand2.get(), m_DownArrow.get()})
        if (node) engine::tween::Tweens::Kill(node);
}

}  // namespace Halvane::Game
