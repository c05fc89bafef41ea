/*
 * Sets up a world in which the chat can run on its own: UI templates and types, the language
 * table, the player record and the chat manager. Tests then load rows with UseLevels, open the
 * chat and read it back from the scene. The reading helpers look up the panel and its containers
 * on each call and give an empty list when there is no chat panel, so their results should be
 * fetched again after the chat moves on.
 */
#include "chat_level_fixture.h"

#include <any>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "framework/core/modules/module.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/tables/i18_mgr.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_language_table.h"
#include "framework/guide/framework_ui_types.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/chat_item_base.h"
#include "game/levels/chat_levels.h"
#include "game/levels/chat_mgr.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/gameplay/gameplay_mgr.h"
#include "game/shell/modules/ui_data_module.h"
#include "game/shell/ids/ui_id.h"
#include "game/tables/td_levels_table.h"
#include "support/table_fixture.h"

namespace testing_support {

namespace {

using Halvane::Game::UIID;

class ModuleHolder : public Velorn::AbstractModuleMgr {};

std::string Text(const Halvane::Game::ChatItemBase* item) {
    // An active picture is checked first, so a picture bubble reads as "[picture]" whatever its
    // text component holds.
    if (item->m_ChatImg && item->m_ChatImg->gameObject()->activeSelf()) return "[picture]";
    return item->m_ChatStrText ? item->m_ChatStrText->text : "";
}

}  // namespace

void ChatLevelTest::SetUp() {
    WorldTest::SetUp();
    Velorn::RegisterFrameworkUITemplates();
    Velorn::RegisterFrameworkUITypes();
    Halvane::Game::UIDataModule::RegisterStaticPanel();
    engine::GameObject::Create("[Game]")->AddComponent<ModuleHolder>()->AddCom<Halvane::Game::UIDataModule>();
    Halvane::Game::RegisterChatLevels();
    Velorn::I18Mgr::S()->Init();
    Velorn::TDTableMetaData language = Velorn::TDLanguageTable::GetLanguageMetaData();
    Velorn::TableReadThreadWork::ReadSync(language.onParse(), language.tableName);
    Halvane::Game::GameDataMgr::S()->Init();
    Halvane::Game::ChatMgr::S()->Init();
    // Evaluated when called, so it gives the level at that moment; without a player record it
    // gives 0.
    analytics->levelNow = [] {
        const auto* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        return record ? record->curLevel : 0;
    };
    Velorn::DataAnalysisMgr::S()->AddAdapter(analytics);
}

void ChatLevelTest::UseLevels(const Rows& rows) {
    // Three heading rows precede the data. The cells of a story row must follow the order of the
    // field names, with empty strings for the unused ones.
    Rows lines{{"ID", "L", "I", "N", "K", "T", "P", "J"},
               {"int", "int", "string", "string", "string", "string", "string", "string"},
               {"ParagraphID", "LevelID", "Icon", "Name", "Keyword", "Talk", "Picturename", "Jumpto"}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    Halvane::Game::TDLevelsTable::Parse(TableTest::Table(lines));
}

ChatLevelTest::Rows ChatLevelTest::Story(int level) {
    const std::string l = std::to_string(level);
    // Level 2 gets the ids 200 to 206, so stories of different levels can share one table without
    // clashing.
    const auto id = [&](int n) { return std::to_string(level * 100 + n); };
    // Message 1 offers answers 2 and 3; answer 2 leads to picture message 4, which offers 5 and 6.
    // Answers 3, 5 and 6 carry 0 or 1 in place of a paragraph id, so no message follows them.
    return {{id(0), l, "head_player", "", "Story " + l, "", "", ""},
            {id(1), l, "head_mara", "Mara", "", "Hello?", "", id(2) + ";" + id(3)},
            {id(2), l, "", "", "", "Hi!", "", id(4)},
            {id(3), l, "", "", "", "Go away", "", "0"},
            {id(4), l, "", "", "", "Look at this", "pic_cat_roof", id(5) + ";" + id(6)},
            {id(5), l, "", "", "", "Lovely", "", "1"},
            {id(6), l, "", "", "", "Boring", "", "0"}};
}

Halvane::Game::PlayerInfoData& ChatLevelTest::Record() {
    return *Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
}

Halvane::Game::MainGamePanel* ChatLevelTest::OpenChat() {
    Velorn::UIMgr::S()->OpenPanel(UIID::MainGamePanel);
    // One frame passes before the caller reads the opened panel.
    Step();
    return Chat();
}

Halvane::Game::MainGamePanel* ChatLevelTest::Chat() {
    // Null covers both no panel and a panel of another class, such as the plain AbstractPanel that
    // StandIn builds.
    return dynamic_cast<Halvane::Game::MainGamePanel*>(Velorn::UIMgr::S()->FindPanel(UIID::MainGamePanel));
}

std::vector<std::string> ChatLevelTest::Bubbles() {
    std::vector<std::string> texts;
    Halvane::Game::MainGamePanel* chat = Chat();
    if (!chat || !chat->m_ChatItemParent) return texts;
    engine::GameObject* container = chat->m_ChatItemParent->gameObject();
    for (size_t i = 0; i < container->childCount(); ++i) {
        engine::GameObject* child = container->GetChild(i);
        // A destroyed child can still be listed under its container; without this check it would
        // be reported as a bubble.
        if (child->IsDestroyed()) continue;
        auto* item = child->GetComponent<Halvane::Game::ChatItemBase>();
        texts.push_back(item ? Text(item) : "[typing]");
    }
    return texts;
}

std::vector<Halvane::Game::AnswerItem*> ChatLevelTest::Answers() {
    std::vector<Halvane::Game::AnswerItem*> answers;
    Halvane::Game::MainGamePanel* chat = Chat();
    if (!chat || !chat->m_UserAnswerItemParent) return answers;
    engine::GameObject* container = chat->m_UserAnswerItemParent->gameObject();
    for (size_t i = 0; i < container->childCount(); ++i) {
        engine::GameObject* child = container->GetChild(i);
        if (auto* answer = child->IsDestroyed() ? nullptr : child->GetComponent<Halvane::Game::AnswerItem>())
            answers.push_back(answer);
    }
    return answers;
}

std::vector<std::string> ChatLevelTest::AnswerTexts() {
    std::vector<std::string> texts;
    for (Halvane::Game::AnswerItem* answer : Answers())
        texts.push_back(answer->m_Text ? answer->m_Text->text : "");
    return texts;
}

void ChatLevelTest::TapAnswer(size_t index) {
    std::vector<Halvane::Game::AnswerItem*> answers = Answers();
    // A failed ASSERT leaves just this helper: nothing is tapped, the failure is recorded and the
    // calling test goes on.
    ASSERT_LT(index, answers.size());
    answers[index]->m_Btn->Press();
}

void ChatLevelTest::StandIn(const std::string& templatePath) {
    // The callback runs when the template is built, so an entry holds the level and passes of that
    // moment and not of the StandIn call. It captures this, so the template must not be built
    // after the fixture is gone.
    engine::Resources::RegisterTemplate(templatePath, [this, templatePath](engine::GameObject* root) {
        standIns.push_back({templatePath, Record().curLevel, Record().levelPassDic});
        Velorn::UITemplates::MakePanelRoot(root);
        root->AddComponent<Velorn::AbstractPanel>();
    });
}

void ChatLevelTest::NonOrganic(bool value) {
    Velorn::InstallReferrerMgr::S()->SetOrganic(!value);
}

void ChatLevelTest::Cheat(bool value) {
    Halvane::Game::GameplayMgr::S()->IsCheating(value);
}

}  // namespace testing_support
