// UnlockGestureController: the pattern-lock game. After a 2 s countdown the pattern is shown point
// by point; then the player draws it in one stroke from key to key. The whole pattern wins; a wrong
// key vibrates, shows the failure tip (a tap on it reloads the game) and shows the pattern again
// after a new countdown. Input is polled from the primary pointer each frame. Lives and dies with
// its scene; its countdown timer and lines go with it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

struct UnlockPath {
    std::vector<int> UnlockPathList;
};

class UnlockGestureController : public SmallGameMgrBase {
  public:
    // The hand hint's step that a drawn pattern ends.
    static constexpr const char* kGuideName = "UnlockGesture_1";

    std::vector<engine::Ref<engine::Image>> allPointList;
    std::vector<UnlockPath> m_TotalUnlockPathList;
    std::vector<int> m_CurrentUnlockPathList;
    float waitInterval = 0.2f;
    float lineWidth = 0.1f;
    engine::Ref<engine::GameObject> lineParent;
    std::shared_ptr<engine::Material> lineMat;
    std::vector<engine::Ref<engine::GameObject>> alreadyLineGoList;
    engine::Ref<engine::LineRenderer> currentLR;
    engine::Vector3 lastMousePos;
    std::vector<engine::Ref<engine::LineRenderer>> catchLineRender;
    bool isStartDrawLine = false;
    bool m_IsStartGame = false;
    engine::Ref<engine::GameObject> maskObj;
    engine::Ref<engine::Button> failureTipsBtn;
    engine::Ref<engine::Text> m_CountDownText;
    int m_CountDownTime = 2;
    engine::Connection m_CountDown;
    bool m_IsCountDowning = false;

    void Init();
    engine::Routine FirstShowUnlockPath();
    void ShowCountDownEffect();
    // The first object under the pointer whose tag contains `tagName`, topmost first.
    engine::GameObject* GetClickUI(const std::string& tagName) const;
    engine::LineRenderer* CreateLineRender();
    engine::Vector3 UI2WorldPos(engine::Vector3 uiPos) const;
    bool JudgeIsSuccess() const;
    bool JudgeIsRight() const;
    bool isSuccess() const { return m_IsSuccess; }

  protected:
    void Start() override;
    void Update() override;
    void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) override;
    void OnDestroy() override;

  private:
    void OnCountDownTick(int tick);
    void OnKeyReached(engine::GameObject* key);
    void OnWrongKey();
    // The world point under the pointer at the lines' depth.
    engine::Vector3 PointerWorldPos() const;
    // Set once the pattern is drawn: later strokes and keys do nothing.
    bool m_IsSuccess = false;
};

}  // namespace Halvane::Game
