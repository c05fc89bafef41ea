// The wooden-block game-over check: the placing test of every shipped piece at every board cell,
// through the board model (cells as shared objects, read into bits once per piece) against a plain
// bitmask board with the same rule and the same padded layout, read once, in one binary, on the same
// boards. Two shapes of the check: listing every fitting spot (the hint) and the dead-piece test on
// a crowded board.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/ratio_report.h"
#include "engine/core/frame_loop.h"
#include "game/woodblock/board/woodenblock_matrix_data.h"
#include "game/woodblock/woodenblock_puzzle_data.h"

namespace {

// The same rule on a board that is bits, laid out as the model lays its bits out: row y is word
// y + kPad with bit x + kPad set for a cell a piece may not cover, and everything around the board
// is set, so that no spot needs a bounds check.
class PlainBoard {
  public:
    static constexpr int kAnchor = WoodenBlockPuzzleData::Anchor;
    static constexpr int kPad = 2 * kAnchor;
    static constexpr int kRows = 10 + 2 * kPad;

    struct Piece {
        std::array<uint32_t, 5> rows{};  // bit i of row j: mask cell [i, j]
    };

    static Piece Make(const WoodenBlockPuzzleData& data) {
        Piece p;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                if (data.PuzzleData()[i][j]) p.rows[j] |= 1u << i;
            }
        }
        return p;
    }

    PlainBoard() {
        rows.fill(~0u);
        for (int y = 0; y < 10; ++y)
            rows[y + kPad] = ~(((1u << 10) - 1u) << kPad);
    }
    void Block(int x, int y) { rows[y + kPad] |= 1u << (x + kPad); }

    bool Fits(const Piece& p, int x_c, int y_c) const {
        for (int j = 0; j < 5; ++j) {
            if (rows[y_c + j + kAnchor] & (p.rows[j] << (x_c + kAnchor))) return false;
        }
        return true;
    }
    std::vector<Vector2Pos> Spots(const Piece& p) const {
        std::vector<Vector2Pos> spots;
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (Fits(p, x, y)) spots.push_back({x, y});
            }
        }
        return spots;
    }
    bool IsDead(const Piece& p) const {
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                if (Fits(p, x, y)) return false;
            }
        }
        return true;
    }

  private:
    std::array<uint32_t, kRows> rows;
};

struct Fixture {
    std::vector<WoodenBlockPuzzleData> templates;
    std::vector<PlainBoard::Piece> plainPieces;
    // Boards as text rows of '#' and '.', top first: half full, and crowded.
    std::vector<std::string> half, crowded;

    Fixture() {
        engine::Engine::ResetWorld();
        templates = WoodenblockPuzzleData::Load()->m_WoodenBlockPuzzleDataPres;
        for (auto& t : templates) {
            t.SetStringToData();
            plainPieces.push_back(PlainBoard::Make(t));
        }
        half = Random(0.45, 7);
        crowded = Random(0.85, 11);
    }
    static std::vector<std::string> Random(double fill, unsigned seed) {
        std::mt19937 rng(seed);
        std::bernoulli_distribution block(fill);
        std::vector<std::string> rows(10, std::string(10, '.'));
        for (auto& row : rows) {
            for (char& c : row)
                c = block(rng) ? '#' : '.';
        }
        return rows;
    }
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

WoodenblockMatrixData& ModelWith(const std::vector<std::string>& rows) {
    WoodenblockMatrixData& model = *WoodenblockMatrixData::S();
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c)
            model.WoodenblockMatrixGroups()(c, 9 - r)->MyMatrixGroupState(
                rows[r][c] == '#' ? MatrixGroupState::Block : MatrixGroupState::Null);
    }
    return model;
}

PlainBoard PlainWith(const std::vector<std::string>& rows) {
    PlainBoard board;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            if (rows[r][c] == '#') board.Block(c, 9 - r);
        }
    }
    return board;
}

// Runs one whole check per iteration and shows its result, so that both sides can be seen to agree.
template <class Check>
void Measure(benchmark::State& state, const char* result, Check check) {
    size_t value = 0;
    for (auto _ : state) {
        value = check();
        benchmark::DoNotOptimize(value);
    }
    state.counters[result] = static_cast<double>(value);
}

void BM_ModelAllSpots(benchmark::State& state) {
    Fixture& f = TheFixture();
    WoodenblockMatrixData& model = ModelWith(f.half);
    Measure(state, "spots", [&] {
        size_t spots = 0;
        for (const auto& t : f.templates)
            spots += model.GetAllPosCanPutDown(t).size();
        return spots;
    });
}
BENCHMARK(BM_ModelAllSpots);

void BM_PlainAllSpots(benchmark::State& state) {
    Fixture& f = TheFixture();
    const PlainBoard board = PlainWith(f.half);
    Measure(state, "spots", [&] {
        size_t spots = 0;
        for (const auto& p : f.plainPieces)
            spots += board.Spots(p).size();
        return spots;
    });
}
BENCHMARK(BM_PlainAllSpots);

void BM_ModelDeadCheck(benchmark::State& state) {
    Fixture& f = TheFixture();
    WoodenblockMatrixData& model = ModelWith(f.crowded);
    Measure(state, "dead", [&] {
        size_t dead = 0;
        for (const auto& t : f.templates)
            dead += model.IsDead(t);
        return dead;
    });
}
BENCHMARK(BM_ModelDeadCheck);

void BM_PlainDeadCheck(benchmark::State& state) {
    Fixture& f = TheFixture();
    const PlainBoard board = PlainWith(f.crowded);
    Measure(state, "dead", [&] {
        size_t dead = 0;
        for (const auto& p : f.plainPieces)
            dead += board.IsDead(p);
        return dead;
    });
}
BENCHMARK(BM_PlainDeadCheck);

// The model pays for reading its cells into bits once per piece, and little else.
const bench_support::Aim kSpotsAim("BM_ModelAllSpots", "BM_PlainAllSpots", 3);
const bench_support::Aim kDeadAim("BM_ModelDeadCheck", "BM_PlainDeadCheck", 3);

}  // namespace
