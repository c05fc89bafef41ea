// MainGamePanel: plays one chat level from its opening message to a win or a loss. It shows the
// partner's messages as bubbles and the answers as buttons, answers a tap with the player's bubble,
// a typing pause and the partner's reply, and at a jump value ends the level: the reports, the win
// or lose sound and effect, the interstitial rule, then the level map with the level raised (win)
// or the failure panel (loss). It also carries the again and settings buttons, the tap hint for new
// players, the title card and the chat background. Single instance, never cached: every open builds
// a fresh panel, and closing it ends its routines and tweens.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/connection.h"
#include "engine/core/date_time.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/ui/abstract_anim_panel.h"
#include "game/levels/chat_script.h"

namespace Halvane::Game {

class MainGamePanel : public Velorn::AbstractAnimPanel {
  public:
    // Set in the template.
    engine::Ref<engine::ScrollRect> m_ChatItemParentScrollRect;
    engine::Ref<engine::RectTransform> m_ChatItemParent;
    // Fetched from the chat container at init.
    engine::Ref<engine::VerticalLayoutGroup> m_ChatItemParentVLG;
    engine::Ref<engine::RectTransform> m_UserAnswerItemParent;
    engine::Ref<engine::GameObject> m_StartTipImg;
    engine::Ref<engine::RectTransform> m_StartTipItem;
    engine::Ref<engine::Text> m_StartIipImgText;
    // The one of the layout in use, and those of the two layouts.
    engine::Ref<engine::Text> m_UserNameText;
    std::array<engine::Ref<engine::Text>, 2> m_UserNameText_AB;
    engine::Ref<engine::Text> m_StateText;
    engine::Ref<engine::RawImage> m_HeadIconImg;
    engine::Ref<engine::Button> m_AgainBtn;
    std::array<engine::Ref<engine::Button>, 2> m_AgainBtn_AB;
    engine::Ref<engine::GameObject> m_GuideObj;
    engine::Ref<engine::Button> m_SettingBtn;
    std::array<engine::Ref<engine::Button>, 2> m_SettingBtn_AB;
    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::GameObject> WinFX;
    engine::Ref<engine::GameObject> LoseFx;
    engine::Ref<engine::GameObject> m_MaskObj;
    engine::Ref<engine::Button> m_ShareBtn;
    std::array<engine::Ref<engine::Button>, 2> m_ShareBtn_AB;
    // 0: the normal layout, 1: the alternative one.
    std::array<engine::Ref<engine::GameObject>, 2> m_LayoutRoot_AB;
    engine::Ref<engine::Image> m_BackgroundImg;

    // Seconds of the partner's typing pause.
    float m_ChatDelay = 1;
    bool isUseAnswerIntemA = true;
    std::string curAnswerItemABPath;
    std::string m_Title;
    std::string m_UserName;
    std::shared_ptr<engine::Texture> m_AIHeadIcon;
    std::shared_ptr<engine::Texture> m_UserHeadIcon;
    // The level's rows after its title row: the opening message first.
    std::vector<LevelRow> m_LevelList;
    std::string m_AIChatItemPath = "Prefabs/AIChatItem";
    std::string m_UserChatItemPath = "Prefabs/UserChatItem";
    std::string m_UserAnswerItemPath = "Prefabs/AnswerItem";
    std::string m_UserAnswerItemPathB = "Prefabs/AnswerItemB";
    std::string m_WaitItemPath = "Prefabs/WaitItem";
    std::string m_IsShowGuideInFirstSceneKey = "m_IsShowGuideInFirstSceneKey";
    engine::Connection m_GuideTimer;
    // What the panel listens to while it is open.
    engine::ConnectionList m_OpenConnections;
    engine::RoutineHandle m_EndingHandle;
    engine::DateTime m_StartTime;

    // The again button's last step: the quit report, then this panel closes and a fresh one replays
    // the level from its first message.
    void OnAgainBtnClick();
    void ShowRatePanel(int level) {}
    void LookRewardADCallBack(bool result) { OnAgainBtnClick(); }
    void LookInterADCallBackMethod() { OnAgainBtnClick(); }

    // The level's rows for the record's level: title, heads, partner's name and the script.
    void ReadDataAndInit();
    bool JudgeIsContinue(std::string_view jumpto) const { return ChatScript::JudgeIsContinue(jumpto); }
    std::vector<LevelRow> SplitAnswerID(std::string_view jumpto) const {
        return ChatScript::SplitAnswerID(jumpto, m_LevelList);
    }

  protected:
    void OnUIInit() override;
    void OnPanelOpen(const engine::ObjectArray& args) override;
    void OnClose() override;

  private:
    void InitSpawnChatItem();
    void SpawnAIChatItem(const LevelRow& row, bool isChatMsg);
    void SpawnUserChatItem(const LevelRow& row, bool isChatMsg);
    void SpawnChatItem(const std::string& path, const std::shared_ptr<engine::Texture>& head,
                       const LevelRow& row, bool isChatMsg);
    void SpawnUserAnswerItem(const LevelRow& row);
    void UnSpawnUserAnswerItem();
    engine::Routine WaitSecSpawnAIChat(LevelRow answerRow);
    void ShowResult(const std::string& result);
    engine::Routine ShowWinOrLosePanel(std::string result);
    void AnswerTestAB();
    void UpdateChatItemParentLength();
    void UseBackGroundImg();
    void DataAnalySis_LevelStart(int level);
    void DataAnalySis_LevelPass(int level, const std::string& result);

    void OnUserClickAnswerBtnMethod(int key, const engine::ObjectArray& param);
    void OnGuideClickAnswerItemHiddleMethod(int key, const engine::ObjectArray& param);
    void OnApplicationQuitCallBack(int key, const engine::ObjectArray& param);
    void OnAgainBtnPressed();
    void OnSettingBtnPressed();
    void ShowGuide(int count);
    void ShowTitleCard();
    void HideTitleCard();
    void SetLayout(size_t index);
    // The handlers that live from open to close.
    void ListenWhileOpen();
    void PostGuide(float delay);
};

// The templates of the panel and of its chat items.
void RegisterMainGamePanelTemplates();

}  // namespace Halvane::Game
