// The wooden-block mode played through its scene on the virtual clock: a loaded player record,
// "WoodGameScene" loaded on top, pieces dealt from text, drags from a slot to a board cell as a
// finger does them, and a journal of the mode's events and of the board's saves into the record.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/shell/record/player_info_data.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"
#include "woodblock_fixture.h"

namespace woodblock_testing {

// The mode's events as they were sent ("41 [150, 30, 0]", "43 pieces 2") and the board's saves
// into the record ("save slots 1"), in order.
class WoodJournal {
  public:
    void Start();
    void Stop();
    std::vector<std::string> lines;
    // The lines that start with `prefix`.
    std::vector<std::string> Of(const std::string& prefix) const;

  private:
    void OnEvent(int key, const engine::ObjectArray& param);
    bool started_ = false;
};

class WoodGameTest : public WoodblockTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    Halvane::Game::PlayerInfoData& record();
    WoodenblockMatrixCtrl& ctrl();
    // Asks for the scene with the tutorial progress `guidNum` (5: past the tutorial); the next frame
    // loads it and starts the controller.
    void LoadMode(int guidNum = 5, int sonGuidNum = 0);
    // The same, and the frames until the first state is entered.
    void StartMode(int guidNum = 5, int sonGuidNum = 0);
    // Unloads the scene and forgets everything in memory, as a new process on the same data folder.
    void Restart();
    // The board from text (see SetBoard) and the three slots from piece texts ({} for an empty
    // slot), shown on the board and in the slots as a loaded game shows them.
    void Deal(const std::vector<std::string>& board, const std::array<std::vector<std::string>, 3>& pieces);
    // A finger on the slot's piece that moves to hold it over `cell` and lets go there; `frames`
    // of movement between press and release.
    void DragToCell(int slot, Vector2Pos cell, int frames = 8);
    void TapSlot(int slot);
    engine::Vector3 ScreenOfSlot(int slot);
    engine::Vector3 ScreenOfCellDrop(Vector2Pos cell);
    std::string State() { return ctrl().m_FSM.GetCurrState(); }
    // Piece masks of the slots as (x, y) lists; empty for an empty slot.
    std::vector<std::pair<int, int>> SlotCells(int slot);

    WoodJournal journal;
};

// Often used pieces, five rows top first.
inline const std::vector<std::string> kOne = {"00000", "00000", "00100", "00000", "00000"};
inline const std::vector<std::string> kBar3 = {"00000", "00000", "01110", "00000", "00000"};
inline const std::vector<std::string> kSquare = {"00000", "00000", "00110", "00110", "00000"};
inline const std::vector<std::string> kEmptyBoard(10, "..........");
// A chequered board: a single block fits, a bar never, and no line is near full.
inline const std::vector<std::string> kCheckerBoard = {"#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#",
                                                       "#.#.#.#.#.", ".#.#.#.#.#", "#.#.#.#.#.", ".#.#.#.#.#",
                                                       "#.#.#.#.#.", ".#.#.#.#.#"};

}  // namespace woodblock_testing
