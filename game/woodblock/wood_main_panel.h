// WoodMainPanel: the mode's heads-up display, a component of the mode's scene beside the board (not
// a panel of the panel manager). It shows the scores, the coins, the chest countdown, the hourglass
// and the floating points, holds the three prop buttons, the store and back buttons and the
// tutorial overlay, decides when the hourglass fires and plays the countdown cut it grants. Its
// scene shows the loading cover; the board controller hides it first thing at its start and calls
// Init once the board exists; the per-frame work runs from then on. Its event handlers go with it.
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_array.h"
#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_camera.h"
#include "game/woodblock/main_chest_btn.h"
#include "game/woodblock/main_pop_btns.h"

class WoodMainPanel : public engine::Component {
  public:
    // The tutorial step taught by taps on the HUD (the chest and the hourglass): any press moves it on.
    static constexpr int kHudLessonStep = 4;

    // The hourglass fills one step every this many points; a cycle is three steps.
    int m_HourglassSignalNum = 1000;
    int m_HourglassLastNum = 0;
    // Filled steps of the current cycle, 0 to 2.
    int m_HourglassData = 0;
    // A countdown cut plays: the per-frame countdown display pauses.
    bool isAnimaTime = false;
    // Set by Init: the per-frame work runs from then on.
    bool isCanUpdate = false;
    // Keeps the debug button.
    bool isCheat = false;
    engine::tween::SequencePtr GuidSequence;
    // The tutorial anchors by name.
    std::map<std::string, engine::Ref<engine::RectTransform>> M_GuidRoadDic;
    // The object lifted above the tutorial mask, and where it came from.
    engine::Ref<engine::Transform> m_GuidObj;
    engine::Ref<engine::Transform> m_GuidObjPar;

    // Scene-set.
    engine::Ref<engine::Slider> m_HourglassSlider;
    std::array<engine::Ref<engine::Toggle>, 3> m_SandToggles;
    // Two texts per step marker.
    std::array<engine::Ref<engine::Text>, 6> m_SandTxt;
    // One effect per hourglass step.
    std::array<engine::Ref<engine::GameObject>, 3> m_Fxs;
    // [0] the score, [1] the best score.
    std::array<engine::Ref<engine::Text>, 2> m_ScoreTxt;
    engine::Ref<engine::Text> m_TreasureText;
    // Templates of the floating texts: [0] the points, [1] the lines.
    std::array<engine::Ref<engine::Text>, 2> m_WorldsOn;
    engine::Ref<Halvane::Game::MainChestBtn> m_MainChestBtn;
    engine::Ref<MainBombBtn> m_MainBombBtn;
    engine::Ref<MainClearerBtn> m_MainClearBtn;
    engine::Ref<MainRotatorBtn> m_MainRotateBtn;
    engine::Ref<engine::Button> m_StoreBtn;
    engine::Ref<engine::Button> m_BackBtn;
    engine::Ref<engine::Button> m_CheatBtn;
    engine::Ref<engine::GameObject> m_LoadImg;
    // Holder of the tutorial anchors.
    engine::Ref<engine::Transform> m_Parent;
    // The tutorial hand: animation "1" slides, "2" taps.
    engine::Ref<engine::SkeletonGraphic> m_GuidHand;
    engine::Ref<engine::RectTransform> m_GuidImage;
    engine::Ref<engine::Text> m_GuidText;
    std::array<engine::Ref<engine::GameObject>, 2> m_GuidObject;
    engine::Ref<engine::Transform> m_GuidMask;
    // Where the board puts its three piece slots.
    std::array<engine::Ref<engine::Transform>, 3> m_PuzzleHomes;
    engine::Ref<engine::UICamera> m_UICamera;

    // Board controller calls.
    void CloseLoadImg();
    void Init();
    // The use and cancel buttons of the props take taps (true) or not.
    void ShowButtons(bool isShow);

    void ResetByGuid();
    // A null key hides the bubble.
    void SetGuidText(const char* GuidTextId, const std::string& Followid);
    // Taps on the anchor.
    void SetGuidHandMovement(engine::RectTransform* rectTransform);
    // Slides from one anchor to the other, over and over.
    void SetGuidHandMovement(engine::RectTransform* start, engine::RectTransform* end);
    // Lifts `Up` above the mask (null: the mask goes); the object lifted before goes back first.
    void SetMask(engine::Transform* Up);
    void ResetPopDisplay();
    void ResetSandTxt(int curScore);
    void SetLeftTime(int time);

    // The hourglass's step in the current cycle for a score, and whether going from `last` to
    // `score` reaches the next step.
    static int HourglassSteps(int score, int step);
    static bool HourglassFires(int last, int score, int step);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Event handlers.
    void OnEliminateBlocks(int key, const engine::ObjectArray& param);
    void OnChangeTreasure(int key, const engine::ObjectArray& param);
    void OnCollectTreasure(int key, const engine::ObjectArray& param);
    void OnGameRestart(int key, const engine::ObjectArray& param);
    void OnReduceTimeCountDown(int key, const engine::ObjectArray& param);
    void OnGuidPuss(int key, const engine::ObjectArray& param);
    void OnPopChange(int key, const engine::ObjectArray& param);
    void OnGameStateChange(int key, const engine::ObjectArray& param);
    void OnWoodGameStart(int key, const engine::ObjectArray& param);
    void RegisterEvents();

    void OnStoreBtnClick();
    void OnBackBtnClick();

    // Slider, step count, score text and toggles from the score.
    void ShowHourglass(int score);
    // Left to the board for the end of its step: holds the board and opens the hourglass panel.
    void RunHourglass(bool clearedLines);
    void FloatText(engine::Text* text, const std::string& shown, float risesTo, bool fadeGroup);
    engine::RectTransform* Anchor(const std::string& name) const;
    void HideHand();
    // Replaces the hand's sequence by `moves` and loops its animation.
    void PlayHand(const char* animation,
                  const std::function<void(engine::tween::Sequence&, engine::Transform*)>& moves);
    void ShowGroups(int count);
    void ShowChestTime(int time);

    bool m_EventsRegistered = false;
};
