/*
 * Polls the mouse every frame while the game is running and turns it into a line that gains a
 * point at each move. A ray from the main camera decides what the finger is over, and its point on
 * the cable's plane is what gets drawn. Start must run first, as it measures the depth of that
 * plane and puts the plug and socket shapes where their images appear. isStartMoving says whether
 * the current cable can still grow and win, while currentLR keeps pointing to the cable after it
 * has stopped. The hint runs beside this as a routine that the first press ends.
 */
#include "game/levels/smallgames/photo_charging.h"

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr const char* kHandAnimation = "animation";
constexpr int kHandTrack = 1;
constexpr float kHandRiseTo = 150;
constexpr float kHandRiseSeconds = 1;
constexpr float kHandRestSeconds = 2;
constexpr float kMouseDepth = 10;
// The cable lies just above the ground.
constexpr engine::Vector3 kCablePlanePoint{0, 0.1f, 0};

// Plug and socket are recognised by object name alone, so renaming the scene's "Start" or "End"
// objects breaks the game.
bool IsNamed(const engine::RaycastHit& hit, const char* name) {
    return hit.collider->gameObject()->name() == name;
}

}  // namespace

void PhotoCharging::Start() {
    engine::Camera* camera = engine::Camera::main();
    // The depth from the camera to the cable's plane, needed to turn screen points back into world
    // points. A camera 10 above the ground looking straight down gives 9.9. It must be set before
    // placeUnder uses it.
    if (camera) vec3ZeroScreenPosValue = camera->WorldToScreenPoint(kCablePlanePoint).z;
    auto placeUnder = [&](const engine::Ref<engine::RectTransform>& image,
                          const engine::Ref<engine::GameObject>& go) {
        if (!camera || !image || !go) return;
        // Two cameras are involved: the canvas camera gives the image's screen point, then the
        // main camera gives the world point seen at that same spot.
        engine::Vector2 screen =
            engine::RectTransformUtility::WorldToScreenPoint(CanvasCamera.get(), image->position());
        go->transform()->position(camera->ScreenToWorldPoint({screen.x, screen.y, vec3ZeroScreenPosValue}));
    };
    placeUnder(StartImg, startGo);
    placeUnder(EndImg, endGo);
    if (engine::SkeletonGraphic* hand = m_HandMoveSkelton.get())
        m_OriginHandMovePos = hand->transform()->localPosition();
}

void PhotoCharging::OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) {
    if (m_IsReceiveSmallGameTipMsg) return;
    SmallGameMgrBase::OnSmallGameTipsShowFinishedCallBack(key, param);
    // The hint belongs to the first layout: the others come after the player has learnt the move.
    const bool firstShown = !goList.empty() && goList.front() && goList.front()->activeSelf();
    // An unset preference reads as -1 and still allows the hint; only the 0 written by OnPress
    // rules it out.
    if (engine::PlayerPrefs::GetInt(m_IsShowHandMoveAni, -1) != 0 && firstShown)
        m_HandMoveRoutine = StartCoroutine(ShowHandMoveTutorial(), "ShowHandMoveTutorial");
}

engine::Routine PhotoCharging::ShowHandMoveTutorial() {
    while (true) {
        engine::SkeletonGraphic* hand = m_HandMoveSkelton.get();
        bool shown = false;
        if (hand && m_HandMoveSkeletonData) {
            hand->skeletonDataAsset = m_HandMoveSkeletonData;
            hand->Initialize(true);
            hand->gameObject()->SetActive(true);
            if (hand->state() && hand->state()->SetAnimation(kHandTrack, kHandAnimation, false)) {
                if (m_HandMoveTween) m_HandMoveTween->Kill();
                // The rise takes one second of the two-second wait below, so the hand stands at
                // the top for about a second before it is hidden.
                m_HandMoveTween = engine::tween::LocalMoveY(hand->transform(), kHandRiseTo, kHandRiseSeconds);
                shown = true;
            }
        }
        // If the hand could not be shown, the loop still waits and tries again in the next round.
        if (!shown) HideHand();
        co_await engine::WaitForSeconds{kHandRestSeconds};
        HideHand();
        // The tween ends at a fixed height, so without this reset the second round would start at
        // 150 and the hand would not move.
        if (engine::SkeletonGraphic* back = m_HandMoveSkelton.get())
            back->transform()->localPosition(m_OriginHandMovePos);
    }
}

void PhotoCharging::HideHand() {
    if (engine::SkeletonGraphic* hand = m_HandMoveSkelton.get()) hand->gameObject()->SetActive(false);
}

void PhotoCharging::StopHint() {
    if (m_HandMoveRoutine) StopCoroutine(m_HandMoveRoutine);
    // IsHintRunning reads this handle, so it has to be cleared as well as stopped.
    m_HandMoveRoutine = {};
    // The hand stays where it is, hidden: a tween still running would move it while out of sight.
    if (m_HandMoveTween) m_HandMoveTween->Kill();
    m_HandMoveTween = nullptr;
    HideHand();
}

engine::Vector3 PhotoCharging::GetWorldMousePos() const {
    engine::Vector3 touch = engine::Input::mousePosition();
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({touch.x, touch.y, kMouseDepth}) : engine::Vector3{};
}

engine::Vector3 PhotoCharging::CablePoint(engine::Vector3 touch) const {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint({touch.x, touch.y, vec3ZeroScreenPosValue})
                  : engine::Vector3{};
}

// An empty result means either no main camera or nothing under the touch; callers treat both
// alike.
std::optional<engine::RaycastHit> PhotoCharging::HitUnder(engine::Vector3 touch) const {
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(touch), hit)) return std::nullopt;
    return hit;
}

void PhotoCharging::Update() {
    if (!IsStarting()) return;
    engine::Vector3 touch = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) OnPress(touch);
    if (engine::Input::GetMouseButton(0)) OnHold(touch);
    // One frame can run more than one of these, in the order press, hold, release.
    if (engine::Input::GetMouseButtonUp(0)) OnRelease(touch);
}

void PhotoCharging::OnPress(engine::Vector3 touch) {
    engine::PlayerPrefs::SetInt(m_IsShowHandMoveAni, 0);
    StopHint();
    lineVertexCount = 1;
    std::optional<engine::RaycastHit> hit = HitUnder(touch);
    if (!hit || !IsNamed(*hit, "Start")) return;
    isStartMoving = true;
    // Makes the hold step of this same frame see an unmoved finger, so it doesn't add a second
    // point on top of the first.
    lastMousePos = touch;
    engine::GameObject* go = engine::GameObject::Create("LR", lineParent.get());
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->material = lineMat;
    line->startWidth = lineWidth;
    line->endWidth = lineWidth;
    line->positionCount(1);
    line->SetPosition(0, CablePoint(touch));
    currentLR = line;
    lineVertexCount = 2;
}

void PhotoCharging::OnHold(engine::Vector3 touch) {
    // A resting finger adds no points, and a cable stopped by an obstacle ignores further moves
    // until a new press on the plug.
    if (!currentLR || !isStartMoving || touch == lastMousePos) return;
    lastMousePos = touch;
    std::optional<engine::RaycastHit> hit = HitUnder(touch);
    // Over nothing at all the cable waits without ending; the next point that hits something is
    // joined to the last one by a straight segment.
    if (!hit) return;
    if (hit->collider->gameObject()->CompareTag("Obstacle")) {
        isStartMoving = false;
    } else if (IsNamed(*hit, "End")) {
        Pass();
    } else {
        // lineVertexCount is the size the line will have with the new point. At 2 the line grows
        // to two points, index 1 is written and the count becomes 3. The line must grow before the
        // new index is written.
        currentLR->positionCount(lineVertexCount);
        currentLR->SetPosition(lineVertexCount - 1, CablePoint(touch));
        ++lineVertexCount;
    }
}

void PhotoCharging::OnRelease(engine::Vector3 touch) {
    std::optional<engine::RaycastHit> hit = HitUnder(touch);
    if (hit) {
        if (IsNamed(*hit, "End") && isStartMoving) {
            // Needs isStartMoving, so a cable that met an obstacle can't win by being released
            // over the socket; it is destroyed like one dropped elsewhere. With nothing under the
            // finger the cable stays.
            Pass();
        } else if (engine::LineRenderer* line = currentLR.get()) {
            engine::Object::Destroy(line->gameObject());
        }
    }
    isStartMoving = false;
}

void PhotoCharging::Pass() {
    if (m_IsPassSent) return;
    // Reaching the socket leaves isStartMoving set, so later moves and the release can come here
    // again. The flag goes up before sending, so a handler leading back here sends nothing more.
    m_IsPassSent = true;
    Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

}  // namespace Halvane::Game
