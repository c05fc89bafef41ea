/*
 * Turns the finger's path over a flat picture into marks and into rays that hide smudges, and runs
 * the win once the last smudge is gone. Update feeds each press and drag to SpawnMaskObj, which
 * lays marks along the stroke and hands what its rays meet to Wipe; Wipe counts down and calls
 * OnFinished at zero. Positions are kept in screen space and turned to world space through the
 * depth that Start measures. The smudge count must be set before Start, since Start copies it for
 * Reduce to restore.
 */
#include "game/levels/smallgames/wipe/wipe_phone.h"

#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void WipePhone::Awake() {
    Keep(Velorn::Listen(EventID::OnSmallGameTipShowFinished,
                        Velorn::OnEvent(this, &WipePhone::OnSmallGameTipsShowFinishedCallBack)));
    if (!m_IsChangeCameraColor) return;
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = m_CameraBgColor;
}

void WipePhone::Start() {
    lastClickPos = kNoClick;
    // The screen depth of the world origin. WorldPoint reuses it, so under a camera looking
    // straight down a touch lands on the plane y = 0.
    if (engine::Camera* camera = engine::Camera::main())
        vec3ZeroScreenValue = camera->WorldToScreenPoint(engine::Vector3::zero()).z;
    obstacleCount_c = obstacleCount;
    if (followItems) {
        followItems_StartPos = followItems->transform()->position();
        followItems_StartRot = followItems->transform()->rotation();
    }
}

void WipePhone::OnSmallGameTipsShowFinishedCallBack(int, const engine::ObjectArray&) {
    m_IsStarting = true;
}

void WipePhone::Update() {
    const engine::Vector3 touch = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        // Moving the start of the stroke to the touch first keeps a press from drawing a line from
        // the previous lift, or from kNoClick. The stroke then has length 0 and lays one mark, and
        // the held-button test below finds no movement in the same frame.
        lastClickPos = touch;
        SpawnMaskObj(touch);
    }
    if (engine::Input::GetMouseButton(0)) {
        if (touch != lastClickPos) SpawnMaskObj(touch);
        if (followItems) FollowItemsMove(true);
    }
    // Once the win has begun the picture stays clean: the lift that ends the winning stroke would
    // otherwise bring every smudge back over the victory.
    if (engine::Input::GetMouseButtonUp(0) && isReduction && !m_IsFinished) Reduce();
}

engine::Vector3 WipePhone::WorldPoint(engine::Vector3 screen) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    return camera->ScreenToWorldPoint({screen.x, screen.y, vec3ZeroScreenValue});
}

void WipePhone::SpawnMaskObj(engine::Vector3 p) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // The stroke still advances without a camera, so a later call doesn't bridge the gap with
        // marks.
        lastClickPos = p;
        return;
    }
    const engine::Vector3 a = WorldPoint(lastClickPos);
    const engine::Vector3 b = WorldPoint(p);
    const float d = (b - a).magnitude();
    // A spacing of 0 or less would ask for endless marks: such a stroke lays one.
    const bool spaced = minDisSpawnMaskPrefab > 0 && d > minDisSpawnMaskPrefab;
    // With a spacing of 0.3, a stroke 1.0 long gives floor(3.33) + 1 = 4 marks, 0.25 apart at 0,
    // 0.25, 0.5 and 0.75. The end gets no mark here because the next segment starts there.
    const int n = spaced ? static_cast<int>(std::floor(d / minDisSpawnMaskPrefab)) + 1 : 1;
    const engine::Vector3 u = (b - a).normalized();
    const float s = d / static_cast<float>(n);
    const engine::Vector3 from = lastClickPos;
    for (int i = 0; i < n; ++i) {
        const float step = s * static_cast<float>(i);
        if (maskPrefab) {
            engine::GameObject* mark = engine::GameObject::Instantiate("Mask", maskPrefab, maskParent.get());
            mark->transform()->position({a.x + step * u.x, kMaskHeight, a.z + step * u.z});
            mark->transform()->localRotation(engine::Quaternion::Euler(kFlat));
        }
        // Marks run forward from the old point, but rays run backward from the new one: for n = 4
        // they start 0, 1/4, 1/2 and 3/4 of the way back. The new end is thus tested at once, and
        // the old end was tested by the call before.
        const float back = engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(n));
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(camera->ScreenPointToRay(p + (from - p) * back), hit))
            Wipe(hit.collider->gameObject());
    }
    lastClickPos = p;
}

void WipePhone::Wipe(engine::GameObject* hit) {
    if (!hit->CompareTag(kObstacleTag)) return;
    // A hidden smudge must no longer stop rays, or it would be counted twice.
    hit->SetActive(false);
    --obstacleCount;
    if (obstacleCount > 0 || m_IsFinished) return;
    // Set before OnFinished, so a lift in the same frame already finds the win begun and skips
    // Reduce.
    m_IsFinished = true;
    // The pictures are swapped as a pair; with either one unset, both stay as they are.
    if (replaceImg && closeImg) {
        replaceImg->SetActive(true);
        closeImg->SetActive(false);
    }
    OnFinished();
}

void WipePhone::FollowItemsMove(bool following) {
    if (!followItems) return;
    engine::Transform* item = followItems->transform();
    if (following) {
        item->rotation(engine::Quaternion::identity());
        item->position(WorldPoint(engine::Input::mousePosition()));
    } else {
        item->position(followItems_StartPos);
        item->rotation(followItems_StartRot);
    }
}

void WipePhone::Reduce() {
    if (maskParent) {
        // Collected first: destroying a child changes the list.
        std::vector<engine::GameObject*> marks;
        for (size_t i = 0; i < maskParent->childCount(); ++i)
            marks.push_back(maskParent->GetChild(i));
        for (engine::GameObject* mark : marks)
            engine::Object::Destroy(mark);
    }
    if (obstacleParent) {
        // Wiped smudges are hidden, not destroyed, so they are still children here and can be
        // shown again.
        for (size_t i = 0; i < obstacleParent->childCount(); ++i)
            obstacleParent->GetChild(i)->SetActive(true);
    }
    // Must go with showing the smudges: after two of four are wiped the count is 2, and it has to
    // return to 4.
    obstacleCount = obstacleCount_c;
    if (followItems) FollowItemsMove(false);
}

void WipePhone::OnFinished() {
    // One win a load: a second call would play a second effect and report a second pass.
    if (m_IsWinStarted) return;
    m_IsWinStarted = true;
    if (TopSpriteGo) TopSpriteGo->SetActive(false);
    engine::tween::SequencePtr win = engine::tween::NewSequence();
    // The effect is kept in m_VictorycFX so that the second callback can remove it before sending
    // the pass.
    win->InsertCallback(0, engine::tween::TweenCallback::Guarded(this, [this] {
                            if (!victorycFX) return;
                            engine::GameObject* fx =
                                engine::GameObject::Instantiate("VictorycFX", victorycFX, gameObject());
                            fx->transform()->position(kVictoryPosition);
                            fx->transform()->rotation(engine::Quaternion::Euler(kFlat));
                            m_VictorycFX = fx;
                            if (auto* particles = fx->GetComponentInChildren<engine::ParticleSystem>())
                                particles->Play();
                        }));
    win->InsertCallback(kVictorySeconds, engine::tween::TweenCallback::Guarded(this, [this] {
                            if (m_VictorycFX) engine::Object::Destroy(m_VictorycFX.get());
                            Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
                        }));
    // A scene unloaded within the 2 s (a skip) takes the pass with it, so it never reaches the
    // next game's panel.
    win->SetTarget(this);
}

}  // namespace Halvane::Game
