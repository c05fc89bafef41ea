/*
 * Checks the 5x5 piece masks: how text rows become cells, how turning and mirroring move them, how
 * a shape asset is validated, and that the shipped shapes differ. Masks are indexed [x][y] with x
 * from the left and y from the bottom, while text rows run from the top. Shapes from the asset
 * carry their text first and go through SetStringToData before their cells are read.
 */
#include "engine/assets/resources.h"
#include "game/woodblock/woodenblock_puzzle_data.h"
#include "game/woodblock/woodenblock_puzzle_draw.h"
#include "../woodblock_fixture.h"

using namespace woodblock_testing;
using Cell = std::pair<int, int>;

namespace {

class PuzzleDataTest : public WoodblockTest {};

// Symmetric about column 2, so Mirror leaves it unchanged while a quarter turn does not.
const std::vector<std::string> kTStemUp = {"00000", "00100", "01110", "00000", "00000"};

// Text row r is y = 4 - r, so the 1 at character 1 of row 0 is cell (1, 4). An x fills a cell as a
// 1 does, and a sixth character is ignored.
TEST_F(PuzzleDataTest, TemplateRowZeroIsTheTopRowOfTheMask) {
    EXPECT_EQ(Cells(Piece({"01000", "00000", "00000", "00000", "00000"})), (std::vector<Cell>{{1, 4}}));
    EXPECT_EQ(Cells(Piece({"00000", "00000", "00000", "00000", "0000x"})), (std::vector<Cell>{{4, 0}}));
    EXPECT_EQ(Cells(Piece(kTStemUp)), (std::vector<Cell>{{1, 2}, {2, 2}, {2, 3}, {3, 2}}));
    // Characters missing from a short row are empty cells.
    EXPECT_EQ(Cells(Piece({"", "1", "00", "0001", "000001"})), (std::vector<Cell>{{0, 3}, {3, 1}}));
}

TEST_F(PuzzleDataTest, AQuarterTurnMovesEachCellFromXYToFourMinusYX) {
    WoodenBlockPuzzleData t = Piece(kTStemUp);
    t.RotateCounterClockwise();
    // The stem now points left.
    EXPECT_EQ(Cells(t), (std::vector<Cell>{{1, 2}, {2, 1}, {2, 2}, {2, 3}}));

    // The lone corner block leaves this mask without rotational symmetry, so a turn in the wrong
    // direction would show: (4, 0) has to reach (4, 4), not (0, 0).
    const WoodenBlockPuzzleData ell = Piece({"10000", "10000", "11000", "00000", "00001"});
    WoodenBlockPuzzleData turned = ell;
    turned.RotateCounterClockwise();
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_EQ(turned.PuzzleData()[4 - y][x], ell.PuzzleData()[x][y]);
        }
    }
    for (int turn = 1; turn < 4; ++turn)
        turned.RotateCounterClockwise();
    EXPECT_EQ(turned, ell);
}

TEST_F(PuzzleDataTest, MirrorSwapsColumnsAndTwiceGivesTheSameMask) {
    WoodenBlockPuzzleData ell = Piece({"10000", "10000", "11000", "00000", "00001"});
    const WoodenBlockPuzzleData original = ell;
    ell.Mirror();
    // Mirror maps x to 4 - x and keeps y: (1, 2) becomes (3, 2) and (4, 0) becomes (0, 0).
    EXPECT_EQ(Cells(ell), (std::vector<Cell>{{0, 0}, {3, 2}, {4, 2}, {4, 3}, {4, 4}}));
    ell.Mirror();
    EXPECT_EQ(ell, original);
    WoodenBlockPuzzleData t = Piece(kTStemUp);
    t.Mirror();
    EXPECT_EQ(t, Piece(kTStemUp));
    EXPECT_EQ(t.BlockCount(), 4);
}

TEST_F(PuzzleDataTest, DamagedShapeAssetsAreRefusedWithTheReason) {
    // Pairs an asset text with a fragment its error message must contain; template and row numbers
    // there count from 0. The asset is held to a stricter rule than Piece: a row of four
    // characters is refused, not filled up.
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[1]", "not an object"},
        {"{}", "m_WoodenBlockPuzzleDataPres is not a list"},
        {R"({"m_WoodenBlockPuzzleDataPres": []})", "no template"},
        {R"({"m_WoodenBlockPuzzleDataPres": [{"m_DataString": ["00000","00000","00100","00000"]}]})",
         "template 0 does not have five rows"},
        {R"({"m_WoodenBlockPuzzleDataPres": [{"m_DataString": ["00000","00000","00100","00000","00000"]},
                                             {"m_DataString": ["00000","0000","00100","00000","00000"]}]})",
         "template 1 row 1 is not a text of five characters"},
        {R"({"m_WoodenBlockPuzzleDataPres": [{"m_DataString": ["00000","00000",7,"00000","00000"]}]})",
         "template 0 row 2"},
        {R"({"m_WoodenBlockPuzzleDataPres": ["00100"]})", "template 0 does not have five rows"},
        {"{", "parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Must throw a json exception, since another type would pass the handler below and
            // fail the test. ADD_FAILURE is not fatal, so the later cases still run.
            WoodenblockPuzzleData::FromJson(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(PuzzleDataTest, ADamagedAssetLoadsAsNothingWithAnErrorLine) {
    // The text is valid JSON but lacks the template list, so the refusal has to come out of Load
    // as null and a log line, not as an exception.
    engine::Resources::RegisterAsset(WoodenblockPuzzleData::AssetPath,
                                     std::make_shared<engine::TextAsset>("WoodenblockPuzzleData", "{}"));
    EXPECT_EQ(WoodenblockPuzzleData::Load(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Damaged data asset Data/WoodenblockPuzzleData"));
}

TEST_F(PuzzleDataTest, ShippedShapesStartWithASingleBlockAndDifferInEveryOrientation) {
    auto asset = WoodenblockPuzzleData::Load();
    ASSERT_NE(asset, nullptr);
    auto& templates = asset->m_WoodenBlockPuzzleDataPres;
    ASSERT_GE(templates.size(), 12u);
    for (auto& t : templates)
        t.SetStringToData();
    EXPECT_EQ(Cells(templates[0]), (std::vector<Cell>{{2, 2}}));
    // Each pair of templates is compared once, in all 8 x 8 combinations of mirror and turn,
    // because the inner loop stops before k. The comparison is by position in the mask, not by
    // outline alone.
    for (size_t k = 0; k < templates.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "template " << k);
        EXPECT_GE(templates[k].BlockCount(), 1);
        for (int mirror = 0; mirror < 2; ++mirror) {
            for (int rotate = 0; rotate < 4; ++rotate) {
                auto cells = Cells(WoodenblockPuzzleDraw::Oriented(templates[k], mirror, rotate));
                // Each orientation of one template may repeat its own cells; another template's never.
                for (size_t other = 0; other < k; ++other) {
                    for (int m = 0; m < 2; ++m) {
                        for (int r = 0; r < 4; ++r)
                            EXPECT_NE(cells, Cells(WoodenblockPuzzleDraw::Oriented(templates[other], m, r)))
                                << "same shape as template " << other;
                    }
                }
            }
        }
    }
}

}  // namespace
