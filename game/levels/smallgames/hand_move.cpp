/*
 * Runs a hint as a repeating pass: a routine builds a tween sequence for the path, waits for the
 * time that pass adds up to, and starts over. Start collects the path and decides from the stored
 * preference whether the loop runs at all. A touch or a matching event leads to EndHint, which
 * stops the loop, stores the completion and reveals the next hand. The loop handle doubles as the
 * "is showing" state, so clearing it in StopLoop is what keeps a hint from ending twice.
 */
#include "game/levels/smallgames/hand_move.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_connection.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

namespace {
// This text begins the stored keys: changing it would make hints that were already completed show
// again.
constexpr const char* kPrefPrefix = "GuideAnimatioLevel";
constexpr const char* kTapAnimation = "animation";
constexpr float kPassPause = 1;
}  // namespace

engine::Transform* HandMove::Hand() const {
    return transform();
}

// The look is chosen before the path is checked, so it is set even when an empty path ends Start
// early. In that case no loop runs and no event is listened for.
void HandMove::Start() {
    if (engine::SkeletonGraphic* skeleton = m_SkeletonHand.get()) skeleton->gameObject()->SetActive(false);
    if (m_HnadImg == HnadImg::Wipe) {
        if (engine::Image* image = m_HandImg.get(); image && !m_HandImgs.empty())
            image->sprite = m_HandImgs.front();
    } else {
        if (engine::SkeletonGraphic* skeleton = m_SkeletonHand.get()) skeleton->gameObject()->SetActive(true);
        if (engine::Image* image = m_HandImg.get()) image->gameObject()->SetActive(false);
    }
    m_HandMovePathList.clear();
    if (engine::Transform* path = movePos.get()) {
        for (int i = 0; i < path->childCount(); ++i) {
            engine::Transform* point = path->GetChild(i);
            m_HandMovePathList.push_back(point);
            // The points only mark positions, which can still be read while their objects are
            // inactive.
            point->gameObject()->SetActive(false);
        }
    }
    // A path needs a point to start from: without one the hint has nowhere to show.
    if (m_HandMovePathList.empty()) return;
    if (isLine) {
        m_LineRender = gameObject()->GetComponent<engine::LineRenderer>();
        if (engine::LineRenderer* line = m_LineRender.get()) {
            line->enabled(true);
            line->positionCount(2);
            line->SetPosition(0, m_HandMovePathList.front()->position());
        }
    }
    m_GuideAnimatioName = kPrefPrefix + GuideName;
    if (!engine::PlayerPrefs::HasKey(m_GuideAnimatioName))
        engine::PlayerPrefs::SetInt(m_GuideAnimatioName, 1);
    // A stored 0 means completed, and other values let the hint run. A name seen for the first
    // time has just been stored as 1, so it shows.
    if (engine::PlayerPrefs::GetInt(m_GuideAnimatioName, -1) != 0) {
        m_Loop = StartCoroutine(ShowHandMoveTutorial());
    } else {
        gameObject()->SetActive(false);
    }
    Hand()->position(m_HandMovePathList.front()->position());
    if (isNextWithDone)
        Keep(Velorn::Listen(EventID::NextHandGuide, Velorn::OnEvent(this, &HandMove::OnNextHandGuide)));
}

engine::Routine HandMove::ShowHandMoveTutorial() {
    while (true) {
        // MoveToPos only adds to the total, so without this reset each pause would also include
        // the passes before it.
        m_TotalMoveTime = 0;
        MoveToPos(m_HandMoveSpeed, m_HandMovePathList);
        if (engine::LineRenderer* line = isLine ? m_LineRender.get() : nullptr) {
            // Drops the corners drawn in the last pass: point 0 stays at the path's start and
            // point 1 follows the hand in Update.
            line->positionCount(2);
            line->SetPosition(0, m_HandMovePathList.front()->position());
        }
        co_await engine::WaitForSeconds{m_TotalMoveTime + kPassPause};
    }
}

void HandMove::PlayTap() {
    engine::SkeletonGraphic* skeleton = m_SkeletonHand.get();
    if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, kTapAnimation, false);
}

void HandMove::MoveToPos(float speed, const std::vector<engine::Ref<engine::Transform>>& pos) {
    // The previous pass must be stopped first, or two sequences could move the same hand.
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = engine::tween::NewSequence();
    if (isReClick) PlayTap();
    if (pos.empty() || !pos.front()) return;
    engine::Transform* hand = Hand();
    hand->position(pos.front()->position());
    if (isFlash) {
        PlayTap();
        // In this mode the hand jumps instead of gliding, and speed means points per second. With
        // speed 10 and four points, the jumps come at 0.1, 0.2 and 0.3 s and the total grows by
        // 0.4 s, which gives the last point its own step.
        const float step = 1 / speed;
        m_SingleMoveTime = step;
        for (size_t i = 1; i < pos.size(); ++i) {
            engine::Ref<engine::Transform> point = pos[i];
            engine::Ref<engine::Transform> self = hand;
            m_Sequence->InsertCallback(step * static_cast<float>(i), [this, point, self] {
                if (!point || !self) return;
                self->position(point->position());
                PlayTap();
            });
        }
        m_TotalMoveTime += step * static_cast<float>(pos.size());
        return;
    }
    const float screen = static_cast<float>(engine::Screen::height() + engine::Screen::width());
    for (size_t i = 1; i < pos.size(); ++i) {
        if (!pos[i] || !pos[i - 1]) continue;
        const float distance = (pos[i]->position() - pos[i - 1]->position()).magnitude();
        // The speed is relative to the screen's width plus height. With 3000 for that sum and
        // HandHint's speed of 70 / 3000, a segment of 7 world units takes 7 / 3000 / (70 / 3000) *
        // 10 = 1 s.
        m_SingleMoveTime = distance / screen / speed * 10;
        m_TotalMoveTime += m_SingleMoveTime;
        auto move = engine::tween::Move(hand, pos[i]->position(), m_SingleMoveTime);
        move->SetEase(isSmooth ? engine::tween::Ease::InOutQuad : engine::tween::Ease::Linear);
        m_Sequence->Append(move);
        if (isLine && m_LineRender) {
            engine::Ref<engine::LineRenderer> line = m_LineRender;
            engine::Ref<engine::Transform> self = hand;
            // The total already includes this segment, so the callback fires as the hand reaches
            // its end. The added point takes over following the hand, and the one before it stays
            // behind as the corner.
            m_Sequence->InsertCallback(m_TotalMoveTime, [line, self] {
                if (!line || !self) return;
                line->positionCount(line->positionCount() + 1);
                line->SetPosition(line->positionCount() - 1, self->position());
            });
        }
    }
}

void HandMove::Update() {
    if (engine::Input::GetMouseButtonDown(0) && !isNextWithDone && isLooping()) EndHint();
    if (engine::LineRenderer* line = isLine ? m_LineRender.get() : nullptr; line && line->positionCount() > 0)
        line->SetPosition(line->positionCount() - 1, Hand()->position());
}

// Hands of other steps may hear the same event, so the name must match; a hand that is not looping
// ignores it.
void HandMove::OnNextHandGuide(int key, const engine::ObjectArray& param) {
    const auto* name = engine::ArgAs<std::string>(param, 0);
    if (isLooping() && name && *name == GuideName) EndHint();
}

void HandMove::StopLoop() {
    if (m_Loop) StopCoroutine(m_Loop);
    m_Loop = {};
    if (m_Sequence) m_Sequence->Kill();
    m_Sequence = nullptr;
}

void HandMove::EndHint() {
    StopLoop();
    engine::PlayerPrefs::SetInt(m_GuideAnimatioName, 0);
    gameObject()->SetActive(false);
    engine::GameObject* next = nextHandMove.get();
    if (!next) return;
    // Shrunk before its parent is activated, so the next hand does not appear at full size during
    // the delay. Only the parent is activated here, so the hand object itself must already be
    // active.
    next->transform()->localScale(engine::Vector3{0, 0, 0});
    if (engine::Transform* parent = next->transform()->parent()) parent->gameObject()->SetActive(true);
    engine::tween::Scale(next->transform(), 1.0f, 0.5f)
        ->SetDelay(0.5f)
        ->SetEase(engine::tween::Ease::OutBack);
}

// The flash callbacks use this object directly, so the sequence must not outlive it.
void HandMove::OnDestroy() {
    StopLoop();
}

}  // namespace Halvane::Game
