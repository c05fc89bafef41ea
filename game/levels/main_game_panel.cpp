/*
 * Plays one chat level, from its opening message to a win or a loss. OnPanelOpen loads the level's
 * rows, shows the first message and its answer buttons, and then waits for an event. A picked
 * answer arrives in OnUserClickAnswerBtnMethod, and WaitSecSpawnAIChat shows the reply with new
 * buttons, which closes the loop. A row whose jumpto does not continue the chat leads to
 * ShowWinOrLosePanel, which reports, advances and saves the level and closes the panel. The
 * listeners and the guide timer live from open to close.
 */
#include "game/levels/main_game_panel.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "engine/tween/shortcuts.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/format/string_format.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/ui/float_message.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/answer_item.h"
#include "game/levels/background_data.h"
#include "game/levels/chat_item_base.h"
#include "game/levels/chat_mgr.h"
#include "game/levels/level_record.h"
#include "game/levels/level_reports.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

namespace {

using Velorn::EventSystem;
using Velorn::OnEvent;

constexpr const char* kInterPlacement = "Inter0";
constexpr const char* kAdComing = "Ad is coming...";
constexpr const char* kGameType = "mainGameLevel";
constexpr float kGuideFirstDelay = 5;
constexpr float kGuideAgainDelay = 2;
constexpr float kEndingSeconds = 3;
constexpr float kAgainAdDelay = 1.5f;
constexpr int kReviewLevel = 3;
constexpr int kChatExtraHeight = 30;
// The title card slides in, stays this long and slides out again, so that it covers the chat only
// while the level begins, even when a panel or a guide keeps the player from answering.
constexpr float kTitleCardSlide = 0.5f;
constexpr float kTitleCardStay = 2.0f;

bool IsNonOrganic() {
    return Velorn::InstallReferrerMgr::S()->isNonOrganicUser();
}

// Returns nullptr when the prefab or the parent is missing, and callers test for it. Being last
// sibling puts a new message below the earlier ones.
engine::GameObject* Spawn(const std::string& path, engine::RectTransform* parent) {
    auto prefab = engine::Resources::Load<engine::PrefabAsset>(path);
    if (!prefab || !parent) return nullptr;
    engine::GameObject* made = prefab->Instantiate(parent->gameObject());
    made->SetAsLastSibling();
    return made;
}

}  // namespace

void MainGamePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    // Has to come first: it picks the buttons that the click handlers below are attached to.
    SetLayout(0);
    if (m_SettingBtn)
        m_SettingBtn->onClick += engine::Delegate<void()>(this, &MainGamePanel::OnSettingBtnPressed);
    if (m_AgainBtn) m_AgainBtn->onClick += engine::Delegate<void()>(this, &MainGamePanel::OnAgainBtnPressed);
    if (m_ChatItemParent) m_ChatItemParentVLG = m_ChatItemParent->GetComponent<engine::VerticalLayoutGroup>();
    if (m_StartTipImg) {
        engine::Transform* card = m_StartTipImg->transform();
        // The card starts half a screen below its place and rises to it within a second.
        card->localPosition({0, -0.5f * static_cast<float>(engine::Screen::height()), 0});
        engine::tween::LocalMove(card, {0, 0, 0}, 1)->SetEase(engine::tween::Ease::OutBack);
    }
    Velorn::UIHelper::SetShown(WinFX, false);
    Velorn::UIHelper::SetShown(LoseFx, false);
    UseBackGroundImg();
}

// Shows one layout root, hides the others and points the plain members at that layout's controls,
// so the rest of the panel need not know which one is in use. The index must exist in each of the
// four control lists.
void MainGamePanel::SetLayout(size_t index) {
    for (size_t i = 0; i < m_LayoutRoot_AB.size(); ++i)
        Velorn::UIHelper::SetShown(m_LayoutRoot_AB[i], i == index);
    m_UserNameText = m_UserNameText_AB[index];
    m_AgainBtn = m_AgainBtn_AB[index];
    m_SettingBtn = m_SettingBtn_AB[index];
    m_ShareBtn = m_ShareBtn_AB[index];
}

void MainGamePanel::UseBackGroundImg() {
    if (!m_BackgroundImg) return;
    PlayerInfoData* record = LevelRecord();
    // Background numbers start at 1; 0, or no record yet, means no picture and hides the image.
    const int number = record ? record->m_CurrentBackground : 0;
    std::shared_ptr<engine::Sprite> sprite =
        number > 0 ? BackgroundData::Numbered(BackgroundData::Load()->m_BackGroundImgs, number) : nullptr;
    // A number the asset has no picture for shows none rather than a blank plate.
    m_BackgroundImg->sprite = sprite;
    m_BackgroundImg->gameObject()->SetActive(sprite != nullptr);
}

void MainGamePanel::OnPanelOpen(const engine::ObjectArray& args) {
    AbstractAnimPanel::OnPanelOpen(args);
    if (m_StateText) m_StateText->text = Velorn::TDLanguageTable::Get("MainGamePanel_OnLine");
    Velorn::UIHelper::SetShown(m_MaskObj, false);
    m_StartTime = engine::DateTime::Now();
    ListenWhileOpen();
    if (m_LevelText) m_LevelText->gameObject()->SetActive(GameplayMgr::CheatFlag());
    // The key is missing at first, which reads as -1, and the first picked answer sets it to 0.
    // Until then the guide is due five seconds after each open.
    if (engine::PlayerPrefs::GetInt(m_IsShowGuideInFirstSceneKey, -1) != 0) PostGuide(kGuideFirstDelay);
    // Must run before the lines below: it fills the message list, the partner's name and picture
    // and the title that they show.
    ReadDataAndInit();
    InitSpawnChatItem();
    if (m_UserNameText) m_UserNameText->text = m_UserName;
    if (m_HeadIconImg) m_HeadIconImg->texture = m_AIHeadIcon;
    if (m_StartIipImgText) m_StartIipImgText->text = m_Title;
    Velorn::UIHelper::SetShown(m_StartTipImg, true);
    ShowTitleCard();
    if (CurLevel() == kReviewLevel && engine::PlayerPrefs::GetInt("HasRate", 0) != 1)
        Velorn::UIMgr::S()->OpenTopPanel(UIID::ReviewPanel);
    LevelReports::GameStart("newGame", kGameType, CurLevel());
}

void MainGamePanel::ShowTitleCard() {
    engine::RectTransform* item = m_StartTipItem.get();
    if (!item) return;
    // It leaves on the side opposite to the one it came from.
    const float away = -item->anchoredPosition().x;
    // The whole card takes 0.5 + 2 + 0.5 = 3 seconds. An item that came from x = -800 leaves at
    // 800, and if it is still there at the next open it comes in from that side.
    engine::tween::NewSequence()
        ->Append(engine::tween::AnchorPosX(item, 0, kTitleCardSlide))
        ->AppendInterval(kTitleCardStay)
        ->Append(engine::tween::AnchorPosX(item, away, kTitleCardSlide))
        ->AppendCallback(engine::tween::TweenCallback(this, &MainGamePanel::HideTitleCard));
}

void MainGamePanel::HideTitleCard() {
    Velorn::UIHelper::SetShown(m_StartTipImg, false);
}

void MainGamePanel::OnClose() {
    AbstractAnimPanel::OnClose();
    // Stopping the ending held here during its three-second wait keeps it from advancing the
    // level, opening a panel or saving after the chat is gone. When the ending closes the panel
    // itself, that is its last step, so nothing is lost.
    if (m_EndingHandle) {
        StopCoroutine(m_EndingHandle);
        m_EndingHandle = {};
    }
    // A closed panel waits in the cache: what it listened to and the guide it was about to show
    // belong to the chat it showed.
    m_OpenConnections.Clear();
    m_GuideTimer.Reset();
}

// OnClose clears these connections and the next open makes them anew. Without that, a cached panel
// opened twice would handle one click twice.
void MainGamePanel::ListenWhileOpen() {
    m_OpenConnections.Add(Velorn::Listen(EventID::OnUserClickAnswerBtn,
                                         OnEvent(this, &MainGamePanel::OnUserClickAnswerBtnMethod)));
    m_OpenConnections.Add(Velorn::Listen(EventID::OnGuideClickAnswerItemHiddle,
                                         OnEvent(this, &MainGamePanel::OnGuideClickAnswerItemHiddleMethod)));
    m_OpenConnections.Add(Velorn::Listen(Velorn::EngineEventID::OnApplicationQuit,
                                         OnEvent(this, &MainGamePanel::OnApplicationQuitCallBack)));
}

void MainGamePanel::PostGuide(float delay) {
    // One guide waits at a time: a new wait replaces the one before.
    m_GuideTimer = Velorn::TimerConnection(
        Velorn::Timer::S()->Post2Really(Velorn::Run<int>(this, &MainGamePanel::ShowGuide), delay));
}

// The level's first row is its title row: keyword is the title and icon the player's own picture.
// The rows after it are the messages, and the first of these gives the partner's name, kept in
// m_UserName, and picture.
void MainGamePanel::ReadDataAndInit() {
    const int level = CurLevel();
    if (m_LevelText) m_LevelText->text = std::to_string(level);
    std::vector<LevelRow> rows = ChatScript::RowsOfLevel(*TDLevelsTable::dataList(), level);
    // Cleared before the early return, so that a level without rows leaves InitSpawnChatItem
    // nothing to show instead of the previous chat. Such a level is not counted as entered either.
    m_LevelList.clear();
    if (rows.empty()) return;
    DataAnalySis_LevelStart(level);
    const LevelRow title = rows.front();
    m_Title = std::string(title->keyword());
    const std::string userHead(title->icon());
    m_LevelList.assign(rows.begin() + 1, rows.end());
    std::string partnerHead;
    if (!m_LevelList.empty()) {
        m_UserName = std::string(m_LevelList.front()->name());
        partnerHead = std::string(m_LevelList.front()->icon());
    }
    m_AIHeadIcon = ChatMgr::S()->LoadTextureByName(partnerHead);
    m_UserHeadIcon = ChatMgr::S()->LoadTextureByName(userHead);
}

void MainGamePanel::DataAnalySis_LevelStart(int level) {
    if (PlayerInfoData* record = LevelRecord()) record->UpdateLevelEnterCount(std::to_string(level), 1);
    LevelReports::StartPlay(std::to_string(level));
}

// Only the result "1" counts as success; whatever else a script holds is reported as "fail".
void MainGamePanel::DataAnalySis_LevelPass(int level, const std::string& result) {
    LevelReports::EndPlay(std::to_string(level), result == "1" ? "success" : "fail", m_StartTime);
    // The event's name carries the level plus 3, so level 5 sends "w_key_behavior8".
    Velorn::DataAnalysisMgr::CustomEventDic(
        Velorn::Format("w_key_behavior{0}", static_cast<int64_t>(level) + 3), Velorn::EventParams{});
}

void MainGamePanel::InitSpawnChatItem() {
    // A level without an opening message shows nothing; the again and settings buttons still work.
    if (m_LevelList.empty()) return;
    const LevelRow& opening = m_LevelList.front();
    if (!opening->talk().empty()) {
        SpawnAIChatItem(opening, true);
        SpawnAIChatItem(opening, false);
    }
    // Comes before SpawnUserAnswerItem, which may change the button kind: old buttons have to be
    // removed in the way that suits the kind they were made as.
    UnSpawnUserAnswerItem();
    SpawnUserAnswerItem(opening);
}

void MainGamePanel::SpawnAIChatItem(const LevelRow& row, bool isChatMsg) {
    SpawnChatItem(m_AIChatItemPath, m_AIHeadIcon, row, isChatMsg);
}

void MainGamePanel::SpawnUserChatItem(const LevelRow& row, bool isChatMsg) {
    SpawnChatItem(m_UserChatItemPath, m_UserHeadIcon, row, isChatMsg);
}

// Makes one bubble for one part of a row, its text or its picture, and nothing if that part is
// empty. Callers therefore call it twice per row, text first, to get both in order.
void MainGamePanel::SpawnChatItem(const std::string& path, const std::shared_ptr<engine::Texture>& head,
                                  const LevelRow& row, bool isChatMsg) {
    if (!row || (isChatMsg ? row->talk().empty() : row->picturename().empty())) return;
    engine::GameObject* made = Spawn(path, m_ChatItemParent.get());
    ChatItemBase* item = made ? made->GetComponent<ChatItemBase>() : nullptr;
    if (!item) return;
    item->UpdateHeadIcon(head);
    if (isChatMsg) {
        item->UpdateChatTextContent(std::string(row->talk()));
    } else {
        item->UpdateChatImg(std::string(row->picturename()));
    }
    // Runs after the content is set, so that the item is measured with its text or picture.
    UpdateChatItemParentLength();
}

// Adds up the heights by hand, with the layout's spacing and padding. Items of 100, 60 and 60 with
// spacing 10 and a vertical padding of 20 give 220 + 20 + 20, and the extra 30 makes 290.
void MainGamePanel::UpdateChatItemParentLength() {
    engine::RectTransform* container = m_ChatItemParent.get();
    if (!container) return;
    float height = 0;
    int count = 0;
    for (size_t i = 0; i < container->gameObject()->childCount(); ++i) {
        engine::GameObject* child = container->gameObject()->GetChild(i);
        engine::RectTransform* rect = engine::AsRectTransform(child);
        // A child destroyed in this frame has left the chat already.
        if (child->IsDestroyed() || !rect) continue;
        height += rect->rect().height;
        ++count;
    }
    // With no items, count - 1 would be -1 and take one spacing off the height.
    if (count > 0) {
        engine::VerticalLayoutGroup* layout = m_ChatItemParentVLG.get();
        if (layout)
            height += layout->spacing * static_cast<float>(count - 1) +
                      static_cast<float>(layout->padding.vertical());
    }
    container->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height + kChatExtraHeight);
    // Position 0 is the bottom, so the newest message is in view. It is set after the resize,
    // which changes what the bottom is.
    if (m_ChatItemParentScrollRect) m_ChatItemParentScrollRect->verticalNormalizedPosition(0);
}

// The three values belong together. With the first kind the buttons go at once when an answer is
// picked and the reply takes 1 second; with the second they show vote shares first and the reply
// takes 2.
void MainGamePanel::AnswerTestAB() {
    if (ChatMgr::S()->OpenAnswerItemPanel()) {
        m_ChatDelay = 1;
        isUseAnswerIntemA = true;
        curAnswerItemABPath = m_UserAnswerItemPath;
    } else {
        m_ChatDelay = 2;
        isUseAnswerIntemA = false;
        curAnswerItemABPath = m_UserAnswerItemPathB;
    }
}

void MainGamePanel::SpawnUserAnswerItem(const LevelRow& row) {
    AnswerTestAB();
    if (!row) return;
    // jumpto either names the answers to offer or holds the result. When the chat does not
    // continue, its text is handed on as the result, where "1" means won.
    if (!JudgeIsContinue(row->jumpto())) {
        UnSpawnUserAnswerItem();
        m_EndingHandle = StartCoroutine(ShowWinOrLosePanel(std::string(row->jumpto())), "ShowWinOrLosePanel");
        return;
    }
    for (const LevelRow& answer : SplitAnswerID(row->jumpto())) {
        engine::GameObject* made = Spawn(curAnswerItemABPath, m_UserAnswerItemParent.get());
        if (AnswerItem* item = made ? made->GetComponent<AnswerItem>() : nullptr) item->Init(answer);
    }
}

void MainGamePanel::UnSpawnUserAnswerItem() {
    engine::RectTransform* container = m_UserAnswerItemParent.get();
    if (!container) return;
    engine::GameObject* parent = container->gameObject();
    if (isUseAnswerIntemA) {
        // Counting down keeps the remaining indexes right even if a destroyed child leaves the
        // list at once, and the test before the decrement ends the unsigned loop at 0.
        for (size_t i = parent->childCount(); i-- > 0;)
            engine::Object::Destroy(parent->GetChild(i));
        return;
    }
    // The vote shares of one or two answers: the buttons stay until their animation removes them.
    std::vector<AnswerItem*> items;
    for (size_t i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i);
        if (AnswerItem* item = child->IsDestroyed() ? nullptr : child->GetComponent<AnswerItem>())
            items.push_back(item);
    }
    if (items.empty()) return;
    // A single answer gets 100. With two, a first share of 35 leaves 65 for the second, so that
    // they add up to 100.
    const int first = items.size() == 1 ? 100 : engine::Random::Range(20, 80);
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->ShowPercentage(i == 0 ? first : 100 - first);
}

void MainGamePanel::OnUserClickAnswerBtnMethod(int key, const engine::ObjectArray& param) {
    Velorn::UIHelper::SetShown(m_StartTipImg, false);
    // One picked answer ends the first-time guide for good: later opens read 0 and start no timer.
    // The waiting timer is dropped too, or the guide would still pop up in this chat.
    engine::PlayerPrefs::SetInt(m_IsShowGuideInFirstSceneKey, 0);
    Velorn::UIHelper::SetShown(m_GuideObj, false);
    m_GuideTimer.Reset();
    const LevelRow* answer = engine::ArgAs<LevelRow>(param, 0);
    if (!answer || !*answer) return;
    const LevelRow picked = *answer;
    SpawnUserChatItem(picked, true);
    SpawnUserChatItem(picked, false);
    UnSpawnUserAnswerItem();
    StartCoroutine(WaitSecSpawnAIChat(picked), "WaitSecSpawnAIChat");
}

// Takes the row by value, because the coroutine goes on after the click handler has returned and a
// reference to the handler's local would no longer be valid.
engine::Routine MainGamePanel::WaitSecSpawnAIChat(LevelRow answerRow) {
    if (m_StateText) m_StateText->text = Velorn::TDLanguageTable::Get("MainGamePanel_Inputting");
    engine::GameObject* indicator = Spawn(m_WaitItemPath, m_ChatItemParent.get());
    engine::Ref<engine::GameObject> typing = indicator;
    UpdateChatItemParentLength();
    co_await engine::WaitForSeconds{m_ChatDelay};
    // The typing bubble goes before the reply is added, and UpdateChatItemParentLength leaves a
    // destroyed child out of the height. The reference is tested because the bubble may be gone
    // after the wait.
    if (typing) engine::Object::Destroy(typing.get());
    if (m_StateText) m_StateText->text = Velorn::TDLanguageTable::Get("MainGamePanel_OnLine");
    if (!JudgeIsContinue(answerRow->jumpto())) {
        UnSpawnUserAnswerItem();
        ShowResult(std::string(answerRow->jumpto()));
        co_return;
    }
    LevelRow next = ChatScript::NextMessage(*answerRow, m_LevelList);
    if (!next) {
        // Nothing to reply with (the script's fault is logged): the chat stays open with the again
        // and settings buttons.
        UpdateChatItemParentLength();
        co_return;
    }
    SpawnAIChatItem(next, true);
    SpawnAIChatItem(next, false);
    // Offers the answers to the new message, or starts the ending if that message holds a result.
    // The chat then waits for the next click event.
    SpawnUserAnswerItem(next);
}

void MainGamePanel::ShowResult(const std::string& result) {
    // The handle is kept so that OnClose can stop the ending.
    m_EndingHandle = StartCoroutine(ShowWinOrLosePanel(result), "ShowWinOrLosePanel");
}

engine::Routine MainGamePanel::ShowWinOrLosePanel(std::string result) {
    // Read before AddLevel moves the player on, so that the pass count further down goes to the
    // level just played.
    const int level = CurLevel();
    const bool won = result == "1";
    DataAnalySis_LevelPass(level, result);
    Velorn::UIHelper::SetShown(m_MaskObj, true);
    if (Velorn::AudioMgr* audio = Velorn::AudioMgr::TryS()) audio->PlaySound(won ? "WinSound" : "LoseSound");
    Velorn::UIHelper::SetShown(won ? WinFX : LoseFx, true);
    Velorn::AdsMgr* ads = Velorn::AdsMgr::S();
    // Decided once, before the wait, so that the notice and the ad agree: an ad that becomes ready
    // during the three seconds is not shown to an organic user who was not told of it. Non-organic
    // users get no notice, and the ad is requested for them whether ready or not.
    const bool ready = ads->IsTimeShowAble(CurLevel()) && ads->IsInterReady(kInterPlacement);
    if (!IsNonOrganic() && ready) Velorn::FloatMessage::S()->ShowMsg(std::string(kAdComing));
    co_await engine::WaitForSeconds{kEndingSeconds};
    if (!GameplayMgr::CheatFlag() && (IsNonOrganic() || ready))
        ads->PlayInterAd("MainGameSuccess", nullptr, CurLevel(), kInterPlacement);
    if (won) {
        // Sent before AddLevel, because it reads the current level: after winning level 7 it must
        // report 7, not 8.
        LevelReports::GameEnd("success", kGameType, CurLevel(), true, "success");
        PlayerInfoData* record = LevelRecord();
        if (record) record->AddLevel(1);
        // Opened after AddLevel, since the map reads the current level to choose its page and the
        // looks of its markers.
        ChatMgr::S()->OpenLevelPanel();
        if (record) record->UpdateLevelPassCount(std::to_string(level), 1);
    } else {
        Velorn::UIMgr::S()->OpenTopPanel(UIID::FaildPanel);
    }
    // Placed after both branches, so that a win is saved with its new level and pass count and a
    // loss is saved as well.
    SaveLevelRecord();
    // Has to stay last, because closing runs OnClose, which stops this very coroutine.
    CloseSelfPanel();
}

void MainGamePanel::OnAgainBtnPressed() {
    const int level = CurLevel();
    // Restarting the first level shows no ad. Later, non-organic users get the request at once,
    // while organic users get it after a notice and a delay, and only if an ad is ready.
    if (level != 1) {
        Velorn::AdsMgr* ads = Velorn::AdsMgr::S();
        if (IsNonOrganic()) {
            ads->PlayInterAd("MainGamePanel_Again", nullptr, level, kInterPlacement);
        } else if (ads->IsTimeShowAble(level) && ads->IsInterReady(kInterPlacement)) {
            Velorn::FloatMessage::S()->ShowMsg(std::string(kAdComing));
            // Not bound to the panel, which is gone by then.
            if (!GameplayMgr::CheatFlag())
                Velorn::Timer::S()->Post2Scale(Velorn::Run<int>([](int) {
                                                   Velorn::AdsMgr::S()->PlayInterAd("MainGamePanel_Again",
                                                                                    nullptr, CurLevel(),
                                                                                    kInterPlacement);
                                               }),
                                               kAgainAdDelay);
        }
    }
    // The restart does not wait for the ad; a delayed one comes up over the new chat.
    OnAgainBtnClick();
}

void MainGamePanel::OnAgainBtnClick() {
    // Reported before the panel opens again, because opening resets m_StartTime and the duration
    // would be lost.
    LevelReports::EndPlay(std::to_string(CurLevel()), "uncompleted", m_StartTime);
    CloseSelfPanel();
    Velorn::UIMgr::S()->OpenPanel(UIID::MainGamePanel);
}

void MainGamePanel::OnSettingBtnPressed() {
    if (GameplayMgr::CheatFlag()) {
        // In cheat mode the settings button wins the level at once, through the same ending as a
        // real win.
        StartCoroutine(ShowWinOrLosePanel("1"), "ShowWinOrLosePanel");
        return;
    }
    Velorn::UIMgr::S()->OpenTopPanel(UIID::SettingPanel);
}

void MainGamePanel::ShowGuide(int count) {
    Velorn::UIHelper::SetShown(m_GuideObj, true);
}

void MainGamePanel::OnGuideClickAnswerItemHiddleMethod(int key, const engine::ObjectArray& param) {
    // Brings the guide back after two seconds and replaces a wait that is still running.
    PostGuide(kGuideAgainDelay);
}

// A program quit in the middle of a chat still reports an end for the play begun at open. It is
// heard only while the panel is open, so a closed chat does not report twice.
void MainGamePanel::OnApplicationQuitCallBack(int key, const engine::ObjectArray& param) {
    LevelReports::EndPlay(std::to_string(CurLevel()), "uncompleted", m_StartTime);
}

}  // namespace Halvane::Game
