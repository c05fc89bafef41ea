/*
 * Builds, turns and counts the mask of a piece. The text is never changed here, so calling
 * SetStringToData again undoes earlier mirrors and rotations.
 */
#include "game/woodblock/board/wooden_block_puzzle_data.h"

void WoodenBlockPuzzleData::SetStringToData() {
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            const std::string& row = m_DataString[Size - 1 - y];
            m_PuzzleData[x][y] = static_cast<size_t>(x) < row.size() && row[x] != '0';
        }
    }
}

void WoodenBlockPuzzleData::Mirror() {
    for (int x = 0; x < Size / 2; ++x)
        std::swap(m_PuzzleData[x], m_PuzzleData[Size - 1 - x]);
}

void WoodenBlockPuzzleData::RotateCounterClockwise() {
    // Turning in place would overwrite cells not yet read, hence the second mask. For example, [4,
    // 2] goes to [2, 4].
    Mask turned{};
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y)
            turned[Size - 1 - y][x] = m_PuzzleData[x][y];
    }
    m_PuzzleData = turned;
}

int WoodenBlockPuzzleData::BlockCount() const {
    int count = 0;
    for (const auto& column : m_PuzzleData) {
        for (bool filled : column)
            count += filled ? 1 : 0;
    }
    return count;
}
