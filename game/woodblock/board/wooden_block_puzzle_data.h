// One piece shape: its template text as stored in the shape asset and the 5 x 5 mask made from it.
// The mask is indexed [x, y] with y up; its centre [2, 2] is the anchor that sits on a board cell.
// A plain value: a piece owns its own copy.
#pragma once
#include <array>
#include <string>

class WoodenBlockPuzzleData {
  public:
    static constexpr int Size = 5;
    static constexpr int Anchor = 2;
    using Mask = std::array<std::array<bool, Size>, Size>;  // [x][y]

    // Row 0 is the top row, character 0 the left column; '0' is an empty cell, anything else a
    // block.
    std::array<std::string, Size> m_DataString;

    Mask& PuzzleData() { return m_PuzzleData; }
    const Mask& PuzzleData() const { return m_PuzzleData; }

    // The mask from the text: the top text row becomes y = 4. A character missing from a short
    // row counts as empty.
    void SetStringToData();

    // Swaps columns x and 4 - x: a left-right mirror.
    void Mirror();
    // new[4 - y, x] = old[x, y]: a quarter turn counter-clockwise about the anchor.
    void RotateCounterClockwise();

    // The number of blocks (true cells).
    int BlockCount() const;
    // Calls visit(x, y) with the board cell under each block while the anchor sits on (x_c, y_c),
    // x outer and y inner (the order in which a piece makes its block views).
    template <class Visit>
    void ForEachBlockCell(int x_c, int y_c, Visit&& visit) const {
        for (int i = 0; i < Size; ++i) {
            for (int j = 0; j < Size; ++j) {
                if (m_PuzzleData[i][j]) visit(x_c + i - Anchor, y_c + j - Anchor);
            }
        }
    }

    friend bool operator==(const WoodenBlockPuzzleData& a, const WoodenBlockPuzzleData& b) {
        return a.m_PuzzleData == b.m_PuzzleData;
    }

  private:
    Mask m_PuzzleData{};
};
