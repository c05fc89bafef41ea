/*
 * Turns text drawings into boards and pieces, and boards and pieces back into values a test can
 * compare. Boards are drawn top row first while the model counts y from the bottom, so SetBoard
 * and BoardText apply the same flip and a board survives the round trip.
 */
#include "woodblock_fixture.h"

namespace woodblock_testing {

void SetBoard(WoodenblockMatrixData& model, const std::vector<std::string>& rows) {
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            // at() throws when the drawing has fewer than ten rows or columns; anything beyond ten
            // is ignored.
            const char ch = rows.at(r).at(c);
            const MatrixGroupState state = ch == '#'   ? MatrixGroupState::Block
                                           : ch == 'x' ? MatrixGroupState::CantPlace
                                                       : MatrixGroupState::Null;
            // Text row 0 goes to y = 9 and row 9 to y = 0.
            model.WoodenblockMatrixGroups()(c, 9 - r)->MyMatrixGroupState(state);
        }
    }
}

std::vector<std::string> BoardText(const WoodenblockMatrixData& model) {
    std::vector<std::string> rows;
    for (int r = 0; r < 10; ++r) {
        std::string row;
        for (int c = 0; c < 10; ++c) {
            switch (model.WoodenblockMatrixGroups()(c, 9 - r)->MyMatrixGroupState()) {
                case MatrixGroupState::Null:
                    row += '.';
                    break;
                case MatrixGroupState::Block:
                    row += '#';
                    break;
                case MatrixGroupState::CantPlace:
                    row += 'x';
                    break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

WoodenBlockPuzzleData Piece(const std::vector<std::string>& rows) {
    WoodenBlockPuzzleData piece;
    for (int r = 0; r < 5; ++r)
        piece.m_DataString[r] = rows.at(r);
    // The five strings are only the drawing; this call fills the mask that Cells reads.
    piece.SetStringToData();
    return piece;
}

// The fixed scan order lets two pieces be compared as plain vectors.
std::vector<std::pair<int, int>> Cells(const WoodenBlockPuzzleData& piece) {
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (piece.PuzzleData()[x][y]) cells.emplace_back(x, y);
        }
    }
    return cells;
}

// Keeps the order of the given list and does not sort, so an expected value has to follow that
// order. Every entry must be non-null.
std::vector<std::pair<int, int>> Cells(const std::vector<WoodenblockCell>& cells) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : cells)
        out.emplace_back(c->x, c->y);
    return out;
}

}  // namespace woodblock_testing
