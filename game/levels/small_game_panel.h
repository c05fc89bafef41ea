// SmallGamePanel: the overlay of the small games. Each open asks the schedule for the level's next
// game, loads its scene additively under the panel and shows the title, the again button and the
// skip button; a lost game reloads the scene; a won or skipped game opens the success panel, unloads
// the scene, counts the game as passed and closes the panel. The games talk to it only through game
// events. One game scene at a time: a load waits for the unload before it, and a second load or pass
// of the same game is ignored. Single instance, not cached; main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_anim_panel.h"
#include "game/levels/small_game_data.h"

namespace Halvane::Game {

class SmallGamePanel : public Velorn::AbstractAnimPanel {
  public:
    engine::Ref<engine::Button> m_JumpBtn;
    engine::Ref<engine::Button> m_AgainBtn;
    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::RectTransform> m_TipsImg;
    engine::Ref<engine::Text> m_TipsText;
    // Blocks every tap on the panel and the game while it shows.
    engine::Ref<engine::GameObject> m_MaskObj;
    float m_WaitToOpenSuccessPanel = 0;
    std::shared_ptr<SingleSmallGameData2> m_CurrentPlaySmallGameData;
    engine::DateTime m_StartTime;
    bool m_IsPassed = false;

    // The name of the game scene this panel has loaded and not unloaded yet ("" when none).
    const std::string& loadedSceneName() const { return m_LoadedSceneName; }

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void LoadData();
    void DataAnalySis(int level);
    void RestartSmallGame();
    engine::Routine WaitToOpenSuccessPanel();
    void LookRewardADCallBackMethod(bool clicked);

    void OnPassSmallGameMethod(int key, const engine::ObjectArray& param);
    void RestartSmallGameCallBack(int key, const engine::ObjectArray& param);
    void OnChangeSmallGameBtnState(int key, const engine::ObjectArray& param);
    void OnUpdateSmallGameTitleNameCallBack(int key, const engine::ObjectArray& param);
    void OnApplicationQuitCallBack(int key, const engine::ObjectArray& param);
    void OnJumpBtnClick();
    void OnAgainBtnClick();

    // The report key "N_k" of the game being played; each use counts one in the record under it.
    std::string UseReportKey();
    // "gt_end_play" with that result, under a freshly counted report key.
    void ReportEndPlay(const std::string& result);
    void SetTitle(const std::string& text);
    void SetButtonsShown(bool shown);
    // The game's scene, loaded once: a second load while it is loaded does nothing (null).
    std::shared_ptr<engine::AsyncOperation> LoadGameScene();
    // The second half of a restart, once the old scene is gone.
    void Reload();
    // A completion handler that runs only while this panel lives.
    engine::Delegate<void(engine::AsyncOperation*)> WhileAlive(std::function<void()> then);
    // Unloads the loaded game scene (a no-op without one); the reload waits for its completion.
    std::shared_ptr<engine::AsyncOperation> UnloadGameScene();
    // What a win and a skip share once the game counts as passed.
    void FinishPassedGame();

    std::string m_LoadedSceneName;
    // A restart is under way: from its unload until the reloaded scene is there.
    bool m_IsReloading = false;
};

// The template, at the loose-file path of the registration "GamePanels/SmallGamePanel/SmallGamePanel".
void RegisterSmallGamePanelTemplate();

}  // namespace Halvane::Game
