// WipePhone: the wipe games' finger over a picture seen from above. Every spot the finger passes
// leaves a mark (spaced minDisSpawnMaskPrefab world units apart along the stroke), and a ray from
// the main camera through it hides the smudge (an object tagged "Obstacle") it meets. The last
// smudge starts the win: a victory effect, and the pass 2 s later, reported once per load. With
// isReduction each lift of the finger brings the smudges back and clears the marks, until the win
// has begun. A component on the scene variant it wipes; its listener and its win sequence go with it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/core/transform.h"

namespace Halvane::Game {

class WipePhone : public engine::Component {
  public:
    static constexpr const char* kObstacleTag = "Obstacle";
    // Where lastClickPos stands before the first touch.
    static constexpr engine::Vector3 kNoClick{1000, 1000, 1000};
    // The height the marks lie at, and their turn onto the horizontal plane.
    static constexpr float kMaskHeight = -0.03f;
    static constexpr engine::Vector3 kFlat{90, 0, 0};
    static constexpr engine::Vector3 kVictoryPosition{0, 1, 0};
    static constexpr float kVictorySeconds = 2;

    engine::TemplateBuilder maskPrefab;
    engine::TemplateBuilder victorycFX;
    engine::Ref<engine::GameObject> m_VictorycFX;
    float minDisSpawnMaskPrefab = 0.3f;
    engine::Vector3 lastClickPos = kNoClick;
    float vec3ZeroScreenValue = 0;
    int obstacleCount = 4;
    int obstacleCount_c = 0;
    engine::Ref<engine::GameObject> maskParent;
    engine::Ref<engine::GameObject> TopSpriteGo;
    engine::Ref<engine::GameObject> replaceImg;
    engine::Ref<engine::GameObject> closeImg;
    bool isReduction = false;
    engine::Ref<engine::GameObject> obstacleParent;
    engine::Ref<engine::GameObject> followItems;
    engine::Vector3 followItems_StartPos;
    engine::Quaternion followItems_StartRot;
    bool m_IsChangeCameraColor = false;
    engine::Color m_CameraBgColor;
    bool m_IsFinished = false;
    bool m_IsStarting = false;

    void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param);
    // Marks the stroke from lastClickPos to the screen point p and wipes the smudges under it.
    void SpawnMaskObj(engine::Vector3 p);
    // true: followItems lies flat under the finger; false: back to where it started.
    void FollowItemsMove(bool following);
    // The win's effect and, 2 s later, the pass. Only its first call acts.
    virtual void OnFinished();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The lift of the finger in a one-stroke variant: every mark gone, every smudge back.
    void Reduce();
    void Wipe(engine::GameObject* hit);
    engine::Vector3 WorldPoint(engine::Vector3 screen) const;

    bool m_IsWinStarted = false;
};

}  // namespace Halvane::Game
