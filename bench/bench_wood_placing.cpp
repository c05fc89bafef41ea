// The wooden-block game-over check: the placing test of every shipped piece at every board cell,
// through the board model (cells as shared objects, read into bits once per piece) against a plain
// bitmask board with the same rule, in one binary, on the same boards. Two shapes of the check:
// listing every fitting spot (the hint) and the dead-piece test on a crowded board.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/frame_loop.h"
#include "game/woodblock/woodenblock_matrix_data.h"
#include "game/woodblock/woodenblock_puzzle_data.h"

namespace {

// The same rule on a board that is bits: row y is a word with bit x set for a cell a piece may not
// cover.
class PlainBoard {
  public:
    struct Piece {
        std::array<uint16_t, 5> rows{};  // bit i of row j: mask cell [i, j]
        int minI = 5, maxI = -1, minJ = 5, maxJ = -1;
    };

    static Piece Make(const WoodenBlockPuzzleData& data) {
        Piece p;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                if (!data.PuzzleData()[i][j]) continue;
                p.rows[j] |= static_cast<uint16_t>(1u << i);
                p.minI = std::min(p.minI, i), p.maxI = std::max(p.maxI, i);
                p.minJ = std::min(p.minJ, j), p.maxJ = std::max(p.maxJ, j);
            }
        }
        return p;
    }

    std::array<uint16_t, 10> rows{};

    bool Fits(const Piece& p, int x_c, int y_c) const {
        if (p.maxI < 0) return true;
        if (x_c + p.minI - 2 < 0 || x_c + p.maxI - 2 > 9 || y_c + p.minJ - 2 < 0 || y_c + p.maxJ - 2 > 9)
            return false;
        for (int j = p.minJ; j <= p.maxJ; ++j) {
            if (rows[y_c + j - 2] & ((p.rows[j] << x_c) >> 2)) return false;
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
            if (rows[r][c] == '#') board.rows[9 - r] |= static_cast<uint16_t>(1u << c);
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

}  // namespace

BENCHMARK_MAIN();
