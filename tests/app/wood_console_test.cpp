// The wooden-block mode in the console: the whole program, started in-process with a start scene
// that loads the player record and puts the mode's scene on top of it (as the level map will), is
// played with `drag` commands read off the printed view; the screen picture shows the board, and
// the next run of the program shows the board as the last one left it. From the map's button a
// round uses both props, is lost and goes on through the lose panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot.h"
#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "framework/ads/ads_mgr.h"
#include "game/shell/record/game_data_mgr.h"
#include "game/shell/record/player_info_data.h"
#include "game/woodblock/wood_game_scene.h"
#include "game/woodblock/wood_main_panel.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"
#include "support/chat_win_program.h"
#include "support/console_output.h"
#include "support/script_run.h"
#include "support/world_fixture.h"

namespace {

using testing_support::ButtonNumber;

// Rows y odd and even alternate their holes, so no two holes touch but in row 5, which has room for
// one lying bar; the bottom row waits for its last block.
const std::vector<std::string> kBoard = {"#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#",
                                         "#.#...#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#",
                                         "#.#.#.#.#.", "#########."};
const std::vector<std::vector<std::string>> kPieces = {
    {"00000", "00000", "00100", "00000", "00000"},
    {"00000", "00000", "01110", "00000", "00000"},
    {"00000", "00000", "00110", "00110", "00000"},
};

// The start of the test content: a record prepared once (past the tutorial, the board and the
// three pieces above), the mode's scene loaded on top, and the record written when the program
// quits, as the game writes it when it goes to the background.
class WoodStart : public engine::Component {
  protected:
    void Start() override {
        Halvane::Game::GameDataMgr::S()->Init();
        Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        if (record->guidNum == 0) {
            // The player bought no ads, so the lose panel's offer is granted without a video and
            // the round goes on whatever the ad networks answer.
            engine::PlayerPrefs::SetInt(Velorn::AdsMgr::KEY_NO_ADS, 1);
            record->guidNum = 5;
            record->bomCount = 1;
            record->rotateCount = 1;
            WoodenblockMatrixData& model = *WoodenblockMatrixData::S();
            model.LoadData();
            for (int r = 0; r < 10; ++r) {
                for (int c = 0; c < 10; ++c)
                    model.WoodenblockMatrixGroups()(c, 9 - r)->MyMatrixGroupState(
                        kBoard[r][c] == '#' ? MatrixGroupState::Block : MatrixGroupState::Null);
            }
            for (size_t k = 0; k < kPieces.size(); ++k) {
                WoodenBlockPuzzleData piece;
                std::copy(kPieces[k].begin(), kPieces[k].end(), piece.m_DataString.begin());
                piece.SetStringToData();
                model.Puzzles()[k] = WoodenblockMatrixData::MakePuzzleGrid(piece.PuzzleData());
            }
            model.SaveData();
        }
        engine::SceneManager::LoadScene(Halvane::Game::WoodGameSceneName(), engine::LoadSceneMode::Additive);
    }
    void OnApplicationQuit() override { Halvane::Game::GameDataMgr::S()->Save(); }
};

// The start of the lesson content: a new player's record moved on to the tutorial's lesson on the
// HUD (the chest, then the hourglass), and the mode's scene loaded on top.
class LessonStart : public engine::Component {
  protected:
    void Start() override {
        Halvane::Game::GameDataMgr::S()->Init();
        Halvane::Game::PlayerInfoData* record = Halvane::Game::GameDataMgr::S()->GetPlayerInfoData();
        if (record->guidNum == 0) record->guidNum = WoodMainPanel::kHudLessonStep;
        engine::SceneManager::LoadScene(Halvane::Game::WoodGameSceneName(), engine::LoadSceneMode::Additive);
    }
};

template <class StartT>
app::StartContent WoodContent() {
    return {[] {
                Halvane::Game::RegisterWoodGameScene();
                engine::SceneManager::RegisterScene("WoodStart", [](engine::Scene&) {
                    engine::GameObject::Create("WoodStart")->AddComponent<StartT>();
                });
            },
            "WoodStart"};
}

class WoodConsoleTest : public testing_support::WorldTest {
  protected:
    std::string Run(const std::string& script, const std::vector<std::string>& extra = {}) {
        return RunFrom(WoodContent<WoodStart>(), script, extra);
    }
    std::string RunFrom(const app::StartContent& content, const std::string& script,
                        const std::vector<std::string>& extra = {}) {
        testing_support::ResetEverything();
        const testing_support::ProgramRun run =
            testing_support::RunProgramScript(content, dataDir(), script, extra);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
};

// The last view printed: from the last "== WoodGameScene" heading on.
std::string LastBoard(const std::string& out) {
    const size_t at = out.rfind("== WoodGameScene");
    return at == std::string::npos ? std::string() : out.substr(at);
}

// A number the view prints after `label` ("1) " gives the x of piece 1, and the next is its y).
std::vector<int> NumbersAfter(const std::string& view, const std::string& label, int count) {
    std::vector<int> numbers;
    size_t at = view.find(label);
    if (at == std::string::npos) return numbers;
    std::istringstream in(view.substr(at + label.size()));
    for (int i = 0; i < count; ++i) {
        int n = 0;
        in >> n;
        numbers.push_back(n);
    }
    return numbers;
}

// Where the view says to let go over a column ("column") or a row ("row").
int ReleaseAt(const std::string& view, const std::string& axis, int index) {
    const size_t at = view.find("let go over " + axis);
    if (at == std::string::npos) return 0;
    const std::vector<int> n = NumbersAfter(view.substr(at), " " + std::to_string(index) + "=", 1);
    return n.empty() ? 0 : n[0];
}

std::string Drag(const std::string& view, int piece, int column, int row) {
    const std::vector<int> from = NumbersAfter(view, std::to_string(piece) + ") ", 2);
    return "drag " + std::to_string(from[0]) + " " + std::to_string(from[1]) + " " +
           std::to_string(ReleaseAt(view, "column", column)) + " " +
           std::to_string(ReleaseAt(view, "row", row)) + "\n";
}

TEST_F(WoodConsoleTest, ARoundPlayedWithDragsClearsALineEndsAndIsThereAfterARestart) {
    // The start scene asks for the mode's scene, which the next frame loads.
    const std::string first = Run("wait 0.1\n");
    const std::string start = LastBoard(first);
    ASSERT_NE(start, "") << first;
    EXPECT_NE(start.find("== WoodGameScene: Game ==\nscore 0  best 0\n"), std::string::npos) << start;
    EXPECT_NE(start.find(" 0  # # # # # # # # # .\n"), std::string::npos) << start;
    EXPECT_NE(start.find(" 5  # . # . . . # . # .\n"), std::string::npos) << start;
    // The three pieces below the board, side by side.
    EXPECT_NE(
        start.find(
            "pieces:\n    . . # . .    . # # # .    . . # # .\n    . . . . .    . . . . .    . . # # .\n"),
        std::string::npos)
        << start;

    const std::string shots = dataDir() + "/shots";
    const std::string script = "wait 0.1\n" + Drag(start, 1, 9, 0) + Drag(start, 2, 4, 5) + "wait 2\n";
    const std::string out = Run(script, {"--screenshot-dir", shots});
    const std::string end = LastBoard(out);
    EXPECT_NE(out.find("score 110  best 0"), std::string::npos) << "10 for the block, 100 for the row";
    EXPECT_NE(end.find("== WoodGameScene: OverWaiting ==\nscore 140"), std::string::npos) << end;
    EXPECT_NE(end.find(" 5  # . # # # # # . # .\n"), std::string::npos) << end;
    EXPECT_NE(end.find(" 0  . . . . . . . . . .\n"), std::string::npos) << "the bottom row cleared";

    // The picture shows the board: a block where there is one (row 0, column 0), the ground where
    // there is none (row 1, column 1).
    std::optional<std::string> bytes = engine::FileIo::ReadAll(shots + "/0001-wait-0.1.png");
    ASSERT_TRUE(bytes);
    auto picture = engine::Texture::Decode("start", *bytes);
    ASSERT_TRUE(picture);
    const int column0 = ReleaseAt(start, "column", 0), column1 = ReleaseAt(start, "column", 1);
    // Row 0 lies where a finger lets go over row 4 (a held piece hangs 4 cells above the finger).
    const int row0 = ReleaseAt(start, "row", 4);
    const engine::Color32 block = picture->GetPixel32(column0, picture->height() - row0);
    const int row1 = ReleaseAt(start, "row", 5);
    const engine::Color32 ground = picture->GetPixel32(column1, picture->height() - row1);
    EXPECT_GT(block.r, 150) << "a wooden block";
    EXPECT_LT(ground.r, 120) << "the dark ground of an empty cell";

    const std::string again = LastBoard(Run("wait 0.1\n"));
    EXPECT_NE(again.find("score 140"), std::string::npos) << again;
    EXPECT_NE(again.find(" 5  # . # # # # # . # .\n"), std::string::npos) << again;
    EXPECT_NE(again.find(" 0  . . . . . . . . . .\n"), std::string::npos) << again;
    EXPECT_NE(again.find("press a piece at:  3) "), std::string::npos) << "only the square is left";
}

// The board cell (x, y) as the view draws it.
char CellAt(const std::string& board, int x, int y) {
    const size_t row = board.find("\n " + std::to_string(y) + "  ");
    return row == std::string::npos ? '?' : board[row + 5 + 2 * static_cast<size_t>(x)];
}

TEST_F(WoodConsoleTest, TheHudsBombClearsASquareAndItsRotatorTurnsAPiece) {
    const std::string first = Run("wait 0.1\n");
    const std::string start = LastBoard(first);
    const int bomb = ButtonNumber(first.substr(0, first.rfind("== WoodGameScene")), "Bomb");
    ASSERT_NE(bomb, 0) << first;
    // The bomb waits on the second slot; let go of it over the middle of the board.
    const std::vector<int> home = NumbersAfter(start, "2) ", 2);
    const std::string dropBomb = "drag " + std::to_string(home[0]) + " " + std::to_string(home[1]) + " " +
                                 std::to_string(ReleaseAt(start, "column", 4)) + " " +
                                 std::to_string(ReleaseAt(start, "row", 4)) + "\n";
    const std::string out =
        Run("wait 0.1\ntap " + std::to_string(bomb) + "\nwait 0.1\n" + dropBomb + "wait 1\n");
    const std::string afterBomb = LastBoard(out);
    EXPECT_NE(out.find("== WoodGameScene: Bomb =="), std::string::npos) << out;
    EXPECT_NE(afterBomb.find("== WoodGameScene: Game =="), std::string::npos) << afterBomb;
    // Whichever grid corner next to the middle of (4, 4) took it, cells 3 to 5 on both axes went.
    for (int x = 3; x <= 5; ++x) {
        for (int y = 3; y <= 5; ++y)
            EXPECT_EQ(CellAt(afterBomb, x, y), '.') << x << ", " << y << "\n" << afterBomb;
    }
    EXPECT_EQ(CellAt(afterBomb, 0, 9), '#') << "far from the blast";

    const std::string again = Run("wait 0.1\n");
    const std::string board = LastBoard(again);
    EXPECT_EQ(CellAt(board, 4, 4), '.') << "the blast was saved";
    const int rotate = ButtonNumber(again.substr(0, again.rfind("== WoodGameScene")), "Rotate");
    ASSERT_NE(rotate, 0) << again;
    const std::vector<int> bar = NumbersAfter(board, "2) ", 2);
    const std::string turned =
        LastBoard(Run("wait 0.1\ntap " + std::to_string(rotate) + "\nwait 0.1\ntap-at " +
                      std::to_string(bar[0]) + " " + std::to_string(bar[1]) + "\nwait 0.5\n"));
    // The lying bar of the second slot stands up.
    EXPECT_NE(
        turned.find(
            "pieces:\n    . . . . .    . . # . .    . . . . .\n    . . # . .    . . # . .    . . # # .\n"),
        std::string::npos)
        << turned;
}

TEST_F(WoodConsoleTest, FromTheMapsButtonARoundUsesThePropsEndsContinuesAndIsThereAfterARestart) {
    // The first run writes the prepared board; the chat-level stand-in then wins level 5, which
    // puts the mode's button on the map as its second button, and the mode's HUD has Bomb third and
    // Rotate fourth.
    const std::string start = LastBoard(Run("wait 0.1\n"));
    ASSERT_NE(start, "");
    const std::vector<int> bar = NumbersAfter(start, "2) ", 2);
    // The bomb waits where the second piece was; it is let go of over the middle of the board.
    const std::string dropBomb = "drag " + std::to_string(bar[0]) + " " + std::to_string(bar[1]) + " " +
                                 std::to_string(ReleaseAt(start, "column", 4)) + " " +
                                 std::to_string(ReleaseAt(start, "row", 4)) + "\n";
    const std::string toGameOver = "wait 1.5\ntap 2\nwait 0.5\n" + Drag(start, 1, 9, 0) +
                                   "wait 0.5\ntap 4\nwait 0.1\ntap-at " + std::to_string(bar[0]) + " " +
                                   std::to_string(bar[1]) + "\nwait 0.5\n" + Drag(start, 2, 4, 5) +
                                   "wait 8\n";
    // The lose panel numbers its offer first; after it the three single blocks fill the slots.
    const std::string onward =
        "tap 1\nwait 1\ntap 3\nwait 0.1\n" + dropBomb + "wait 0.5\n" + Drag(start, 1, 4, 4) + "wait 0.5\n";
    const std::string out = RunFrom(testing_support::ChatWinContent(5), toGameOver + onward);
    EXPECT_NE(out.find("== LevelPanelB ==\nYour road\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[2] Wood blocks\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[4] Rotate\n"), std::string::npos) << out;
    EXPECT_NE(out.find("score 110  best 0"), std::string::npos) << "10 for the block, 100 for the row";

    // Game over: the turned bar stands in column 4 over rows 4 to 6; only the square is left and
    // fits nowhere. Once the panel has shown itself, both of its buttons take a tap.
    const std::string lost = out.substr(out.rfind("> wait 8"), out.find("> tap 1\n") - out.rfind("> wait 8"));
    const std::string stuck = LastBoard(lost);
    EXPECT_NE(stuck.find("== WoodGameScene: OverWaiting ==\nscore 140"), std::string::npos) << stuck;
    for (int y = 4; y <= 6; ++y)
        EXPECT_EQ(CellAt(stuck, 4, y), '#') << y << "\n" << stuck;
    const std::string panel = lost.substr(lost.rfind("== LosePanel =="));
    EXPECT_EQ(panel.find("== LosePanel ==\nNo more room\nNone of these pieces fits on the board.\n"
                         "[1] Swap for single blocks\n[2] Give up\n"),
              0u)
        << lost;

    // The offer taken: the round goes on with three single blocks.
    const std::string swapped =
        LastBoard(out.substr(out.find("> tap 1\n"), out.find("> wait 1\n") - out.find("> tap 1\n")));
    EXPECT_NE(swapped.find("== WoodGameScene: Game ==\nscore 140"), std::string::npos) << swapped;
    EXPECT_NE(swapped.find("pieces:\n    . . # . .    . . # . .    . . # . .\npress a piece at:  1) "),
              std::string::npos)
        << swapped;
    EXPECT_NE(out.find("== WoodGameScene: Bomb =="), std::string::npos) << out;
    const std::string end = LastBoard(out);
    EXPECT_NE(end.find("== WoodGameScene: Game ==\nscore 150"), std::string::npos)
        << "10 for the single block, nothing for the blast";
    EXPECT_NE(out.substr(out.rfind("== WoodMainPanel ==")).find("[3] Bomb\n0\n"), std::string::npos)
        << "the bomb was used up";

    // The next run shows the board as this one left it: the blast around (4, 4), a single block
    // put back into its middle, the two single blocks left.
    const std::string board = LastBoard(Run("wait 0.1\n"));
    EXPECT_NE(board.find("score 150"), std::string::npos) << board;
    for (int x = 3; x <= 5; ++x) {
        for (int y = 3; y <= 5; ++y)
            EXPECT_EQ(CellAt(board, x, y), x == 4 && y == 4 ? '#' : '.') << x << ", " << y << "\n" << board;
    }
    EXPECT_EQ(CellAt(board, 0, 9), '#') << "far from the blast";
    EXPECT_NE(board.find(" 0  . . . . . . . . . .\n"), std::string::npos) << board;
    EXPECT_NE(board.find("press a piece at:  2) "), std::string::npos) << board;
    EXPECT_EQ(board.find("1) "), std::string::npos) << board;
}

// The number the last guide line of the view asks to tap, or 0.
int GuideNumber(const std::string& out) {
    const size_t at = out.rfind("(the guide waits for a tap anywhere: [");
    if (at == std::string::npos) return 0;
    return std::atoi(out.c_str() + at + std::string("(the guide waits for a tap anywhere: [").size());
}

TEST_F(WoodConsoleTest, TheHudLessonWaitsForATapAnywhereAndIsPassedByItsNumber) {
    // The chest lesson, then the hourglass lesson (their texts by key: this content loads no
    // tables); each goes on with the number the guide line names.
    const std::string chest = RunFrom(WoodContent<LessonStart>(), "wait 0.2\n");
    EXPECT_TRUE(testing_support::InOrder(chest, {"Guid_TreasureChests\n"})) << chest;
    const int first = GuideNumber(chest);
    ASSERT_NE(first, 0) << chest;
    const std::string toHourglass = "wait 0.2\ntap " + std::to_string(first) + "\nwait 0.2\n";
    const std::string hourglass = RunFrom(WoodContent<LessonStart>(), toHourglass);
    const std::string lesson = hourglass.substr(hourglass.find("> tap "));
    EXPECT_TRUE(testing_support::InOrder(lesson, {"(the guide waits for a tap anywhere: [", "Guid_ReduceTime\n"}))
        << hourglass;
    const int second = GuideNumber(lesson);
    ASSERT_NE(second, 0) << hourglass;

    const std::string done =
        RunFrom(WoodContent<LessonStart>(), toHourglass + "tap " + std::to_string(second) + "\nwait 0.5\n");
    const std::string after = done.substr(done.rfind("> tap "));
    EXPECT_NE(after.find("== WoodGameScene: Game =="), std::string::npos) << done;
    EXPECT_EQ(after.find("the guide waits"), std::string::npos) << "the lesson is over";
    EXPECT_EQ(Halvane::Game::GameDataMgr::S()->GetPlayerInfoData()->guidNum, WoodMainPanel::kHudLessonStep + 1);
}

}  // namespace
