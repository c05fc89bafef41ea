// SmallGameMgrBase: the base of the manager every small-game scene carries. When it is created it
// shows the scene variant the schedule asks for and waits for the start: the small-game panel's
// OnSmallGameTipShowFinished or its own half second of game time, whichever comes first, starts the
// game; later calls do nothing. A scene singleton (S() answers the manager of the loaded game
// scene); it lives and dies with its scene, and takes its event listener with it.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class SmallGameMgrBase : public Velorn::TMonoSingleton<SmallGameMgrBase> {
  public:
    // The scene's variant objects; the schedule picks the one shown.
    std::vector<engine::Ref<engine::GameObject>> goList;
    engine::Ref<engine::RectTransform> Canvas;
    // The camera that shows Canvas.
    engine::Ref<engine::UICamera> CanvasCamera;
    int m_CurrentShowSceneIndex = -1;
    int ScenesIndex = 0;

    bool IsStarting() const { return m_IsStarting; }
    // The variant shown when the schedule asks for `requested` among `count`: the first stands in
    // for an index out of range; -1 when there is none. A scene builder that sets a level's pieces
    // up for the variant to be shown asks the same.
    static int ShownVariant(int requested, size_t count);
    // The variant ShownVariant picks among `count` for what the schedule asks of the current level.
    static int VariantToShow(size_t count);
    // The point of Canvas (its own coordinates) under the screen point as CanvasCamera sees it;
    // (0, 0) without either.
    engine::Vector2 GetUIPos(engine::Vector2 screenPoint) const;

  protected:
    void Awake() override;
    // Half a second of game time, then the start.
    virtual engine::Routine WaitSecChangeData();
    virtual void OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param);

    bool m_IsStarting = false;
    bool m_IsReceiveSmallGameTipMsg = false;

  private:
    void ShowVariant(int index);
};

}  // namespace Halvane::Game
