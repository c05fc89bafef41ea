/*
 * Tests how a set of three block pieces is drawn against a 10 x 10 board. The seeded cases reset
 * the engine's random source right before DrawSet, so the outcome depends only on the seed, the
 * template list and the board set up first. Slot zero gets a piece that fits wherever one exists,
 * while the later slots are left to chance.
 */
#include "game/woodblock/woodenblock_puzzle_draw.h"
#include "engine/core/random.h"
#include "woodblock_fixture.h"

using namespace woodblock_testing;

namespace {

class PuzzleDrawTest : public WoodblockTest {
  protected:
    // Single block, domino, 3 x 3 square: numbers 0, 1, 2.
    const std::vector<WoodenBlockPuzzleData> templates = {
        Piece({"00000", "00000", "00100", "00000", "00000"}),
        Piece({"00000", "00000", "00110", "00000", "00000"}),
        Piece({"00000", "01110", "01110", "01110", "00000"}),
    };
    // Full but for a 2 x 2 hole: the domino fits in any orientation, the square nowhere.
    void BoardWithA2x2Hole() {
        std::vector<std::string> rows(10, "##########");
        rows[4] = "####..####";
        rows[5] = "####..####";
        SetBoard(model(), rows);
    }
    // The first template number the engine's random source gives after `seed`.
    int FirstDraw(int seed) {
        engine::Random::InitState(seed);
        return engine::Random::Range(0, static_cast<int>(templates.size()));
    }
};

TEST_F(PuzzleDrawTest, OrientationMirrorsOnZeroAndThenTurns) {
    const WoodenBlockPuzzleData ell = Piece({"00000", "01000", "01000", "01100", "00000"});
    // The second argument of Oriented decides the mirroring, 0 for yes and 1 for no, and the third
    // is the number of counter-clockwise turns.
    WoodenBlockPuzzleData expected = ell;
    expected.Mirror();
    expected.RotateCounterClockwise();
    expected.RotateCounterClockwise();
    EXPECT_EQ(WoodenblockPuzzleDraw::Oriented(ell, 0, 2), expected);
    WoodenBlockPuzzleData turned = ell;
    turned.RotateCounterClockwise();
    EXPECT_EQ(WoodenblockPuzzleDraw::Oriented(ell, 1, 1), turned);
    EXPECT_EQ(WoodenblockPuzzleDraw::Oriented(ell, 1, 0), ell);
}

TEST_F(PuzzleDrawTest, SlotZeroStepsDownToTheNextLowerTemplateThatFits) {
    BoardWithA2x2Hole();
    // Looks for a seed whose first number is 2, the square. It has no place in the hole, so one
    // step down must end at 1, the domino.
    int seed = 1;
    while (FirstDraw(seed) != 2)
        ++seed;
    // FirstDraw has already used up a number, so the seed is set again to let DrawSet begin with
    // that same 2.
    engine::Random::InitState(seed);
    const auto set = WoodenblockPuzzleDraw::DrawSet(templates, model());
    ASSERT_TRUE(set[0]);
    EXPECT_EQ(set[0]->templateIndex, 1);
    EXPECT_FALSE(model().IsDead(set[0]->mask));
    EXPECT_EQ(set[0]->mask, WoodenblockPuzzleDraw::Oriented(templates[1], set[0]->mirror, set[0]->rotate));
}

TEST_F(PuzzleDrawTest, OnlySlotZeroIsMadeToFit) {
    BoardWithA2x2Hole();
    bool deadLaterSlot = false;
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        engine::Random::InitState(seed);
        const auto set = WoodenblockPuzzleDraw::DrawSet(templates, model());
        ASSERT_TRUE(set[0] && set[1] && set[2]);
        EXPECT_FALSE(model().IsDead(set[0]->mask));
        EXPECT_LE(set[0]->templateIndex, 1);
        // One dead later piece among the 40 seeds is enough, so the flag gathers over the loop and
        // is checked after it.
        deadLaterSlot = deadLaterSlot || model().IsDead(set[1]->mask) || model().IsDead(set[2]->mask);
    }
    EXPECT_TRUE(deadLaterSlot);
}

TEST_F(PuzzleDrawTest, OnAFullBoardTheSearchStopsAtTemplateZero) {
    SetBoard(model(), std::vector<std::string>(10, "##########"));
    for (int seed = 1; seed <= 10; ++seed) {
        engine::Random::InitState(seed);
        const auto set = WoodenblockPuzzleDraw::DrawSet(templates, model());
        ASSERT_TRUE(set[0]);
        EXPECT_EQ(set[0]->templateIndex, 0);
        // Nothing fits here, yet slot zero still holds a piece: the search ends at the lowest
        // number instead of leaving the slot empty.
        EXPECT_TRUE(model().IsDead(set[0]->mask));
        EXPECT_TRUE(set[1] && set[2]);
    }
}

TEST_F(PuzzleDrawTest, WithoutTemplatesTheSetIsEmpty) {
    const auto set = WoodenblockPuzzleDraw::DrawSet({}, model());
    EXPECT_FALSE(set[0] || set[1] || set[2]);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no piece templates"));
}

}  // namespace
