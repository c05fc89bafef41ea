/*
 * Sets up a two-page level map from the player's current level and leads on from it. OnUIInit
 * works out levelCount first, as the page choice divides by it; it then shows one page, collects
 * the markers and initialises them. OnPanelOpen plays the page turn when the level is the first
 * past a page border. The continue button leads to the special video panel, the small games or the
 * next chat. The LevelMap functions at the top serve LevelPanelA as well.
 */
#include "game/levels/level_panel.h"

#include "engine/core/debug_log.h"
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/level_record.h"
#include "game/levels/small_game_manager.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

namespace LevelMap {

// A child without a LevelItem leaves an empty entry in the list, which InitItems skips.
std::vector<engine::Ref<LevelItem>> CollectItems(
    const std::vector<engine::Ref<engine::Transform>>& containers) {
    std::vector<engine::Ref<LevelItem>> items;
    for (const engine::Ref<engine::Transform>& container : containers) {
        if (!container) continue;
        for (int i = 0; i < container->childCount(); ++i)
            items.emplace_back(container->GetChild(i)->GetComponent<LevelItem>());
    }
    return items;
}

void InitItems(const std::vector<engine::Ref<LevelItem>>& items, int startNum) {
    for (const engine::Ref<LevelItem>& item : items) {
        if (item) item->Init(startNum);
    }
}

void OpenSettings() {
    Velorn::UIMgr::S()->OpenTopPanel(UIID::SettingPanel);
}

// Opens the next panel but closes nothing: both maps call CloseSelfPanel right after it.
void OpenSmallGamesOrNextChat() {
    if (SmallGameManager::S()->IsCurrentLevelHaveSmallGame()) {
        Velorn::EventSystem::S()->Send(EventID::OnUpdateSmallGameData);
        Velorn::UIMgr::S()->OpenTopPanel(UIID::SmallGamePanel);
    } else {
        Velorn::UIMgr::S()->OpenPanel(UIID::MainGamePanel);
    }
}

}  // namespace LevelMap

namespace {

constexpr float kTurnSeconds = 1.0f;

}  // namespace

void LevelPanel::OnUIInit() {
    // With 45 markers on the first page levelCount becomes 44; without a container the default
    // from the class stays.
    if (!LevelItemsContent.empty() && LevelItemsContent.front())
        levelCount = static_cast<int>(LevelItemsContent.front()->childCount()) - 1;
    AbstractAnimPanel::OnUIInit();
    const int level = CurLevel();
    // Level 45 gives 43 / 44 = 0, the first page, and level 46 gives 44 / 44 = 1, the second.
    // Level 1 gives -1 / 44, which integer division cuts to 0.
    const int page = ((level - 2) / levelCount) % 2;
    engine::Debug::Log(std::to_string(level) + "__" + std::to_string(page));
    for (const engine::Ref<engine::RectTransform>& content : Contents)
        Velorn::UIHelper::SetShown(content, false);
    if (page >= 0 && page < static_cast<int>(Contents.size()))
        Velorn::UIHelper::SetShown(Contents[static_cast<size_t>(page)], true);
    m_LevelItemList = LevelMap::CollectItems(LevelItemsContent);
    if (m_SettingBtn) m_SettingBtn->onClick += engine::Delegate<void()>(&LevelMap::OpenSettings);
    if (m_ContinueBtn)
        m_ContinueBtn->onClick += engine::Delegate<void()>(this, &LevelPanel::OnContinueBtnClick);
    if (m_WoodGameBtn)
        m_WoodGameBtn->onClick += engine::Delegate<void()>(this, &LevelPanel::OnStartWoodGameBtnClick);
    UpdateLevelItemState();
}

void LevelPanel::UpdateLevelItemState() {
    // The start number matters to markers with isAutoSort set; the others keep the number they
    // were built with.
    LevelMap::InitItems(m_LevelItemList, levelCount + 1);
}

void LevelPanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    const int a = CurLevel() - 2;
    // Level 46 gives a = 44 and turns the page. Level 2 gives 0, which is also divisible by
    // levelCount, so a > 0 keeps it out.
    if (a > 0 && a % levelCount == 0) PlayPageTurn();
    if (m_WoodGameBtn) m_WoodGameBtn->gameObject()->SetActive(CurLevel() > 4);
}

void LevelPanel::PlayPageTurn() {
    // The turn needs both page roots; without them the page picked in OnUIInit simply stays.
    if (Contents.size() < 2 || !Contents[0] || !Contents[1]) return;
    engine::RectTransform* leaving = Contents[0].get();
    engine::RectTransform* coming = Contents[1].get();
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // Whichever page the init showed, the turn slides the first page out and the second in.
    coming->anchoredPosition({width, 0});
    // Both pages have to be active while they slide, and OnUIInit left at most one of them shown.
    leaving->gameObject()->SetActive(true);
    coming->gameObject()->SetActive(true);
    using engine::tween::Ease;
    engine::tween::SequencePtr turn = engine::tween::NewSequence();
    turn->Append(engine::tween::AnchorPosX(coming, 0, kTurnSeconds)->SetEase(Ease::InOutCubic));
    // Join runs this slide together with the one before it, while the appended steps below wait
    // their turn: one second of sliding, one for the tip to come up, one of rest and one for it to
    // leave.
    turn->Join(engine::tween::AnchorPosX(leaving, -width, kTurnSeconds)->SetEase(Ease::InOutCubic));
    if (engine::RectTransform* tip = m_newMapTips.get()) {
        const float tipHeight = tip->rect().height;
        tip->gameObject()->SetActive(true);
        // The tip starts a whole screen height plus its own height below its resting place, so
        // that it rises into view from outside the screen.
        tip->anchoredPosition({0, -(tipHeight + height)});
        turn->Append(engine::tween::AnchorPosY(tip, 0, kTurnSeconds)->SetEase(Ease::OutBack));
        turn->AppendInterval(kTurnSeconds);
        turn->Append(
            engine::tween::AnchorPosY(tip, -(height + tipHeight), kTurnSeconds)->SetEase(Ease::InBack));
    }
    turn->SetTarget(this);
}

void LevelPanel::OnContinueBtnClick() {
    if (SmallGameManager::S()->IsCurrentLevelHaveSmallGame()) {
        // With no GameplayMgr in existence the cheat video is passed over and the ordinary way on
        // is taken.
        GameplayMgr* gameplay = GameplayMgr::Existing();
        if (gameplay && gameplay->CheckCheatVideoCanShow()) {
            // The special video panel closes the map and opens the small games itself.
            Velorn::UIMgr::S()->OpenTopPanel(UIID::CheatPlayVideoPanel);
            return;
        }
    }
    LevelMap::OpenSmallGamesOrNextChat();
    CloseSelfPanel();
}

void LevelPanel::OnStartWoodGameBtnClick() {
    const std::string level = std::to_string(CurLevel());
    Velorn::DataAnalysisMgr::CustomEventDic("c_enter_woodgame", Velorn::EventParams{{"item_level", level}});
    Velorn::DataAnalysisMgr::CustomEventDic(
        "game_start",
        Velorn::EventParams{{"start_type", "newGame"}, {"game_type", "specialLevel"}, {"game_id", "10086"}});
    CloseSelfPanel();
    // Additive loading leaves the scenes already loaded in place, so the map has to close itself.
    engine::SceneManager::LoadSceneAsync("WoodGameScene", engine::LoadSceneMode::Additive);
}

}  // namespace Halvane::Game
