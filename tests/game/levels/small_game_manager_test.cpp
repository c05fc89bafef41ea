/*
 * Checks how the small-game manager picks the schedule entry, game and variant for a level from
 * the player's pass counts. Most tests load a schedule made here, set the level and compare the
 * manager's answers; the last one uses the shipped schedule. Chat level N is played at curLevel N
 * + 1, so some questions take N and others N + 1. The manager keeps the current entry between
 * calls, and SetLevel or an event refreshes it.
 */
#include "game/levels/small_game_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/debug_log.h"
#include "framework/core/events/event_system.h"
#include "game/shell/ids/event_id.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

// `entries` entries numbered 1 .. entries; entry e holds e games whose variants are 10 e + index.
std::string Schedule(int entries) {
    nlohmann::json list = nlohmann::json::array();
    for (int e = 1; e <= entries; ++e) {
        nlohmann::json games = nlohmann::json::array();
        // Entry 3 gets Game_3_0 to Game_3_2 with variants 30 to 32, so a wrong entry or index
        // shows in the number itself.
        for (int g = 0; g < e; ++g)
            games.push_back({{"gameName", "Game_" + std::to_string(e) + "_" + std::to_string(g)},
                             {"SceneName", 14},
                             {"isShowAgainBtn", true},
                             {"LoadGameObjIndex", 10 * e + g}});
        list.push_back({{"LoadLevelNumber", e}, {"SmallGameDataList", games}});
    }
    return nlohmann::json{{"dataList", nlohmann::json::array()}, {"SceneSmallGameDataList", list}}.dump();
}

class SmallGameManagerTest : public LevelRoadTest {
  protected:
    static SmallGameManager* Manager() { return SmallGameManager::S(); }
    static int CurrentEntry() {
        auto entry = Manager()->SceneSmallGameData();
        // 0 stands for no entry, as entries are numbered from 1.
        return entry ? entry->LoadLevelNumber : 0;
    }
};

TEST_F(SmallGameManagerTest, ChatLevelsUseTheirEntryNumberAndTheScheduleRepeatsAfterItsLastEntry) {
    struct Case {
        int chatLevel;
        int entry;
    };
    // A multiple of the entry count maps to the last entry, not to 0: with 20 entries, 40 gives 20
    // and 41 gives 1. Chat level 0 follows the same rule.
    const Case cases[] = {{1, 1}, {19, 19}, {20, 20}, {21, 1}, {40, 20}, {41, 1}, {0, 20}};
    UseSchedule(Schedule(20));
    for (const Case& c : cases) {
        SCOPED_TRACE("chat level " + std::to_string(c.chatLevel));
        EXPECT_EQ(SmallGameManager::EntryNumber(c.chatLevel, 20), c.entry);
        // The small games of chat level N are played at curLevel N + 1.
        SetLevel(c.chatLevel + 1);
        EXPECT_EQ(CurrentEntry(), c.entry);
    }
    EXPECT_EQ(SmallGameManager::EntryNumber(7, 0), 0) << "no entries, no entry";
}

// At curLevel 1, N is 0 and the two counts part: GetRepeatSceneCount reads "0", while
// GetGameDataByLevel and UpdateUserPassSmallGameCount use "1".
TEST_F(SmallGameManagerTest, AfterTheRecordWrapsLevelOneCountsUnderOneAndReadsItsVariantUnderZero) {
    UseSchedule(Schedule(3));
    SetLevel(1);
    EXPECT_EQ(CurrentEntry(), 3) << "N = 0 uses the last entry";
    // One pass under "0" picks index 1 of entry 3, variant 31. Nothing is stored under "1" yet, so
    // the game offered is still the first.
    Record()->UserIsPassSmallGameList["0"] = 1;
    EXPECT_EQ(Manager()->GetRepeatSceneCount(1), 31) << "the variant is read under \"0\"";
    EXPECT_EQ(Manager()->GetGameDataByLevel(0)->gameName, "Game_3_0") << "progress is counted under \"1\"";
    Record()->UpdateUserPassSmallGameCount();
    EXPECT_EQ(Record()->UserIsPassSmallGameList["1"], 1);
    EXPECT_EQ(Manager()->GetGameDataByLevel(0)->gameName, "Game_3_1");
    EXPECT_FALSE(Manager()->IsFinishedCurrentLevelAllSmalllGame());
}

// All three games of entry 3 are passed here. The game offered goes back to index 0, but the
// variant stays at the last one, 32.
TEST_F(SmallGameManagerTest, AFullyPassedEntryIsFinishedOffersItsFirstGameAgainAndKeepsTheLastVariant) {
    UseSchedule(Schedule(3));
    SetLevel(4);
    Record()->UserIsPassSmallGameList["3"] = 3;
    EXPECT_TRUE(Manager()->IsFinishedCurrentLevelAllSmalllGame());
    std::shared_ptr<SingleSmallGameData2> game = Manager()->GetGameDataByLevel(3);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->gameName, "Game_3_0");
    EXPECT_EQ(game->m_GameOrder, 0);
    // Takes curLevel, 4, and reads the count under "3"; GetGameDataByLevel above takes the chat
    // level, 3.
    EXPECT_EQ(Manager()->GetRepeatSceneCount(4), 32);
    // Two passes make the third game, index 2, the next one, so game and variant agree again.
    Record()->UserIsPassSmallGameList["3"] = 2;
    EXPECT_FALSE(Manager()->IsFinishedCurrentLevelAllSmalllGame());
    EXPECT_EQ(Manager()->GetGameDataByLevel(3)->m_GameOrder, 2);
    EXPECT_EQ(Manager()->GetRepeatSceneCount(4), 32);
    Record()->UserIsPassSmallGameList["3"] = 5;
    EXPECT_EQ(Manager()->GetRepeatSceneCount(4), 0) << "more passes than games (the schedule changed)";
}

TEST_F(SmallGameManagerTest, TheCurrentEntryStaysUntilOnUpdateSmallGameDataRefreshesIt) {
    UseSchedule(Schedule(3));
    SetLevel(2);
    ASSERT_EQ(CurrentEntry(), 1);
    // Written straight to the record, past SetLevel, so the manager is not told.
    Record()->curLevel = 3;
    EXPECT_EQ(CurrentEntry(), 1) << "a level change alone does not move it";
    EXPECT_TRUE(Manager()->IsCurrentLevelHaveSmallGame()) << "this question looks up afresh";
    Velorn::EventSystem::S()->Send(EventID::OnUpdateSmallGameData);
    EXPECT_EQ(CurrentEntry(), 2);
}

// The key chooses only the pass count; the number of games always comes from the current entry. So
// "9" with 2 passes is finished against entry 2, and "2", with no passes stored, is not.
TEST_F(SmallGameManagerTest, TheFinishQuestionByLevelComparesThatCountWithTheCurrentEntry) {
    UseSchedule(Schedule(3));
    SetLevel(3);  // entry 2: two games
    Record()->UserIsPassSmallGameList["9"] = 2;
    EXPECT_TRUE(Manager()->IsFinishedSmallGameByLevelNumber("9"));
    EXPECT_FALSE(Manager()->IsFinishedSmallGameByLevelNumber("2"));
    EXPECT_TRUE(Manager()->IsFinishedSmallGameByLevelNumber("0"));
    // With both gone, a true answer for "0" can't come from comparing counts.
    Manager()->m_SmallGameData = nullptr;
    Manager()->m_SceneSmallGameData = nullptr;
    EXPECT_TRUE(Manager()->IsFinishedSmallGameByLevelNumber("0")) << "without looking at the schedule";
}

TEST_F(SmallGameManagerTest, EntriesWithoutGamesAndAMissingScheduleLeadFromChatLevelToChatLevel) {
    UseSchedule(R"({"dataList": [], "SceneSmallGameDataList": [
        {"LoadLevelNumber": 1, "SmallGameDataList": []},
        {"LoadLevelNumber": 2, "SmallGameDataList": null}]})");
    // curLevel 2 and 3 use entries 1 and 2, an empty and a null game list. Both count as finished,
    // so a level without games does not hold the player up.
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        SetLevel(level);
        EXPECT_FALSE(Manager()->IsCurrentLevelHaveSmallGame());
        EXPECT_TRUE(Manager()->IsFinishedCurrentLevelAllSmalllGame());
        EXPECT_EQ(Manager()->GetGameDataByLevel(level - 1), nullptr);
        EXPECT_EQ(Manager()->GetRepeatSceneCount(level), 0);
    }

    UseSchedule(R"({"dataList": null, "SceneSmallGameDataList": []})");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "小游戏数据为null"));
    EXPECT_FALSE(Manager()->IsCurrentLevelHaveSmallGame());
    EXPECT_TRUE(Manager()->IsFinishedCurrentLevelAllSmalllGame());
    EXPECT_EQ(Manager()->GetGameDataByLevel(2), nullptr);
}

TEST_F(SmallGameManagerTest, ADamagedScheduleIsRefusedWithTheFieldThatIsWrong) {
    // One fault each: a SceneName outside the known values, text for a number, a number for a
    // bool, an object for the list, and an array at the top.
    const char* damaged[] = {
        R"({"SceneSmallGameDataList": [{"LoadLevelNumber": 1, "SmallGameDataList": [{"SceneName": 17}]}]})",
        R"({"SceneSmallGameDataList": [{"LoadLevelNumber": "1"}]})",
        R"({"SceneSmallGameDataList": [{"SmallGameDataList": [{"isShowAgainBtn": 1}]}]})",
        R"({"SceneSmallGameDataList": {}})",
        R"([])",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // FromJson is called directly, so the exception reaches the test. The type named is the
        // base of the JSON library's errors, so any of them will do.
        EXPECT_THROW(SmallGameData::FromJson(text), nlohmann::json::exception);
    }
}

// No UseSchedule here: the manager answers from the schedule the game ships with.
TEST_F(SmallGameManagerTest, TheShippedScheduleLoadsAndServesTheFirstLevels) {
    SetLevel(2);
    ASSERT_TRUE(Manager()->m_SmallGameData);
    EXPECT_GT(Manager()->m_SmallGameData->SceneSmallGameDataList.size(), 1u);
    EXPECT_TRUE(Manager()->IsCurrentLevelHaveSmallGame()) << "chat level 1 is followed by a small game";
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "SmallGameData"));
}

}  // namespace
