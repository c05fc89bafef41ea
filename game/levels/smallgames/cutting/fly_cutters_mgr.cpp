/*
 * Builds the board and feeds it: Init fills the ball with obstacle knives and m_Cutters with
 * waiting ones, and Update turns the ball and throws from the front of that queue. The flight and
 * its outcome belong to Cutter, which sets isPause on a failed touch and schedules OnRebuild to
 * clear it and run Init again.
 */
#include "game/levels/smallgames/cutting/fly_cutters_mgr.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

// At 23 obstacles a sector is about 15.65 degrees, which leaves 0.65 for the random angle after
// the gap; at 24 nothing would be left.
constexpr int kMaxObstacles = 23;
// Each obstacle keeps this many degrees of its sector free, so neighbours never overlap.
constexpr float kObstacleGap = 15;

// The children of `parent` (not named `keep`), collected first: destroying one changes the list.
void DestroyChildren(engine::Transform* parent, const char* keep) {
    std::vector<engine::GameObject*> doomed;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // A null `keep` dooms every child.
        if (!keep || child->name() != keep) doomed.push_back(child);
    }
    for (engine::GameObject* child : doomed)
        engine::Object::Destroy(child);
}

}  // namespace

void FlyCuttersMgr::Start() {
    Init();
}

void FlyCuttersMgr::Init() {
    m_Cutters.clear();
    if (!m_Ball || !m_CutterContent || !m_CutterPrefab) return;
    // The ball's own face is a child named "Ball" and has to survive the rebuild.
    DestroyChildren(m_Ball.get(), "Ball");
    // Knives of the last attempt still waiting or in flight go too, or each rebuild would leave
    // another pile of them behind.
    DestroyChildren(m_CutterContent.get(), nullptr);
    obstaclesNum = std::min(obstaclesNum, kMaxObstacles);
    if (m_BallText) m_BallText->text = std::to_string(flyCutterNum);

    // The max avoids dividing by zero when there are no obstacles.
    const float sector = 360.0f / static_cast<float>(std::max(obstaclesNum, 1));
    for (int i = 0; i < obstaclesNum; ++i) {
        // Three obstacles give sectors of 120 degrees, so the angles fall in 0 to 105, 120 to 225
        // and 240 to 345.
        float angle = engine::Random::Range(sector * static_cast<float>(i),
                                            sector * static_cast<float>(i + 1) - kObstacleGap);
        engine::GameObject* knife = m_CutterPrefab->Instantiate(m_Ball->gameObject());
        knife->transform()->position(m_Ball->position());
        knife->transform()->rotation(engine::Quaternion::Euler(0, 0, angle));
        knife->GetComponent<Cutter>()->Init(this, true);
        knife->transform()->SetAsFirstSibling();
    }
    for (int i = 0; i < flyCutterNum; ++i) {
        engine::GameObject* knife = m_CutterPrefab->Instantiate(m_CutterContent->gameObject());
        auto* cutter = knife->GetComponent<Cutter>();
        m_Cutters.emplace_back(cutter);
        cutter->m_RectTransform->anchoredPosition(kWaitingPlace);
        cutter->Init(this, false);
    }
}

void FlyCuttersMgr::OnRebuild(int) {
    isPause = false;
    Init();
    // Undoes the false that Cutter sent when the throw failed.
    Velorn::EventSystem::S()->Send(EventID::OnChangeSmallGameBtnState, engine::ObjectArray{true});
}

void FlyCuttersMgr::Update() {
    if (!IsStarting() || isPause) return;
    // A speed of 9 turns the ball 90 degrees a second; a negative one turns it the other way.
    if (m_Ball) m_Ball->Rotate({0, 0, static_cast<float>(angularSpeed) * 10 * engine::Time::deltaTime()});
    if (!engine::Input::GetMouseButtonDown(0) || m_Cutters.empty()) return;
    engine::Ref<Cutter> next = m_Cutters.front();
    // Removed before the size is read, so the count passed on excludes this knife: of 4, the first
    // throw passes 3 and the last 0, which Cutter takes as the win.
    m_Cutters.erase(m_Cutters.begin());
    if (next && m_Ball)
        next->Move(m_Ball.get(), static_cast<int>(m_Cutters.size()), m_BallText.get(), BallWinFx.get());
}

}  // namespace Halvane::Game
