/*
 * Runs an unlock-pattern game: the path is flashed on the points, then the player draws it from
 * key to key. Once the tips are done, a countdown and the FirstShowUnlockPath coroutine start
 * together, and the coroutine opens the game at its end. Update then turns the drag into line
 * segments and hands each newly reached key to OnKeyReached, which compares the keys so far with
 * m_CurrentUnlockPathList. A full match reports the pass; a wrong key shows the tip, replays path
 * and countdown, and resets through Init.
 */
#include "game/levels/smallgames/unlock_gesture_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/features/custom_vibration.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

// How far in front of the main camera the lines lie.
constexpr float kLineDepth = 10;
constexpr const char* kKeysTag = "TheKeys";
// The tip's timeline runs 0.5 + 2.0 + 0.8 = 3.3 s, while the reset is set at 3.0 s from its start,
// which is 0.5 s into the fade.
constexpr float kTipShakeSeconds = 0.5f;
constexpr float kTipShownSeconds = 2.0f;
constexpr float kTipFadeSeconds = 0.8f;
constexpr float kTipResetSeconds = 3.0f;

// The z given to ScreenToWorldPoint is the distance from the camera, so the line points share one
// plane in front of it.
engine::Vector3 ScreenToLineWorld(engine::Vector2 screen) {
    engine::Camera* main = engine::Camera::main();
    // Without a main camera the lines lie in screen pixels.
    if (!main) return {screen.x, screen.y, kLineDepth};
    return main->ScreenToWorldPoint({screen.x, screen.y, kLineDepth});
}

}  // namespace

void UnlockGestureController::Start() {
    Init();
    if (failureTipsBtn)
        failureTipsBtn->onClick += engine::Delegate<void()>::Guarded(
            this, [] { Velorn::EventSystem::S()->Send(EventID::RestartSmallGame); });
}

// Picks the path for the shown variant; an index outside the list falls back to the first path. It
// runs again after a wrong key, which hides the tip.
void UnlockGestureController::Init() {
    const int v = m_CurrentShowSceneIndex;
    if (v >= 0 && v < static_cast<int>(m_TotalUnlockPathList.size()))
        m_CurrentUnlockPathList = m_TotalUnlockPathList[static_cast<size_t>(v)].UnlockPathList;
    else if (!m_TotalUnlockPathList.empty())
        m_CurrentUnlockPathList = m_TotalUnlockPathList.front().UnlockPathList;
    if (failureTipsBtn) failureTipsBtn->gameObject()->SetActive(false);
}

void UnlockGestureController::OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) {
    // Read before the base handler runs, as that may set the flag; a repeated message must not
    // start a second show.
    const bool first = !m_IsReceiveSmallGameTipMsg;
    SmallGameMgrBase::OnSmallGameTipsShowFinishedCallBack(key, param);
    if (!first) return;
    StartCoroutine(FirstShowUnlockPath(), "FirstShowUnlockPath");
    ShowCountDownEffect();
}

engine::Routine UnlockGestureController::FirstShowUnlockPath() {
    co_await engine::WaitForSeconds{static_cast<float>(m_CountDownTime)};
    for (int index : m_CurrentUnlockPathList) {
        if (index < 0 || index >= static_cast<int>(allPointList.size())) continue;
        // Held as a Ref and tested again after the wait, since the image may be destroyed in
        // between.
        engine::Ref<engine::Image> point = allPointList[static_cast<size_t>(index)];
        if (point) point->color = engine::Color::red();
        co_await engine::WaitForSeconds{waitInterval};
        if (point) point->color = engine::Color::white();
    }
    if (maskObj) maskObj->SetActive(false);
    m_IsStartGame = true;
}

void UnlockGestureController::ShowCountDownEffect() {
    m_IsCountDowning = true;
    if (m_CountDownText) {
        m_CountDownText->gameObject()->SetActive(true);
        m_CountDownText->text = std::to_string(m_CountDownTime);
    }
    // A new countdown replaces the running one.
    m_CountDown = Velorn::TimerConnection(Velorn::Timer::S()->Post2Really(
        Velorn::Run<int>(this, &UnlockGestureController::OnCountDownTick), 1.0f, m_CountDownTime));
}

void UnlockGestureController::OnCountDownTick(int tick) {
    // With m_CountDownTime 3, ticks 1, 2 and 3 write 2, 1 and 0; the last also hides the label and
    // lets strokes start.
    if (m_CountDownText) m_CountDownText->text = std::to_string(m_CountDownTime - tick);
    if (tick < m_CountDownTime) return;
    if (m_CountDownText) m_CountDownText->gameObject()->SetActive(false);
    m_IsCountDowning = false;
}

void UnlockGestureController::Update() {
    if (!m_IsStartGame) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0) && !m_IsCountDowning && !m_IsSuccess) {
        alreadyLineGoList.clear();
        if (engine::GameObject* key = GetClickUI(kKeysTag)) {
            currentLR = CreateLineRender();
            currentLR->SetPosition(0, UI2WorldPos(key->transform()->position()));
            lastMousePos = pointer;
            alreadyLineGoList.emplace_back(key);
            isStartDrawLine = true;
        }
    }
    // lastMousePos keeps the place of the press, so a pointer held still there draws nothing.
    if (engine::Input::GetMouseButton(0) && isStartDrawLine && !(pointer == lastMousePos)) {
        engine::GameObject* key = GetClickUI(kKeysTag);
        // A key already on the path is not reached twice; over it the loose end just follows the
        // pointer.
        const bool reached =
            key && std::find(alreadyLineGoList.begin(), alreadyLineGoList.end(),
                             engine::Ref<engine::GameObject>(key)) == alreadyLineGoList.end();
        if (reached) {
            OnKeyReached(key);
        } else if (currentLR) {
            currentLR->positionCount(2);
            currentLR->SetPosition(1, PointerWorldPos());
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        // Release removes every segment, finished or not. An incomplete path that is right so far
        // ends without the failure tip.
        for (auto it = catchLineRender.rbegin(); it != catchLineRender.rend(); ++it) {
            if (*it) engine::Object::Destroy((*it)->gameObject());
        }
        catchLineRender.clear();
        isStartDrawLine = false;
    }
}

// Pins the current segment's end to the key and starts the next one there. The key pressed first
// is not judged until the second is reached. For the path 0, 1, 2, the keys 0, 1 go on, while 0, 2
// fail at once.
void UnlockGestureController::OnKeyReached(engine::GameObject* key) {
    alreadyLineGoList.emplace_back(key);
    const engine::Vector3 at = UI2WorldPos(key->transform()->position());
    if (currentLR) {
        currentLR->positionCount(2);
        currentLR->SetPosition(1, at);
    }
    currentLR = CreateLineRender();
    currentLR->SetPosition(0, at);
    if (JudgeIsSuccess()) {
        m_IsSuccess = true;
        isStartDrawLine = false;
        Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
        Velorn::EventSystem::S()->Send(EventID::NextHandGuide, engine::ObjectArray{std::string(kGuideName)});
    } else if (!JudgeIsRight()) {
        OnWrongKey();
    }
}

void UnlockGestureController::OnWrongKey() {
    isStartDrawLine = false;
    if (!failureTipsBtn) return;
    engine::GameObject* tip = failureTipsBtn->gameObject();
    tip->SetActive(true);
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    // The last fade may have left the tip transparent.
    if (group) group->alpha = 1;
    Velorn::CustomVibration::Vibrate();
    StartCoroutine(FirstShowUnlockPath(), "FirstShowUnlockPath");
    auto sequence = engine::tween::NewSequence();
    sequence->Append(
        engine::tween::ShakePosition(tip->transform(), kTipShakeSeconds, {10, 10, 10}, 20, 90, true));
    sequence->AppendInterval(kTipShownSeconds);
    if (group) sequence->Append(engine::tween::Fade(group, 0, kTipFadeSeconds));
    sequence->InsertCallback(kTipResetSeconds, engine::Delegate<void()>::Guarded(this, [this] {
                                 alreadyLineGoList.clear();
                                 Init();
                             }));
    sequence->SetTarget(this);
    ShowCountDownEffect();
}

engine::GameObject* UnlockGestureController::GetClickUI(const std::string& tagName) const {
    engine::PointerEventData data;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    data.position = {pointer.x, pointer.y};
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::current()->RaycastAll(data, hits);
    for (const engine::RaycastResult& hit : hits) {
        engine::GameObject* go = hit.gameObject.get();
        // A substring match, so a longer tag containing tagName counts too. Hits without it are
        // passed over, so other graphics on top do not block a key.
        if (go && go->tag.find(tagName) != std::string::npos) return go;
    }
    return nullptr;
}

engine::LineRenderer* UnlockGestureController::CreateLineRender() {
    engine::GameObject* go = engine::GameObject::Create("LR", lineParent.get());
    go->layer = WorldParts::kLineLayer;
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->material = lineMat;
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
    // One point draws nothing; the count goes to 2 when the segment gets an end.
    line->positionCount(1);
    catchLineRender.emplace_back(line);
    return line;
}

// Keys lie in the canvas camera's space and lines in the main camera's, so the way between them
// goes through screen pixels.
engine::Vector3 UnlockGestureController::UI2WorldPos(engine::Vector3 uiPos) const {
    return ScreenToLineWorld(engine::RectTransformUtility::WorldToScreenPoint(CanvasCamera.get(), uiPos));
}

engine::Vector3 UnlockGestureController::PointerWorldPos() const {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    return ScreenToLineWorld({pointer.x, pointer.y});
}

bool UnlockGestureController::JudgeIsSuccess() const {
    return alreadyLineGoList.size() == m_CurrentUnlockPathList.size() && JudgeIsRight();
}

// Tests the keys so far as a prefix of the path, comparing key names with path numbers as decimal
// text. The size check keeps the index below in range.
bool UnlockGestureController::JudgeIsRight() const {
    if (alreadyLineGoList.size() > m_CurrentUnlockPathList.size()) return false;
    for (size_t i = 0; i < alreadyLineGoList.size(); ++i) {
        const engine::GameObject* key = alreadyLineGoList[i].get();
        if (!key || key->name() != std::to_string(m_CurrentUnlockPathList[i])) return false;
    }
    return true;
}

void UnlockGestureController::OnDestroy() {
    SmallGameMgrBase::OnDestroy();
    // Drops the timer so that no tick reaches the destroyed controller.
    m_CountDown.Reset();
}

}  // namespace Halvane::Game
