/*
 * Init gives a marker its number and then shows one of its looks, picked by comparing that number
 * with the player's current level. In cheat mode it also wires a button whose tap writes the
 * marker's level into the player record and opens the game panel. The look is not refreshed if the
 * level changes afterwards.
 */
#include "game/levels/level_item.h"

#include "engine/ui/image.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_mgr.h"
#include "game/levels/chat_mgr.h"
#include "game/levels/level_ads.h"
#include "game/levels/level_record.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

namespace Halvane::Game {

void LevelItem::Init(int startNum) {
    // The result replaces LevelNumber, so this counts on one run per marker. With LevelNumber 0
    // and startNum 45, sibling 0 becomes 45 and sibling 44 becomes 1.
    if (isAutoSort) LevelNumber = LevelNumber + startNum - gameObject()->transform()->GetSiblingIndex();
    if (GameplayMgr::CheatFlag()) {
        // The marker becomes pickable: an invisible image to take the tap, and a button.
        auto* image = GetComponent<engine::Image>();
        if (!image) image = gameObject()->AddComponent<engine::Image>();
        image->color = engine::Color(1, 1, 1, 0);
        auto* button = GetComponent<engine::Button>();
        if (!button) button = gameObject()->AddComponent<engine::Button>();
        m_TestLevelBtn = button;
        button->onClick += engine::Delegate<void()>(this, &LevelItem::OnTestLevelBtnClick);
    }
    if (levelText) levelText->text = std::to_string(LevelNumber);
    Velorn::UIHelper::SetShown(levelGo, false);
    Velorn::UIHelper::SetShown(passGo, false);
    Velorn::UIHelper::SetShown(currentGo, false);
    Velorn::UIHelper::SetShown(specialGo, false);
    // A special marker keeps its number but takes no notice of the player's progress.
    if (IsShowSpecialImg) {
        Velorn::UIHelper::SetShown(specialGo, true);
        return;
    }
    const int level = CurLevel();
    if (level < LevelNumber)
        Velorn::UIHelper::SetShown(levelGo, true);
    else if (level == LevelNumber)
        Velorn::UIHelper::SetShown(currentGo, true);
    else
        Velorn::UIHelper::SetShown(passGo, true);
}

void LevelItem::OnTestLevelBtnClick() {
    // The level has to be written before the game panel opens, because that panel picks its chat
    // by the current level.
    if (PlayerInfoData* record = LevelRecord()) record->UpdateLevel(LevelNumber);
    ChatMgr::S()->CloseLevelPanel();
    Velorn::UIMgr::S()->OpenTopPanel(UIID::MainGamePanel);
}

}  // namespace Halvane::Game
