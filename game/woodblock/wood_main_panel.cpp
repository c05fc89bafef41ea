/*
 * Drives the wooden-block HUD: score, hourglass, chest countdown, prop counts and the tutorial
 * overlay. Init fills the display from the player record and the board and registers for events;
 * from then on events change it, while Update refreshes the chest time. A score that passes an
 * hourglass mark makes the board wait and opens the sandglass panel, and a time-cut event plays
 * the countdown down. The tutorial is redrawn by ResetByGuid from the step and sub-step in the
 * record, so code that moves the step on sends OnGuidPuss afterwards.
 */
#include "game/woodblock/wood_main_panel.h"

#include <algorithm>
#include <memory>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_record.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ids/ui_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/woodblock/board/treasure_chest_data.h"
#include "game/woodblock/board_state.h"
#include "game/woodblock/touch_x.h"
#include "game/woodblock/treasure_chest_data_mgr.h"
#include "game/woodblock/wood_game_scene.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

using Halvane::Game::EventID;
using Halvane::Game::MainChestBtn;
using Halvane::Game::LevelRecord;
using Halvane::Game::PlayerInfoData;

namespace {

// The step the free hourglass cuts end in.
constexpr int kCutsDoneStep = 8;
// The props every player has once the tutorial is over.
constexpr int kPropsAfterTutorial = 9;

constexpr float kHourglassAdDelay = 1.5f;
constexpr float kHourglassPanelDelayAfterLines = 0.7f;
constexpr float kChestHiddenSeconds = 3.0f;
// The countdown cut: steps of 33 s, 0.01 s apart, from 1.3 s on.
constexpr int kCutStep = 33;
constexpr float kCutStart = 1.3f;
constexpr float kCutStepSeconds = 0.01f;

constexpr float kFloatRiseSeconds = 1.0f;
constexpr float kFloatFadeSeconds = 0.3f;
// Longer than the rise and the fade together (1.0 + 0.3 = 1.3 s), so a copy has faded out before
// it is destroyed.
constexpr float kFloatLifeSeconds = 1.5f;

// Null when there is no board, so callers check the result.
WoodenblockMatrixCtrl* Board() {
    return WoodenblockMatrixCtrl::Find();
}

// A missing argument, or one that is not a whole number, reads as 0.
int IntAt(const engine::ObjectArray& param, size_t index) {
    const int* value = engine::ArgAs<int>(param, index);
    return value ? *value : 0;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// ---- Start ----

void WoodMainPanel::Awake() {
    // The loading image covers the HUD from here until CloseLoadImg is called.
    Velorn::UIHelper::SetShown(m_LoadImg.get(), true);
}

void WoodMainPanel::CloseLoadImg() {
    Velorn::UIHelper::SetShown(m_LoadImg.get(), false);
}

void WoodMainPanel::Init() {
    GuidSequence = engine::tween::NewSequence();
    // The anchors are collected before ResetByGuid runs, because it finds the places for the hand
    // and the text bubble by name in this table.
    M_GuidRoadDic.clear();
    if (engine::Transform* holder = m_Parent.get()) {
        for (int i = 0; i < holder->childCount(); ++i) {
            engine::GameObject* anchor = holder->GetChild(i)->gameObject();
            // The anchor objects serve as positions, so they are not shown themselves.
            anchor->SetActive(false);
            M_GuidRoadDic[anchor->name()] = engine::AsRectTransform(anchor);
        }
    }
    ResetByGuid();
    for (const engine::Ref<engine::GameObject>& fx : m_Fxs)
        Velorn::UIHelper::SetShown(fx.get(), false);
    WoodenblockMatrixCtrl* board = Board();
    const int score =
        board && board->m_MyWoodenblockMatrixData ? board->m_MyWoodenblockMatrixData->CurScore : 0;
    ResetSandTxt(score);
    // Slot 0 shows the current score, slot 1 the best score.
    SetText(m_ScoreTxt[0], std::to_string(score));
    const PlayerInfoData* record = LevelRecord();
    if (record && record->treasureChestData)
        SetText(m_TreasureText, std::to_string(record->treasureChestData->m_TreasureCount));
    RegisterEvents();
    if (record) SetText(m_ScoreTxt[1], std::to_string(record->bastScore));
    if (engine::Button* store = m_StoreBtn.get())
        store->onClick += engine::Delegate<void()>(this, &WoodMainPanel::OnStoreBtnClick);
    if (engine::Button* back = m_BackBtn.get())
        back->onClick += engine::Delegate<void()>(this, &WoodMainPanel::OnBackBtnClick);
    // Update does nothing before this point, so it cannot touch the display while it is being
    // filled.
    isCanUpdate = true;
    if (engine::UICamera* camera = m_UICamera.get(); camera && board) {
        std::vector<engine::Vector3> homes;
        for (const engine::Ref<engine::Transform>& home : m_PuzzleHomes) {
            // The homes are handed over as viewport positions, as fractions of the view. The HUD
            // and the board have different cameras, and a world position of the one means nothing
            // to the other.
            if (engine::Transform* t = home.get())
                homes.push_back(camera->WorldToViewportPoint(t->position()));
        }
        board->SetPuzzleHome(homes);
    }
    if (engine::Button* cheat = m_CheatBtn.get(); cheat && !isCheat) cheat->gameObject()->SetActive(false);
    if (MainBombBtn* bomb = m_MainBombBtn.get()) bomb->Init();
    if (MainClearerBtn* clearer = m_MainClearBtn.get()) clearer->Init();
    if (MainRotatorBtn* rotator = m_MainRotateBtn.get()) rotator->Init();
    if (MainChestBtn* chest = m_MainChestBtn.get()) chest->Init();
}

void WoodMainPanel::RegisterEvents() {
    // Once for the panel's whole life, however often it is initialised.
    if (m_EventsRegistered) return;
    m_EventsRegistered = true;
    using Handler = void (WoodMainPanel::*)(int, const engine::ObjectArray&);
    // To handle another event, add a row here; the loop below registers each row.
    const std::pair<EventID, Handler> handlers[] = {
        {EventID::OnEliminateBlocks, &WoodMainPanel::OnEliminateBlocks},
        {EventID::OnChangeTreasure, &WoodMainPanel::OnChangeTreasure},
        {EventID::CollectTreasure, &WoodMainPanel::OnCollectTreasure},
        {EventID::OnGameRestart, &WoodMainPanel::OnGameRestart},
        {EventID::OnReduceTimeCountDown, &WoodMainPanel::OnReduceTimeCountDown},
        {EventID::OnGuidPuss, &WoodMainPanel::OnGuidPuss},
        {EventID::OnPopChange, &WoodMainPanel::OnPopChange},
        {EventID::OnGameStateChange, &WoodMainPanel::OnGameStateChange},
        {EventID::OnWoodGameStart, &WoodMainPanel::OnWoodGameStart},
    };
    for (const auto& [key, handler] : handlers)
        Keep(Velorn::Listen(key, Velorn::OnEvent(this, handler)));
}

void WoodMainPanel::OnDestroy() {
    // The drag animation loops without end, so it has to be stopped when the panel goes.
    if (GuidSequence) GuidSequence->Kill();
}

void WoodMainPanel::ShowButtons(bool isShow) {
    if (MainBombBtn* bomb = m_MainBombBtn.get()) bomb->IsShowAddBtn(isShow);
    if (MainClearerBtn* clearer = m_MainClearBtn.get()) clearer->IsShowAddBtn(isShow);
    if (MainRotatorBtn* rotator = m_MainRotateBtn.get()) rotator->IsShowAddBtn(isShow);
}

// ---- Per frame ----

void WoodMainPanel::Update() {
    if (!isCanUpdate) return;
    Halvane::Game::TreasureChestDataMgr* chest = Halvane::Game::TreasureChestDataMgr::S();
    // The refresh stands first in the condition, so the countdown goes on during a cut animation
    // and just its display is held back.
    if (chest->CheckToRefreshTime() && !isAnimaTime) ShowChestTime(chest->m_LeftCountDown);
    PlayerInfoData* record = LevelRecord();
    // During the HUD lesson a press anywhere counts as "next". The sub-step is raised before the
    // event is sent, because ResetByGuid reads it from the record.
    if (record && record->guidNum == kHudLessonStep && Halvane::Game::TouchX::TouchBeganThisFrame()) {
        record->AddSonGuidNum();
        Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
    }
}

void WoodMainPanel::SetLeftTime(int time) {
    ShowChestTime(time);
}

void WoodMainPanel::ShowChestTime(int time) {
    if (MainChestBtn* chest = m_MainChestBtn.get()) chest->SetLeftTime(time);
}

// ---- Hourglass ----

int WoodMainPanel::HourglassSteps(int score, int step) {
    // Gives how many marks of the current cycle of three are passed, 0 to 2. With a step of 100, a
    // score of 750 is 150 into its cycle and gives 1. A step of 0 or less gives 0.
    return step > 0 ? (score % (3 * step)) / step : 0;
}

bool WoodMainPanel::HourglassFires(int last, int score, int step) {
    // Subtracting last and adding its remainder measures the score from the last mark passed. With
    // a step of 100 and last at 190, a score of 205 gives 105 and fires, while 199 gives 99 and
    // does not.
    return step > 0 && score - last + last % step >= step;
}

void WoodMainPanel::ShowHourglass(int score) {
    const int cycle = 3 * m_HourglassSignalNum;
    const int inCycle = cycle > 0 ? score % cycle : 0;
    m_HourglassData = HourglassSteps(score, m_HourglassSignalNum);
    // The slider spans a whole cycle of three steps: with a step of 100, a score of 750 stands at
    // 150 / 300 = 0.5.
    if (engine::Slider* slider = m_HourglassSlider.get())
        slider->value(cycle > 0 ? static_cast<float>(inCycle) / static_cast<float>(cycle) : 0.0f);
    SetText(m_ScoreTxt[0], std::to_string(score));
    for (size_t i = 0; i < m_SandToggles.size(); ++i) {
        // The toggles light from the first one up, as many as there are marks passed. At the end
        // of a cycle the count falls back to 0 and they go dark.
        if (engine::Toggle* toggle = m_SandToggles[i].get())
            toggle->isOn(static_cast<int>(i) < m_HourglassData);
    }
}

void WoodMainPanel::ResetSandTxt(int curScore) {
    const int cycle = 3 * m_HourglassSignalNum;
    // Integer division drops the part of the cycle already played. With a step of 100, a score of
    // 750 gives a base of 600 and the markers 700, 800 and 900.
    const int base = cycle > 0 ? (curScore / cycle) * cycle : 0;
    for (int k = 0; k < 3; ++k) {
        const std::string marker = std::to_string(base + (k + 1) * m_HourglassSignalNum);
        // Each marker is written to two neighbouring labels, so m_SandTxt holds three pairs.
        SetText(m_SandTxt[static_cast<size_t>(2 * k)], marker);
        SetText(m_SandTxt[static_cast<size_t>(2 * k + 1)], marker);
    }
}

void WoodMainPanel::OnWoodGameStart(int, const engine::ObjectArray& param) {
    const int score = IntAt(param, 0);
    // A resumed score becomes the starting point, so marks passed in an earlier session do not
    // fire again.
    m_HourglassLastNum = score;
    ShowHourglass(score);
    ResetSandTxt(score);
}

void WoodMainPanel::OnEliminateBlocks(int, const engine::ObjectArray& param) {
    // The event carries the new score, the points gained and the number of lines cleared, in this
    // order.
    const int score = IntAt(param, 0), gained = IntAt(param, 1), lines = IntAt(param, 2);
    // Comes before the hourglass may run, because it sets m_HourglassData, which RunHourglass
    // passes to the panel.
    ShowHourglass(score);
    if (HourglassFires(m_HourglassLastNum, score, m_HourglassSignalNum)) {
        if (WoodenblockMatrixCtrl* board = Board()) {
            // Left beside whatever else is pending, so that neither is lost.
            board->DoActionInNextUpdatye(
                WoodenblockMatrixCtrl::Action::Guarded(this, [this, lines] { RunHourglass(lines > 0); }));
        }
    }
    // Stored after the test above, which needs the score from before this move.
    m_HourglassLastNum = score;
    ResetSandTxt(score);
    if (engine::Text* points = m_WorldsOn[0].get())
        FloatText(points, "+" + std::to_string(gained), 150, false);
    // The line count floats up just when lines were cleared, whereas the points float up on each
    // of these events.
    if (engine::Text* cleared = m_WorldsOn[1].get(); cleared && lines > 0)
        FloatText(cleared, "+" + std::to_string(lines), 250, true);
}

void WoodMainPanel::RunHourglass(bool clearedLines) {
    // The board is set waiting at once, so no piece can be played during the delay before the
    // panel opens.
    Halvane::Game::ChangeBoardState(WoodenCtrlFsmState::Wait);
    const PlayerInfoData* record = LevelRecord();
    const int level = record ? record->curLevel : 0;
    if (Halvane::Game::LevelAds::OrganicInterReady(level)) {
        Halvane::Game::LevelAds::ShowAdComing();
        Halvane::Game::LevelAds::PlayInterAdAfter("SandglassPanelInter", level, kHourglassAdDelay);
    }
    // After cleared lines the panel waits 0.7 s, which leaves their effect time to show; otherwise
    // the delay is 0. An advertisement, if one is ready, has its own delay of 1.5 s and does not
    // hold the panel back here.
    Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Scale(
        Velorn::Run<int>::Guarded(this,
                                  [this](int) {
                                      Velorn::UIMgr::S()->OpenPanel(Halvane::Game::UIID::SandglassPanel,
                                                                    engine::ObjectArray{m_HourglassData});
                                  }),
        clearedLines ? kHourglassPanelDelayAfterLines : 0.0f)));
}

// The label given is a model: it gets the text, but a copy of it flies and is destroyed. Several
// floats can therefore be in the air at once, each with its own animation.
void WoodMainPanel::FloatText(engine::Text* text, const std::string& shown, float risesTo, bool fadeGroup) {
    text->text = shown;
    engine::GameObject* copy =
        engine::GameObject::Instantiate(text->gameObject(), text->gameObject()->parent());
    // The copy is switched on explicitly, so the model itself may stay hidden.
    copy->SetActive(true);
    engine::RectTransform* rect = engine::AsRectTransform(copy);
    using engine::tween::Ease;
    engine::tween::SequencePtr flight = engine::tween::NewSequence();
    if (rect)
        flight->Append(engine::tween::AnchorPosY(rect, risesTo, kFloatRiseSeconds)->SetEase(Ease::OutQuad));
    // With fadeGroup the whole copy fades through its canvas group, including any children.
    // Without a group the text alone is faded.
    engine::CanvasGroup* group = fadeGroup ? copy->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group)
        flight->Insert(kFloatRiseSeconds, engine::tween::Fade(group, 0, kFloatFadeSeconds));
    else if (auto* graphic = copy->GetComponent<engine::Text>())
        flight->Insert(kFloatRiseSeconds, engine::tween::Fade(graphic, 0, kFloatFadeSeconds));
    flight->SetTarget(copy);
    // Guarded by the copy, not by the panel, since the copy is what the callback uses.
    Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Scale(
        Velorn::Run<int>::Guarded(copy, [copy](int) { engine::Object::Destroy(copy); }), kFloatLifeSeconds)));
}

// ---- Chest ----

void WoodMainPanel::OnChangeTreasure(int, const engine::ObjectArray& param) {
    // An event without arguments leaves the coin text alone and refreshes just the chest time.
    if (!param.empty()) SetText(m_TreasureText, std::to_string(IntAt(param, 0)));
    ShowChestTime(Halvane::Game::TreasureChestDataMgr::S()->m_LeftCountDown);
}

void WoodMainPanel::OnCollectTreasure(int, const engine::ObjectArray&) {
    MainChestBtn* chest = m_MainChestBtn.get();
    if (!chest) return;
    chest->gameObject()->SetActive(false);
    // A reference is kept instead of the bare pointer, so the callback can tell whether the button
    // still exists after the 3 seconds.
    const engine::Ref<MainChestBtn> button = chest;
    Keep(Velorn::TimerConnection(
        Velorn::Timer::S()->Post2Scale(Velorn::Run<int>::Guarded(this,
                                                                 [button](int) {
                                                                     if (MainChestBtn* b = button.get())
                                                                         b->gameObject()->SetActive(true);
                                                                 }),
                                       kChestHiddenSeconds)));
}

// Plays a cut of the chest time in two parts: quick display steps, then one callback that sets the
// real countdown. With 1000 s left and a cut of 600, the target is 400; 18 steps of 33 bring the
// display to 406, and the last callback sets 400. A cut larger than the time left stops at 0.
void WoodMainPanel::OnReduceTimeCountDown(int, const engine::ObjectArray& param) {
    const int seconds = IntAt(param, 0);
    // The effect belongs to the number of marks passed, and the range is checked because that
    // number is used as an index.
    if (m_HourglassData >= 0 && static_cast<size_t>(m_HourglassData) < m_Fxs.size())
        Velorn::UIHelper::SetShown(m_Fxs[static_cast<size_t>(m_HourglassData)].get(), true);
    // Keeps Update from writing the real time over the running animation.
    isAnimaTime = true;
    Halvane::Game::TreasureChestDataMgr* chest = Halvane::Game::TreasureChestDataMgr::S();
    // One shared counter for all the step callbacks; it lives until the last of them is released,
    // long after this method has returned.
    auto shown = std::make_shared<int>(chest->m_LeftCountDown);
    const int target = std::max(0, *shown - seconds);
    const int d = *shown - target;
    Velorn::Timer* timer = Velorn::Timer::S();
    if (d >= kCutStep) {
        // Less than 33 s gives no step at all, and the countdown is then just set at the end. A
        // remainder below 33 is left to the last callback as well.
        for (int i = 0; i < d / kCutStep; ++i) {
            Keep(Velorn::TimerConnection(
                timer->Post2Scale(Velorn::Run<int>::Guarded(this,
                                                            [this, shown](int) {
                                                                *shown -= kCutStep;
                                                                ShowChestTime(*shown);
                                                            }),
                                  kCutStart + kCutStepSeconds * static_cast<float>(i))));
        }
    }
    // Runs after the last step: the delay grows with d / 23, the steps with d / 33. For d = 600
    // the last step falls at 1.47 s and this callback at about 1.56 s.
    Keep(Velorn::TimerConnection(timer->Post2Scale(
        Velorn::Run<int>::Guarded(this,
                                  [this, target](int) {
                                      // This sets the stored value but not the label, which
                                      // follows at the next refresh that Update shows.
                                      Halvane::Game::TreasureChestDataMgr::S()->m_LeftCountDown = target;
                                      isAnimaTime = false;
                                  }),
        kCutStart + static_cast<float>(d) * kCutStepSeconds / 23.0f)));
}

// ---- Board and record changes ----

void WoodMainPanel::OnGameRestart(int, const engine::ObjectArray&) {
    const PlayerInfoData* record = LevelRecord();
    if (!record) return;
    SetText(m_ScoreTxt[1], std::to_string(record->bastScore));
    SetText(m_ScoreTxt[0], std::to_string(record->curScore));
}

void WoodMainPanel::OnGuidPuss(int, const engine::ObjectArray&) {
    ResetByGuid();
}

void WoodMainPanel::OnPopChange(int, const engine::ObjectArray&) {
    ResetPopDisplay();
}

// Also called by ResetByGuid after it has granted props, so that the buttons show the new counts.
void WoodMainPanel::ResetPopDisplay() {
    const PlayerInfoData* record = LevelRecord();
    if (!record) return;
    if (MainRotatorBtn* rotator = m_MainRotateBtn.get()) rotator->SetCount(record->rotateCount);
    if (MainBombBtn* bomb = m_MainBombBtn.get()) bomb->SetCount(record->bomCount);
    if (MainClearerBtn* clearer = m_MainClearBtn.get()) clearer->SetCount(record->clearerCount);
}

void WoodMainPanel::OnGameStateChange(int, const engine::ObjectArray&) {
    const WoodenblockMatrixCtrl* board = Board();
    // Without a board the button is switched off as well.
    if (engine::Button* back = m_BackBtn.get()) back->interactable(board && board->IsCanExit());
}

// ---- Buttons ----

void WoodMainPanel::OnStoreBtnClick() {
    Velorn::UIMgr::S()->OpenPanel(Halvane::Game::UIID::PopStorePanel);
    // The board waits while the store is open, and the tutorial hand is hidden so that it does not
    // point across the panel.
    Halvane::Game::ChangeBoardState(WoodenCtrlFsmState::Wait);
    HideHand();
}

void WoodMainPanel::OnBackBtnClick() {
    const WoodenblockMatrixCtrl* board = Board();
    // Asked again at the click, because the button's state dates from the last OnGameStateChange
    // event.
    if (!board || !board->IsCanExit()) return;
    const PlayerInfoData* record = LevelRecord();
    const int coins = record && record->treasureChestData ? record->treasureChestData->m_TreasureCount : 0;
    Velorn::DataAnalysisMgr::CustomEventDic("c_exit_woodgame",
                                            Velorn::EventParams{{"item_treasure", std::to_string(coins)}});
    engine::SceneManager::UnloadSceneAsync(Halvane::Game::WoodGameSceneName());
    Velorn::UIMgr::S()->OpenTopPanel(Halvane::Game::UIID::LevelPanelABTest);
}

// ---- Tutorial overlay ----

engine::RectTransform* WoodMainPanel::Anchor(const std::string& name) const {
    // A lookup with find adds no empty entry for an unknown name. The null it gives is accepted by
    // the hand and bubble methods, which then leave the position as it is.
    auto it = M_GuidRoadDic.find(name);
    return it == M_GuidRoadDic.end() ? nullptr : it->second.get();
}

void WoodMainPanel::HideHand() {
    if (engine::SkeletonGraphic* hand = m_GuidHand.get()) hand->gameObject()->SetActive(false);
}

void WoodMainPanel::ShowGroups(int count) {
    // Shows the first count groups and hides the rest, so 0 hides them all.
    for (size_t i = 0; i < m_GuidObject.size(); ++i)
        Velorn::UIHelper::SetShown(m_GuidObject[i].get(), static_cast<int>(i) < count);
}

// Redraws the overlay for the current step (g) and sub-step (s), starting with the groups hidden.
// Hand anchors are named after both: "32S" and "32E" are the start and end of the slide in step 3,
// sub-step 2, and "21" is the tap in step 2, sub-step 1. Names ending in T place the text bubble.
// Some steps also grant props or move the tutorial on.
void WoodMainPanel::ResetByGuid() {
    ShowGroups(0);
    PlayerInfoData* record = LevelRecord();
    if (!record) return;
    const int g = record->guidNum, s = record->sonGuidNum;
    auto tapAt = [this](const char* anchor) { SetGuidHandMovement(Anchor(anchor)); };
    auto slide = [this](const char* from, const char* to) { SetGuidHandMovement(Anchor(from), Anchor(to)); };
    // The first two steps teach dragging, and they return with the groups still hidden.
    if (g == 0 || g == 1) {
        if (s == 0)
            g == 0 ? slide("00S", "00E") : slide("10S", "10E");
        else if (s == 1)
            HideHand();
        SetGuidText(g == 0 ? "Guid_DragAndPlace" : "Guid_MoreSquaresEliminated", "10T");
        return;
    }
    if (g == 2) {
        if (s == 0) {
            record->AddBomCount(1);
            ResetPopDisplay();
            SetGuidText("Guid_UseProps", "10T");
            tapAt("20");
        } else if (s == 1) {
            SetGuidText("Guid_Bomb", "10T");
            tapAt("21");
        } else if (s == 2) {
            HideHand();
        }
        ShowGroups(1);
        return;
    }
    if (g == 3) {
        if (s == 0) {
            // The count is set, not added to, so drawing this sub-step again still leaves one
            // rotation.
            record->SetRotateCount(1);
            SetGuidText("Guid_UseProps", "10T");
            tapAt("30");
        } else if (s == 1) {
            SetGuidText("Guid_Spin", "10T");
            tapAt("31");
        } else if (s == 2) {
            slide("32S", "32E");
        } else if (s == 3) {
            HideHand();
        }
        ShowGroups(1);
        return;
    }
    if (g == kHudLessonStep) {
        if (s == 0) {
            // The explained widget is lifted onto the mask: first the chest button, then the
            // hourglass.
            SetMask(m_MainChestBtn ? m_MainChestBtn->transform() : nullptr);
            SetGuidText("Guid_TreasureChests", "20T");
        } else if (s == 1) {
            SetMask(m_HourglassSlider ? m_HourglassSlider->transform() : nullptr);
            SetGuidText("Guid_ReduceTime", "20T");
        } else if (s == 2) {
            // Puts the lifted hourglass back under its own parent before the lesson ends.
            SetMask(nullptr);
            SetGuidText(nullptr, "");
            record->SetBomCount(kPropsAfterTutorial);
            record->SetRotateCount(kPropsAfterTutorial);
            record->SetClearerCount(kPropsAfterTutorial);
            ResetPopDisplay();
            // The step must move on before the event goes out. The handler calls this method
            // again, and with the old step it would enter this branch and send once more.
            record->AddGuidNumber();
            Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
        }
        HideHand();
        ShowGroups(2);
        return;
    }
    // This step has nothing to show: it moves on at once, again raising the step before sending.
    if (g == kCutsDoneStep) {
        record->AddGuidNumber();
        Velorn::EventSystem::S()->Send(EventID::OnGuidPuss);
        HideHand();
        ShowGroups(2);
        return;
    }
    // Steps without a lesson here take the hand, mask and text away and show the first two groups.
    HideHand();
    SetMask(nullptr);
    SetGuidText(nullptr, "");
    ShowGroups(2);
}

void WoodMainPanel::SetGuidText(const char* GuidTextId, const std::string& Followid) {
    engine::RectTransform* bubble = m_GuidImage.get();
    if (!bubble) return;
    // A null text id hides the bubble. With a text but an unknown anchor, the bubble shows where
    // it last stood.
    if (!GuidTextId) {
        bubble->gameObject()->SetActive(false);
        return;
    }
    bubble->gameObject()->SetActive(true);
    SetText(m_GuidText, Velorn::TDLanguageTable::Get(GuidTextId));
    if (engine::RectTransform* anchor = Anchor(Followid)) bubble->position(anchor->position());
}

void WoodMainPanel::SetGuidHandMovement(engine::RectTransform* rectTransform) {
    if (!rectTransform) return;
    // A tap: the hand goes to the spot in 0.1 s and stays there, playing animation "2".
    PlayHand("2", [rectTransform](engine::tween::Sequence& moves, engine::Transform* hand) {
        moves.Append(engine::tween::Move(hand, rectTransform->position(), 0.1f));
    });
}

void WoodMainPanel::SetGuidHandMovement(engine::RectTransform* start, engine::RectTransform* end) {
    if (!start || !end) return;
    PlayHand("1", [start, end](engine::tween::Sequence& moves, engine::Transform* hand) {
        // A drag: the hand jumps to the start, glides to the end in 0.5 s and rests 0.7 s, then
        // repeats until the sequence is killed.
        moves.Append(engine::tween::Move(hand, start->position(), 0.01f));
        moves.Append(engine::tween::Move(hand, end->position(), 0.5f)->SetEase(engine::tween::Ease::OutQuad));
        moves.AppendInterval(0.7f);
        moves.SetLoops(-1);
    });
}

void WoodMainPanel::PlayHand(const char* animation,
                             const std::function<void(engine::tween::Sequence&, engine::Transform*)>& moves) {
    // One hand animation at a time.
    if (GuidSequence) GuidSequence->Kill();
    engine::SkeletonGraphic* hand = m_GuidHand.get();
    if (!hand) return;
    GuidSequence = engine::tween::NewSequence();
    // The builder runs here, before this method returns, so the anchor pointers it captured are
    // used right away and not kept.
    moves(*GuidSequence, hand->transform());
    GuidSequence->SetTarget(hand);
    hand->gameObject()->SetActive(true);
    if (engine::AnimationState* state = hand->state()) state->SetAnimation(0, animation, true);
}

void WoodMainPanel::SetMask(engine::Transform* Up) {
    // The widget lifted before goes back first, so at most one is on the mask at a time. Passing
    // true keeps its place on the screen while the parent changes.
    if (engine::Transform* lifted = m_GuidObj.get()) lifted->SetParent(m_GuidObjPar.get(), true);
    m_GuidObj = nullptr;
    m_GuidObjPar = nullptr;
    engine::Transform* mask = m_GuidMask.get();
    if (!Up) {
        if (mask) mask->gameObject()->SetActive(false);
        return;
    }
    m_GuidObj = Up;
    // The parent has to be noted before the move below, or the way back would be lost.
    m_GuidObjPar = Up->parent();
    if (mask) {
        // As a child of the mask the widget is drawn over it and stands out from the covered HUD.
        Up->SetParent(mask, true);
        mask->gameObject()->SetActive(true);
    }
}
