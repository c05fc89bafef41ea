// HandMove: the pointing-hand hint of a small game's scene. It moves a hand along the children of
// `movePos` again and again until the player touches the screen (or, with isNextWithDone, until the
// game reports the hinted action done through NextHandGuide), and remembers per hint name in the
// preference store that the hint was completed, so that it is shown only until then. While looping
// it owns its pass routine and tween sequence; with isNextWithDone it listens on the event bus
// until it is destroyed.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"

namespace Halvane::Game {

// The hand's look.
enum class HnadImg { Spine = 0, Wipe = 1 };

class HandMove : public engine::Component {
  public:
    // Set on the scene object.
    engine::Ref<engine::Transform> movePos;
    HnadImg m_HnadImg = HnadImg::Spine;
    float m_HandMoveSpeed = 10;
    std::string GuideName;
    bool isSmooth = true;
    bool isReClick = false;
    bool isFlash = false;
    engine::Ref<engine::GameObject> nextHandMove;
    bool isNextWithDone = false;
    bool isLine = false;
    engine::Ref<engine::SkeletonGraphic> m_SkeletonHand;
    engine::Ref<engine::Image> m_HandImg;
    std::vector<std::shared_ptr<engine::Sprite>> m_HandImgs;

    std::vector<engine::Ref<engine::Transform>> m_HandMovePathList;
    std::string m_GuideAnimatioName;
    float m_SingleMoveTime = 0;
    float m_TotalMoveTime = 0;
    engine::Ref<engine::LineRenderer> m_LineRender;

    // The pass loop: a pass along the path, a pause of a second, again.
    engine::Routine ShowHandMoveTutorial();
    // One pass along `pos` at that speed; m_TotalMoveTime grows by its length.
    void MoveToPos(float speed, const std::vector<engine::Ref<engine::Transform>>& pos);
    bool isLooping() const { return static_cast<bool>(m_Loop); }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnNextHandGuide(int key, const engine::ObjectArray& param);
    void EndHint();
    void StopLoop();
    engine::Transform* Hand() const;
    void PlayTap();

    engine::RoutineHandle m_Loop;
    engine::tween::SequencePtr m_Sequence;
};

}  // namespace Halvane::Game
