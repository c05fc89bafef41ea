/*
 * Exercises the player record through GameDataMgr: its start on a new install, loading files that
 * lack fields, taking in a levels text from the cloud, and the rules for levels, counters, coins
 * and play time. A test gets the record from Loaded and changes it in memory; those that check
 * what survives then save, call NextRun and load again. The manager and its cloud hook are shared
 * by the whole process, so the record is fetched anew after NextRun, and TearDown clears the hook.
 */
#include <climits>
#include <filesystem>

#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/sdk/gg_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_time_observer.h"
#include "game/shell/time/time_update_mgr.h"
#include "game/tables/td_levels_table.h"
#include "../record_fixture.h"

using namespace Halvane::Game;

namespace {

class PlayerRecordTest : public testing_support::RecordTest {
  protected:
    // Init does the loading, so whatever it should find, such as a saved file or the cloud hook,
    // must be in place before this call. The reference is to the manager's own record, not a copy:
    // changes made through it are what Save writes.
    PlayerInfoData& Loaded() {
        GameDataMgr::S()->Init();
        PlayerInfoData* record = GameDataMgr::S()->GetPlayerInfoData();
        EXPECT_NE(record, nullptr);
        return *record;
    }
    // A levels table text with one row whose keyword is `keyword`.
    static std::string LevelsText(const std::string& keyword) {
        // Three heading lines come first: short names, types and field names. The row has eight
        // columns like them, and its tabs leave all but the ID 100, the level 1 and the fifth
        // column, the keyword, empty. Tests look the row up by that ID.
        return "ID\tL\tI\tN\tK\tT\tP\tJ\nint\tint\tstring\tstring\tstring\tstring\tstring\tstring\n"
               "ParagraphID\tLevelID\tIcon\tName\tKeyword\tTalk\tPicturename\tJumpto\n100\t1\t\t\t" +
               keyword + "\t\t\t\n";
    }
    void TearDown() override {
        // The hook is static and would otherwise feed its text to the next test that calls Init.
        GameDataMgr::s_PulledCloudLevelData = nullptr;
        RecordTest::TearDown();
    }
};

TEST_F(PlayerRecordTest, ThereIsNoRecordBeforeInit) {
    EXPECT_EQ(GameDataMgr::S()->GetPlayerInfoData(), nullptr);
    // With no record in memory, Save must leave the disk untouched and not write an empty record.
    GameDataMgr::S()->Save();
    EXPECT_FALSE(std::filesystem::exists(GameDataHandler::s_path()));
}

TEST_F(PlayerRecordTest, ANewInstallStartsAtLevelOneWithFiveHintsAnEmptyBoardAndAFullChestCountdown) {
    PlayerInfoData& r = Loaded();
    // Level 1 belongs to a new install only; a file that lacks the level gets the constructor's 3.
    EXPECT_EQ(r.curLevel, 1);
    EXPECT_EQ(r.tipCount, 5);
    // The coin text and the play time hold "0" here, whereas a file without them leaves both
    // empty.
    EXPECT_EQ(r.coinNumStr, "0");
    EXPECT_EQ(r.lastPlayTime, "0");
    EXPECT_EQ(r.progressStar, 1000);
    ASSERT_TRUE(r.woodenblockMatrixGroups);
    ASSERT_EQ(r.woodenblockMatrixGroups->size(), 100u);
    // x-major: the cell (x, y) is at x * 10 + y.
    const WoodenblockCell& cell = (*r.woodenblockMatrixGroups)[37];
    // 3 * 10 + 7 = 37, so this cell must be (3, 7); a board laid out the other way round would
    // give (7, 3).
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, 3);
    EXPECT_EQ(cell->y, 7);
    EXPECT_EQ(cell->MyMatrixGroupState(), MatrixGroupState::Null);
    ASSERT_TRUE(r.puzzleDatas);
    EXPECT_EQ(r.puzzleDatas->size(), 3u);
    // The list's size counts slots, not puzzles: all three exist from the start and are empty.
    for (const auto& slot : *r.puzzleDatas)
        EXPECT_FALSE(slot);
    ASSERT_TRUE(r.treasureChestData);
    EXPECT_EQ(r.treasureChestData->m_LeftCountDown, 3600);
    EXPECT_TRUE(TimeUpdateMgr::S()->Contains(r.m_TimeObserver.get()));
}

// The field names are the file format. Correcting the spelling of bastScore or guidNum would make
// existing files read as if they lacked those values.
TEST_F(PlayerRecordTest, TheSavedKeysAreTheFieldNamesAsTheyAreSpelt) {
    PlayerInfoData& r = Loaded();
    r.SetBastScore(42);
    r.SetGuidNumber(3);
    r.UpdateUserPassSmallGameCount();
    GameDataMgr::S()->Save();
    nlohmann::json saved = SavedJson()["playerInfoData"];
    EXPECT_EQ(saved["bastScore"], 42);
    EXPECT_EQ(saved["guidNum"], 3);
    EXPECT_EQ(saved["UserIsPassSmallGameList"]["1"], 1);
    for (const char* key : {"coinNumStr",        "coinNum",
                            "diamondNum",        "starCount",
                            "tipCount",          "curLevel",
                            "lastPlayTime",      "progressLevel",
                            "progressStar",      "m_CurrentBackground",
                            "levelEnterDic",     "levelPassDic",
                            "treasureChestData", "woodenblockMatrixGroups",
                            "puzzleDatas",       "sandCount",
                            "curScore",          "bomCount",
                            "rotateCount",       "clearerCount",
                            "lastScore",         "sonGuidNum",
                            "totalSandtime",     "tdLevelCloudSaveData"}) {
        // contains() also accepts a key whose value is null, so a field with nothing in it still
        // has to be written.
        EXPECT_TRUE(saved.contains(key)) << key;
    }
    // These members serve only the running game and must stay out of the file.
    for (const char* key : {"m_CoinNum", "m_TimeObserver", "m_LastSendEventTime"})
        EXPECT_FALSE(saved.contains(key)) << key;
    EXPECT_EQ(saved["woodenblockMatrixGroups"][37],
              nlohmann::json({{"x", 3}, {"y", 7}, {"MyMatrixGroupState", 0}}));
    // An empty slot is written as null and not left out, which keeps the later slots at their
    // index.
    EXPECT_TRUE(saved["puzzleDatas"][0].is_null());
    EXPECT_EQ(saved["treasureChestData"]["m_LeftCountDown"], 3600);
}

TEST_F(PlayerRecordTest, AnOlderFileKeepsTheConstructorValuesOfWhatItLacksAndGetsTheMissingWoodenBlockParts) {
    // The file has two puzzle slots and no board or chest. Loading must fill the slots up to three
    // and create the other two parts.
    WriteSavedRecord({{"tipCount", 2}, {"puzzleDatas", {nullptr, nullptr}}});
    PlayerInfoData& r = Loaded();
    EXPECT_EQ(r.curLevel, 3);
    EXPECT_EQ(r.progressStar, 1000);
    EXPECT_EQ(r.tipCount, 2);
    ASSERT_TRUE(r.treasureChestData && r.woodenblockMatrixGroups && r.puzzleDatas);
    EXPECT_EQ(r.woodenblockMatrixGroups->size(), 100u);
    EXPECT_EQ(r.puzzleDatas->size(), 3u);

    NextRun();
    nlohmann::json four = nlohmann::json::array({nullptr, nullptr, nullptr, nullptr});
    nlohmann::json small = nlohmann::json::array({{{"x", 1}, {"y", 2}, {"MyMatrixGroupState", 1}}});
    WriteSavedRecord({{"puzzleDatas", four}, {"woodenblockMatrixGroups", small}});
    PlayerInfoData& again = Loaded();
    // Slots are filled up but never cut in this test: two became three above, while four stay
    // four.
    EXPECT_EQ(again.puzzleDatas->size(), 4u);
    // An existing board is kept whatever its size.
    ASSERT_EQ(again.woodenblockMatrixGroups->size(), 1u);
    ASSERT_TRUE((*again.woodenblockMatrixGroups)[0]);
    EXPECT_EQ((*again.woodenblockMatrixGroups)[0]->MyMatrixGroupState(), MatrixGroupState::Block);
}

// Files of older versions lack the coin text or the last play time: they load, start and save.
TEST_F(PlayerRecordTest, AFileWithoutCoinTextOrLastPlayTimeLoadsWithTheConstructorValuesAndSavesAgain) {
    WriteSavedRecord({{"curLevel", 9}, {"tipCount", 4}});
    PlayerInfoData& r = Loaded();
    EXPECT_EQ(r.curLevel, 9);
    // The missing texts stay empty and are not turned into "0"; GetCoinNum then reads the empty
    // coin text as 0.
    EXPECT_FALSE(r.coinNumStr);
    EXPECT_FALSE(r.lastPlayTime);
    EXPECT_EQ(r.GetCoinNum(), 0);
    // With no stored time there is nothing to compare with, so the first valid moment is taken.
    r.SetLastPlayTime("1000");
    EXPECT_EQ(r.lastPlayTime, "1000");
    GameDataMgr::S()->Save();

    NextRun();
    PlayerInfoData& next = Loaded();
    EXPECT_EQ(next.curLevel, 9);
    EXPECT_EQ(next.lastPlayTime, "1000");
    // The empty coin text has gone through a save and a load and is still empty.
    EXPECT_FALSE(next.coinNumStr);
    // Adding starts from 0 when the text is empty, and the half coin must survive the way through
    // the file.
    next.AddCoinNum(2.5);
    GameDataMgr::S()->Save();
    NextRun();
    EXPECT_EQ(Loaded().GetCoinNum(), 2.5);
}

TEST_F(PlayerRecordTest, APulledCloudLevelTextThatReadsBecomesTheKeptText) {
    // The hook is set before Loaded because Init is where the pulled text is taken in.
    GameDataMgr::s_PulledCloudLevelData = [] { return std::optional<std::string>(LevelsText("Cloud")); };
    PlayerInfoData& r = Loaded();
    EXPECT_EQ(r.tdLevelCloudSaveData, LevelsText("Cloud"));
    // The text goes to two places: the record keeps it for later runs, and the levels table is
    // read from it at once.
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Cloud");
}

TEST_F(PlayerRecordTest, ACloudLevelTextThatDoesNotReadLeavesTheRecordAndItsFileAsTheyWere) {
    PlayerInfoData& first = Loaded();
    first.curLevel = 17;
    first.tdLevelCloudSaveData = LevelsText("Kept");
    GameDataMgr::S()->Save();
    // The bytes are taken after the save and before the next run, so equality later shows that the
    // failed pull wrote nothing.
    std::string bytes = FileBytes();

    NextRun();
    GameDataMgr::s_PulledCloudLevelData = [] {
        return std::optional<std::string>("a levels text without its names line\n");
    };
    PlayerInfoData& r = Loaded();
    EXPECT_EQ(r.curLevel, 17);
    EXPECT_EQ(r.tdLevelCloudSaveData, LevelsText("Kept"));
    // The table falls back to the text kept in the record when the pulled one does not read.
    EXPECT_EQ(TDLevelsTable::GetData(100)->keyword(), "Kept");
    EXPECT_EQ(FileBytes(), bytes);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Levels text does not read"));
    EXPECT_FALSE(log().Contains("Damaged save file"));

    // A kept text that no longer reads is kept too: the record still loads.
    r.tdLevelCloudSaveData = "broken kept text";
    GameDataMgr::S()->Save();
    NextRun();
    // 17 tells the loaded record from a new install, which has level 1, and from the constructor's
    // level 3.
    EXPECT_EQ(Loaded().curLevel, 17);
}

TEST_F(PlayerRecordTest, AddLevelReportsTheLevelBeforeItRises) {
    PlayerInfoData& r = Loaded();
    Velorn::GgMgr::S()->Init({std::string("id=14"), std::string("id=16"), std::string("id=18"),
                              std::string("id=1"), std::string("id=5"), std::string("id=6")});
    r.curLevel = 6;
    r.AddLevel(1);
    EXPECT_EQ(r.curLevel, 7);
    // The stored count is 6 and not 7: the report uses the level just passed, before curLevel is
    // raised.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Velorn::GgMgr::ALL_LEVEL_COUNT_KEY), 6);
}

TEST_F(PlayerRecordTest, TheLevelWrapsOnlyAbove128AndForgetsThePassesButNotTheEntries) {
    PlayerInfoData& r = Loaded();
    r.curLevel = 127;
    r.UpdateLevelPassCount("127", 1);
    r.UpdateLevelEnterCount("127", 1);
    r.AddLevel(1);
    // 127 + 1 = 128 is still a valid level, so no wrap happens and the pass count of 127 stays.
    EXPECT_EQ(r.curLevel, 128);
    EXPECT_EQ(r.GetLevelPassCount("127"), 1);
    // At level 128 this counts under "127", which gives the coming wrap a small-game entry to
    // clear.
    r.UpdateUserPassSmallGameCount();
    r.AddLevel(1);
    EXPECT_EQ(r.curLevel, 1);
    // The wrap empties both pass lists, so the levels can be won again, but leaves the entry
    // counts.
    EXPECT_TRUE(r.levelPassDic.empty());
    EXPECT_TRUE(r.UserIsPassSmallGameList.empty());
    EXPECT_EQ(r.GetLevelEnterCount("127"), 1);
}

// A player plays levels 126 to 128 and on into the next cycle; what the record keeps across the
// wrap is what a later run reads.
TEST_F(PlayerRecordTest, APlayerCrossingTheLastLevelStartsAgainAtOneWithItsEntriesKept) {
    // A pointer, because it must be aimed at the new record after NextRun and a reference cannot
    // be.
    PlayerInfoData* r = &Loaded();
    r->curLevel = 126;
    // Order matters: entry and pass are counted under the level being played, so both come before
    // AddLevel, and the small game comes after it.
    auto playLevel = [&](PlayerInfoData& record) {
        std::string level = std::to_string(record.curLevel);
        record.UpdateLevelEnterCount(level, 1);
        record.UpdateLevelPassCount(level, 1);
        EXPECT_TRUE(record.UserIsPassCurrentLevelChat());
        record.AddLevel(1);
        // The small games of the level just won count under the previous level's key.
        record.UpdateUserPassSmallGameCount();
        GameDataMgr::S()->Save();
    };
    playLevel(*r);
    playLevel(*r);
    EXPECT_EQ(r->curLevel, 128);
    // The second play raised the level from 127 to 128 before the small game was counted, hence
    // the key "127".
    EXPECT_EQ(r->GetPassSmallGameCountByLevelNumber("127"), 1);
    playLevel(*r);
    EXPECT_EQ(r->curLevel, 1);
    // Passed after the wrap: the small game of level 128 counts under "1" at level 1.
    EXPECT_EQ(r->GetUserPassCurrentLevelSmallGameCount(), 1);
    EXPECT_EQ(r->levelPassDic.size(), 0u);

    NextRun();
    r = &Loaded();
    EXPECT_EQ(r->curLevel, 1);
    // Level 1 has not been won in this cycle, even though a small game is already counted under
    // its key.
    EXPECT_FALSE(r->UserIsPassCurrentLevelChat());
    EXPECT_EQ(r->GetLevelPassCount("127"), 0);
    for (const char* level : {"126", "127", "128"})
        EXPECT_EQ(r->GetLevelEnterCount(level), 1) << level;
    playLevel(*r);
    EXPECT_EQ(r->curLevel, 2);
    EXPECT_EQ(r->GetLevelEnterCount("1"), 1);
    // Two counts meet under "1": one made at level 1 just after the wrap, and one made at level 2
    // after winning level 1. Both levels use that key.
    EXPECT_EQ(r->GetUserPassCurrentLevelSmallGameCount(), 2);
}

TEST_F(PlayerRecordTest, CountersKeysAndBounds) {
    PlayerInfoData& r = Loaded();
    r.UpdateLevelPassCount("5", 1);
    EXPECT_EQ(r.GetLevelPassCount("5"), 1);
    r.UpdateLevelPassCount("5", 1);
    r.UpdateLevelPassCount("5", 1);
    EXPECT_EQ(r.GetLevelPassCount("5"), 3);
    EXPECT_EQ(r.GetLevelPassCount("6"), 0);

    struct Case {
        int level;
        const char* key;
    } cases[] = {{1, "1"}, {2, "1"}, {7, "6"}, {128, "127"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        r.curLevel = c.level;
        EXPECT_EQ(r.SmallGameKey(), c.key);
    }

    r.curLevel = 5;
    r.UserIsPassSmallGameList["5"] = 4;
    // UpdateLevel clears the small-game count under the level's own number, "5", not under
    // SmallGameKey, which would be "4" here. It does so even though the level does not change.
    r.UpdateLevel(5);
    EXPECT_EQ(r.UserIsPassSmallGameList["5"], 0);

    r.diamondNum = 3;
    r.AddDiamondNum(-10);
    // Diamonds stop at zero: 3 - 10 gives 0. Tips below have no such floor, so 3 - 10 gives -7.
    EXPECT_EQ(r.diamondNum, 0);
    r.tipCount = 3;
    r.AddTipCount(-10);
    EXPECT_EQ(r.tipCount, -7);
    r.AddCoinNum(-5);
    EXPECT_EQ(r.GetCoinNum(), 0);
    // The coin text must show the floor too, as "0" and not as "-5".
    EXPECT_EQ(r.coinNumStr, "0");
}

TEST_F(PlayerRecordTest, TheLastPlayTimeOnlyMovesForward) {
    PlayerInfoData& r = Loaded();
    r.SetLastPlayTime("500");
    r.SetLastPlayTime("400");
    // 400 is earlier than 500 and is ignored without changing the record.
    EXPECT_EQ(r.lastPlayTime, "500");
    r.SetLastPlayTime("500");
    r.SetLastPlayTime("501");
    EXPECT_EQ(r.lastPlayTime, "501");
}

TEST_F(PlayerRecordTest, APlayTimeThatIsNoMomentIsRefusedAndAStoredOneThatDoesNotReadIsReplaced) {
    PlayerInfoData& r = Loaded();
    r.SetLastPlayTime("500");
    for (const char* refused : {"abc", "", "99999999999999", "12.5"}) {
        SCOPED_TRACE(refused);
        // Clearing the log makes each refused text produce its own error line.
        log().Clear();
        r.SetLastPlayTime(refused);
        EXPECT_EQ(r.lastPlayTime, "500");
        EXPECT_TRUE(log().Contains(engine::LogType::Error, refused));
    }
    // Written straight to the field, since the setter would refuse this text.
    r.lastPlayTime = "not a time";
    r.SetLastPlayTime("400");
    // 400 is earlier than the 500 set above, yet it is taken: a stored text that is no moment
    // cannot hold a new one back.
    EXPECT_EQ(r.lastPlayTime, "400");
}

TEST_F(PlayerRecordTest, TheLevelStaysOnTheRoadWhateverItIsAskedToBecome) {
    PlayerInfoData& r = Loaded();
    // Only in memory: no file brings such a level in.
    r.curLevel = INT_MAX;
    // INT_MAX + 1 overflows int, so the wrap has to be decided without first doing that addition.
    r.AddLevel(1);
    EXPECT_EQ(r.curLevel, 1) << "a rise past the last level wraps, from the top of int too";
    r.curLevel = 2;
    // 2 - 5 would be -3, so the level ends at 1 and an error line names the attempt.
    r.AddLevel(-5);
    EXPECT_EQ(r.curLevel, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The level 2 cannot go down by 5"));
    // UpdateLevel refuses a bad level and keeps the old one, unlike loading, which brings a saved
    // 129 down to 128.
    for (int refused : {0, -3, 129, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(refused);
        log().Clear();
        r.UpdateLevel(refused);
        EXPECT_EQ(r.curLevel, 1);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "There is no level " + std::to_string(refused)));
    }
    r.UpdateLevel(128);
    EXPECT_EQ(r.curLevel, 128);
}

// Nothing of a record that is no object can be told apart from a default: it is a damaged file.
TEST_F(PlayerRecordTest, ARecordThatIsNoObjectIsADamagedFileKeptAside) {
    // A plain number stands where the object belongs, so there are no fields to read one by one.
    WriteSavedRecord(5);
    PlayerInfoData& r = Loaded();
    EXPECT_EQ(r.curLevel, 1) << "a new install's record, not the constructor's";
    EXPECT_TRUE(log().Contains("Damaged save file kept as"));
}

TEST_F(PlayerRecordTest, CoinChangesSendTheirEventWithoutParameters) {
    PlayerInfoData& r = Loaded();
    std::vector<size_t> sizes;
    Velorn::EventSystem::S()->Register(
        EventID::OnAddCoinNum,
        Velorn::OnEvent([&](int, const engine::ObjectArray& p) { sizes.push_back(p.size()); }));
    r.AddCoinNum(3);
    r.SetCoinNum(7);
    r.OnReset();
    // Three entries show that adding, setting and resetting each send exactly one event; the zeros
    // show that none carries a parameter.
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 0, 0}));
    EXPECT_EQ(r.GetCoinNum(), 0);
}

TEST_F(PlayerRecordTest, TheGuideCounterIsWrittenAtOnce) {
    PlayerInfoData& r = Loaded();
    r.sonGuidNum = 4;
    r.AddGuidNumber();
    // Moving to the next step of the guide starts its inner counter again: 4 becomes 0 while
    // guidNum goes from 0 to 1.
    EXPECT_EQ(r.sonGuidNum, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Wooden-block tutorial: now at step 1"));
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty()) << "progress is no error";
    // This test never calls Save, so the 1 in the file must have been written by AddGuidNumber
    // itself, and the 5 below by SetGuidNumber.
    EXPECT_EQ(SavedJson()["playerInfoData"]["guidNum"], 1);
    r.SetGuidNumber(5);
    EXPECT_EQ(SavedJson()["playerInfoData"]["guidNum"], 5);
}

}  // namespace
