// SandglassPanel: the hourglass offer that the display opens each time the score passes another
// step. It shows the chest countdown and offers to cut it: by more for a rewarded video, by less
// for free; in the tutorial the video button takes the whole countdown for free. The chosen cut
// goes to the display as OnReduceTimeCountDown. The board waits while it is open and plays on
// when it closes.
#pragma once
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_panel.h"
#include "game/woodblock/countdown_text.h"

namespace Halvane::Game {

class SandglassPanel : public Velorn::AbstractPanel {
  public:
    static constexpr int kSandSteps = 3;
    // Draws of 0..99 above this offer the video first.
    static constexpr int kFreeOfferDraws = 20;
    // The tutorial's hourglasses are those before this progress.
    static constexpr int kTutorialGuidNum = 8;
    static constexpr float kGrowAfter = 0.7f;
    static constexpr float kBackGroundAfter = 1.2f;
    static constexpr float kQuitAfter = 3;

    // Set in the template.
    engine::Ref<engine::Button> m_QuitButton;
    // [0] the free button, [1] the video button.
    std::array<engine::Ref<engine::Button>, 2> m_ChangePuzzleButton;
    CountdownTexts m_TimeText;
    engine::Ref<engine::Text> m_RewoardTimeText;
    engine::Ref<engine::Text> m_QuitTimeText;
    engine::Ref<engine::GameObject> m_MainObj;
    engine::Ref<engine::GameObject> m_BackGround;
    std::array<engine::Ref<engine::GameObject>, kSandSteps> m_SandFx;
    engine::Ref<engine::GameObject> m_GuidADImg;
    engine::Ref<engine::GameObject> m_Adpanel_A;
    engine::Ref<engine::Button> m_AdBtn_A;
    engine::Ref<engine::Button> m_QuitBtn_A;
    engine::Ref<engine::Text> m_Text_A;

    int countInOneGame = 0;
    int reduceTime_AD = 0;
    int reduceTime_ADQuit = 0;
    int getReduceTime_AD = 0;
    int getReduceTime_ADQuit = 0;
    bool isOpenedTips = false;

    // "-31m" for 1800 s: whole minutes, counted up.
    static std::string CutText(int seconds);

    void OnFreeBtnClick();
    void OnAdBtnClick();
    void OnQuitBtnClick();
    void OnOfferCloseBtnClick();
    // The rewarded video was watched.
    void OnRewardAdSuccess(bool clicked);

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;
    void Update() override;

  private:
    void Grow(int);
    void ShowBackGround(int);
    void ShowQuitButton(int);
    // The free cut taken: the cut goes out, and a non-organic player gets an interstitial.
    void TakeFreeCut();
    void Report(int type);
    void ShowCut(engine::Text* text, int seconds, bool offered);

    // Whether the table offers each cut.
    bool m_HasFreeCut = true;
    bool m_HasAdCut = true;
};

void RegisterSandglassPanelTemplate();

}  // namespace Halvane::Game
