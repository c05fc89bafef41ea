// A saved player record with one value the game cannot use: the value is read as its default with
// one error line naming the field, the rest of the record loads, the first panel opens and the next
// timed save writes the record again.
#include <climits>

#include "../booted_game.h"
#include "framework/core/extensions/helper.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/shell/ids/ui_id.h"

using namespace Halvane::Game;
using testing_support::BootedGameTest;

namespace {

class DamagedRecordValuesTest : public BootedGameTest {
  protected:
    // A player at level 1 whose last save was long ago; the marker shows the rest of the record kept.
    static nlohmann::json Healthy() {
        return {{"curLevel", 1}, {"lastPlayTime", "1000"}, {"progressStar", kMarker}};
    }
    static constexpr int kMarker = 777;
    // The timed save has written the record when it holds a later stamp than the healthy one.
    static bool Stamped() {
        nlohmann::json saved = SavedJson()["playerInfoData"];
        if (!saved.is_object() || !saved["lastPlayTime"].is_string()) return false;
        std::optional<int64_t> seconds =
            Velorn::Helper::TryParseInt64(saved["lastPlayTime"].get<std::string>());
        return seconds && *seconds > 1000;
    }
    static bool FirstPanelOpen() {
        Velorn::UIMgr* ui = Velorn::UIMgr::S();
        return ui->FindPanel(UIID::MainGamePanel) || ui->FindPanel(UIID::SmallGamePanel);
    }
};

struct BadValue {
    const char* field;
    nlohmann::json value;
    // Where the saved record shows what the field became, and what that is; empty for the last play
    // time, which the save itself stamps.
    const char* shown;
    nlohmann::json expected;
};

const nlohmann::json kNewBoardCell = {{"x", 3}, {"y", 7}, {"MyMatrixGroupState", 0}};

const BadValue kBadValues[] = {
    {"coinNumStr", "abc", "/coinNumStr", nullptr},
    {"coinNumStr", 12, "/coinNumStr", nullptr},
    {"coinNum", "abc", "/coinNum", 0},
    {"diamondNum", 1.5, "/diamondNum", 0},
    {"starCount", 8.9e83, "/starCount", 0},
    {"tipCount", "2", "/tipCount", 0},
    {"curLevel", "abc", "/curLevel", 3},
    {"curLevel", static_cast<int64_t>(INT_MAX) + 1, "/curLevel", 3},
    {"curLevel", -5, "/curLevel", 1},
    {"curLevel", 0, "/curLevel", 1},
    {"curLevel", 129, "/curLevel", 128},
    {"curLevel", INT_MAX, "/curLevel", 128},
    {"lastPlayTime", "abc", "", nullptr},
    {"lastPlayTime", "99999999999999", "", nullptr},
    {"lastPlayTime", 1000, "", nullptr},
    {"progressLevel", "x", "/progressLevel", 5},
    {"progressStar", nlohmann::json::array(), "/progressStar", 1000},
    {"m_CurrentBackground", "x", "/m_CurrentBackground", 0},
    // The first chat counts its entry before the save.
    {"levelEnterDic", {{"1", 8.9e83}, {"2", 4}}, "/levelEnterDic", {{"1", 1}, {"2", 4}}},
    {"levelEnterDic", "x", "/levelEnterDic", {{"1", 1}}},
    {"levelPassDic", {{"5", "x"}, {"6", 2}}, "/levelPassDic", {{"6", 2}}},
    {"levelPassDic", nlohmann::json::array({1, 2}), "/levelPassDic", nlohmann::json::object()},
    {"UserIsPassSmallGameList", {{"1", 1.5}, {"3", 1}}, "/UserIsPassSmallGameList", {{"3", 1}}},
    {"treasureChestData", "x", "/treasureChestData/m_LeftCountDown", 3600},
    {"treasureChestData", {{"m_LeftCountDown", "x"}}, "/treasureChestData/m_LeftCountDown", 3600},
    {"woodenblockMatrixGroups", 5, "/woodenblockMatrixGroups/37", kNewBoardCell},
    {"woodenblockMatrixGroups", nlohmann::json::array({{{"x", "a"}}}), "/woodenblockMatrixGroups/37",
     kNewBoardCell},
    {"puzzleDatas", "x", "/puzzleDatas", nlohmann::json::array({nullptr, nullptr, nullptr})},
    {"sandCount", "x", "/sandCount", 0},
    {"curScore", true, "/curScore", 0},
    {"bastScore", static_cast<int64_t>(INT_MAX) + 1, "/bastScore", 0},
    {"bomCount", "x", "/bomCount", 0},
    {"rotateCount", "x", "/rotateCount", 0},
    {"clearerCount", "x", "/clearerCount", 0},
    {"lastScore", "x", "/lastScore", 0},
    {"guidNum", static_cast<int64_t>(INT_MIN) - 1, "/guidNum", 0},
    {"sonGuidNum", "x", "/sonGuidNum", 0},
    {"totalSandtime", "x", "/totalSandtime", 0},
    {"tdLevelCloudSaveData", 5, "/tdLevelCloudSaveData", nullptr},
};

TEST_F(DamagedRecordValuesTest, AValueThatDoesNotReadIsItsDefaultAndTheGameGoesOnAndSaves) {
    bool first = true;
    for (const BadValue& c : kBadValues) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        if (!first) NextRun();
        first = false;
        log().Clear();
        nlohmann::json record = Healthy();
        record[c.field] = c.value;
        WriteSavedRecord(record);
        BootToFirstPanel();
        ASSERT_TRUE(FramesUntil(FirstPanelOpen, 5)) << "the game stays on the logo";
        size_t lines = 0;
        for (const std::string& line : log().Messages(engine::LogType::Error))
            lines += line.find(std::string("record's ") + c.field + " ") != std::string::npos;
        EXPECT_EQ(lines, 1u) << "one error line names the field";
        ASSERT_TRUE(FramesUntil(Stamped, 120)) << "the next timed save";
        nlohmann::json saved = SavedJson()["playerInfoData"];
        if (*c.shown) {
            EXPECT_EQ(saved[nlohmann::json::json_pointer(c.shown)], c.expected);
        }
        if (std::string(c.field) != "progressStar") {
            EXPECT_EQ(saved["progressStar"], kMarker) << "the rest of the record is kept";
        }
        EXPECT_FALSE(log().Contains("Damaged save file"));
    }
}

}  // namespace
