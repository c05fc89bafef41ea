/*
 * Drives the chat manager against assets and table rows that the tests register themselves. A
 * texture name is looked up in the language folder, then in the common one, and a hit is kept in
 * `CatchTexDic`, which later lookups and the random head draw on. Names that could climb out of
 * those folders are turned away before any lookup. The rest covers the level map panel and the
 * switches.
 */
#include "game/levels/chat_mgr.h"

#include <gmock/gmock.h>

#include "chat_level_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/io/player_prefs.h"
#include "game/shell/ids/ui_id.h"

using namespace Halvane::Game;
using testing::ElementsAre;

namespace {

class ChatMgrTest : public testing_support::ChatLevelTest {
  protected:
    // Returns the texture rather than the sprite, because that is what `LoadTextureByName` hands
    // back and the tests compare by pointer.
    static std::shared_ptr<engine::Texture> Register(const std::string& path) {
        auto sprite = engine::Sprite::Create(path, 8, 8);
        engine::Resources::RegisterAsset(path, sprite);
        return sprite->texture();
    }
};

TEST_F(ChatMgrTest, ATextureComesFromTheLanguagesFolderFirstThenTheCommonOne) {
    auto common = Register("Texture/pic_a");
    auto english = Register("Texture_en/pic_a");
    auto onlyCommon = Register("Texture/pic_b");
    EXPECT_EQ(ChatMgr::S()->LoadTextureByName("pic_a"), english);
    EXPECT_EQ(ChatMgr::S()->LoadTextureByName("pic_b"), onlyCommon);
    EXPECT_NE(common, english);
    // The shipped package: the parcel carries words, so English has its own.
    auto parcel = ChatMgr::S()->LoadTextureByName("pic_parcel");
    ASSERT_NE(parcel, nullptr);
    EXPECT_EQ(parcel->width(), 300);
}

TEST_F(ChatMgrTest, AMissingTextureIsNotCachedSoTheNextCallLooksAgain) {
    EXPECT_EQ(ChatMgr::S()->LoadTextureByName("late"), nullptr);
    EXPECT_FALSE(ChatMgr::S()->CatchTexDic.count("late"));
    auto late = Register("Texture/late");
    EXPECT_EQ(ChatMgr::S()->LoadTextureByName("late"), late);
    // With the registered assets reset, the same pointer can only come from the cache.
    engine::Resources::Reset();
    EXPECT_EQ(ChatMgr::S()->LoadTextureByName("late"), late) << "cached once found";
}

TEST_F(ChatMgrTest, ANameThatCouldLeaveTheTextureFoldersIsRefused) {
    Register("secret");
    for (const char* name :
         {"../secret", "a/../../secret", "/secret", "\\secret", "C:secret", "file:secret"}) {
        SCOPED_TRACE(name);
        log().Clear();
        EXPECT_EQ(ChatMgr::S()->LoadTextureByName(name), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Refused a resource name from a table"));
    }
    // The loop left refusal lines in the log; without this the check below would match them.
    log().Clear();
    EXPECT_EQ(ChatMgr::S()->LoadTextureByName(""), nullptr);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Refused")) << "an empty name is just missing";
}

TEST_F(ChatMgrTest, TheHeadListIsEveryIconOfTheTableInOrderAndARandomHeadNeedsACacheFirst) {
    // The last row has no icon and adds nothing to the list, while `head_player`, used by two
    // stories, is listed twice.
    UseLevels({{"100", "1", "head_player", "", "T", "", "", ""},
               {"101", "1", "head_mara", "Mara", "", "Hi", "", "1"},
               {"200", "2", "head_player", "", "U", "", "", ""},
               {"201", "2", "", "", "", "No head", "", "1"}});
    EXPECT_THAT(ChatMgr::S()->GetHeadImageList(), ElementsAre("head_player", "head_mara", "head_player"));
    // Nothing has been loaded yet, so there is no head to give.
    EXPECT_EQ(ChatMgr::S()->GetRandomTexture(), nullptr);
    ChatMgr::S()->LoadTextureByName("head_mara");
    auto head = ChatMgr::S()->GetRandomTexture();
    // The draw is random, so either icon of the table is accepted.
    EXPECT_TRUE(head == ChatMgr::S()->LoadTextureByName("head_mara") ||
                head == ChatMgr::S()->LoadTextureByName("head_player"));
}

TEST_F(ChatMgrTest, TheLevelMapOpensOnTopAndClosesAndTheConstantSwitchesHold) {
    StandIn(testing_support::kLevelMapPath);
    ChatMgr::S()->OpenLevelPanel();
    EXPECT_TRUE(IsOpen(UIID::LevelPanelABTest));
    ChatMgr::S()->CloseLevelPanel();
    EXPECT_FALSE(IsOpen(UIID::LevelPanelABTest));
    EXPECT_TRUE(ChatMgr::S()->OpenAnswerItemPanel());
    EXPECT_TRUE(ChatMgr::S()->FaildPanelAgainBtnIsNormalShow());
    EXPECT_FALSE(ChatMgr::S()->IsUseABTestADShow());
    EXPECT_TRUE(ChatMgr::S()->IsOpenLevelPanelNormal());
    // The second call sees the new value, so the answer is not held from the first.
    engine::PlayerPrefs::SetInt("FaildAndLevelPanelTypeKey", 1);
    EXPECT_FALSE(ChatMgr::S()->IsOpenLevelPanelNormal());
}

}  // namespace
