// A square grid of shared cells indexed [x, y] (x the column from the left, y the row from the
// bottom), stored x-major so that walking it in storage order visits x outer, y inner: the order
// in which the board and pieces are saved and scanned.
#pragma once
#include <array>

#include "game/woodblock/board/woodenblock_matrix_group.h"

template <int N>
class WoodenblockGrid {
  public:
    static constexpr int Size = N;

    // A grid whose entries are all empty (no cell objects).
    WoodenblockGrid() = default;

    // A grid of new cells in `state`, each at its own coordinates.
    static WoodenblockGrid Filled(MatrixGroupState state) {
        WoodenblockGrid grid;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y)
                grid(x, y) = WoodenblockMatrixGroup::Make(state, x, y);
        }
        return grid;
    }

    static constexpr bool Contains(int x, int y) { return x >= 0 && x < N && y >= 0 && y < N; }

    WoodenblockCell& operator()(int x, int y) { return cells_[x * N + y]; }
    const WoodenblockCell& operator()(int x, int y) const { return cells_[x * N + y]; }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

  private:
    std::array<WoodenblockCell, N * N> cells_{};
};
