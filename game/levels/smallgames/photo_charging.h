// PhotoCharging: the charging-cable game's scene manager. The player drags a cable from the plug
// (the 3D object "Start", placed under the canvas image StartImg) to the socket ("End", under
// EndImg); touching an "Obstacle" stops the cable, lifting the finger on anything but the socket
// throws it away, and reaching the socket wins once. Until the player first touches the screen, the
// first layout shows a hand sliding from the plug; a preference remembers for good that the player
// has touched. Lives and dies with its scene; its cables, hint routine and tween go with it.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/core/routine.h"
#include "engine/physics/ray.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

class PhotoCharging : public SmallGameMgrBase {
  public:
    bool isStartMoving = false;
    engine::Ref<engine::LineRenderer> currentLR;
    int lineVertexCount = 1;
    float vec3ZeroScreenPosValue = 0;
    engine::Vector3 lastMousePos;
    float lineWidth = 0.5f;
    engine::Ref<engine::RectTransform> StartImg;
    engine::Ref<engine::RectTransform> EndImg;
    engine::Ref<engine::GameObject> startGo;
    engine::Ref<engine::GameObject> endGo;
    engine::Ref<engine::GameObject> lineParent;
    std::shared_ptr<engine::Material> lineMat;
    engine::Ref<engine::SkeletonGraphic> m_HandMoveSkelton;
    std::shared_ptr<engine::SkeletonData> m_HandMoveSkeletonData;
    engine::Vector3 m_OriginHandMovePos;
    std::string m_IsShowHandMoveAni = "m_IsShowHandMoveAni";

    // The hint: the hand slides from the plug, rests, and starts over, until it is stopped.
    engine::Routine ShowHandMoveTutorial();
    // The touch's world point 10 units in front of the main camera.
    engine::Vector3 GetWorldMousePos() const;
    bool IsHintRunning() const { return static_cast<bool>(m_HandMoveRoutine); }

  protected:
    void Start() override;
    void Update() override;
    void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) override;

  private:
    void OnPress(engine::Vector3 touch);
    void OnHold(engine::Vector3 touch);
    void OnRelease(engine::Vector3 touch);
    void StopHint();
    void HideHand();
    // The touch's world point in the cable's plane.
    engine::Vector3 CablePoint(engine::Vector3 touch) const;
    // The first shape under the touch, seen from the main camera.
    std::optional<engine::RaycastHit> HitUnder(engine::Vector3 touch) const;
    void Pass();

    engine::RoutineHandle m_HandMoveRoutine;
    engine::tween::TweenerPtr m_HandMoveTween;
    // The socket is reported once per load, however often the finger reaches it.
    bool m_IsPassSent = false;
};

// Registers the scene under its name.
void RegisterPhotoChargingScene();

}  // namespace Halvane::Game
