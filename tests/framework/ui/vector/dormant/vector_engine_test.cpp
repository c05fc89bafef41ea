/*
 * Tests a nearest-neighbour search over vectors of floats. Sources are added to a VectorEngine,
 * and Query scores each against a target by weighted squared distance, stores the score on the
 * source, sorts the sources and returns the closest. Reading by index therefore gives insertion
 * order before a query and rank after it. The later cases cover two scores built on the ratio of
 * target to source, and a component that runs a query from its debug tick.
 */
#include "framework/ui/vector/dormant/vector_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "framework/ui/vector/dormant/vector_engine_tester.h"
#include "support/world_fixture.h"

using namespace Velorn;
using testing_support::WorldTest;

namespace {

// Leaving out c puts the point in the plane where the third component is 0, while it still has
// three dimensions.
std::shared_ptr<VectorDataTester> Point(const char* name, float a, float b, float c = 0) {
    return std::make_shared<VectorDataTester>(name, a, b, c);
}

// The cast gives null both for an index without data and for data of another type, so either case
// reads "(none)" instead of crashing.
std::string NameAt(const VectorEngine& engine, int i) {
    auto d = std::dynamic_pointer_cast<VectorDataTester>(engine.GetData(i));
    return d ? d->name : "(none)";
}

// Scores stored on the vector are halved, to show that the engine stores what the vector adjusts.
class HalvedScore : public VectorData {
  public:
    // One dimension, to match the engine of size 1 in the test that uses it.
    HalvedScore() : VectorData(1) {}
    float AdjustValue(float value) const override { return value / 2; }
};

// Only the component test needs a world and its log; the engine tests are plain TESTs.
class VectorEngineTesterTest : public WorldTest {};

}  // namespace

TEST(VectorData, DimensionComesFromTheConstructorOrTheSubclass) {
    VectorData plain;
    EXPECT_EQ(plain.vectorDimension(), 2);
    EXPECT_EQ(plain.vectorRawData(), (std::vector<float>{0, 0}));
    VectorData four(4);
    EXPECT_EQ(four.vectorRawData().size(), 4u);
    VectorDataTester t("T", 1, 2, 3);
    EXPECT_EQ(t.vectorDimension(), 3);
    EXPECT_EQ(t.vectorRawData(), (std::vector<float>{1, 2, 3})) << "the subclass's dimension wins";
    t[1] = 7;
    EXPECT_EQ(t[1], 7);
    // With three dimensions the last valid index is 2, and writing past it throws instead of
    // growing the vector.
    EXPECT_THROW(t[3] = 1, std::out_of_range);
}

TEST(VectorEngine, QueryAnswersTheClosestSourceAndLeavesTheSourcesSorted) {
    VectorEngine engine(3);
    EXPECT_EQ(engine.Query(VectorDataTester("T", 0, 0, 0)), nullptr) << "no sources, no answer";
    EXPECT_EQ(engine.count(), 0);

    engine.AddSourceData(Point("far", 10, 0));
    engine.AddSourceData({Point("near", 1, 1), Point("middle", 3, 0)});
    // Squared distances from (1, 0, 0) are 1 for near, 4 for middle and 81 for far. Scores stay
    // squared; no root is taken.
    auto best = engine.Query(VectorDataTester("T", 1, 0, 0));
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(engine.GetData(0), best);
    EXPECT_EQ(NameAt(engine, 0), "near");
    EXPECT_EQ(NameAt(engine, 1), "middle");
    EXPECT_EQ(NameAt(engine, 2), "far");
    EXPECT_FLOAT_EQ(best->vectorScore(), 1);
    EXPECT_FLOAT_EQ(engine.GetData(2)->vectorScore(), 81);
    EXPECT_EQ(engine.GetData(3), nullptr);
    EXPECT_EQ(engine.GetData(-1), nullptr);
}

// Each squared difference is multiplied by its dimension's weight, so a weight of 0 hides a
// dimension completely: the 9s in "a" cost nothing.
TEST(VectorEngine, WeightsDecideWhichDimensionsCount) {
    VectorEngine engine(3, std::vector<float>{1, 0, 0});
    VectorDataTester target("T", 3, 0, 0);
    EXPECT_FLOAT_EQ(engine.SqrMagnitude(target, VectorDataTester("a", 3, 9, 9)), 0);
    EXPECT_FLOAT_EQ(engine.SqrMagnitude(target, VectorDataTester("b", 3, 0, 0)), 0);
    engine.SetDiamensionWeight({1, 2, 0.5f});
    // The differences are 1, 1 and 2, which gives 1 * 1 + 2 * 1 + 0.5 * 4 = 5.
    EXPECT_FLOAT_EQ(engine.SqrMagnitude(target, VectorDataTester("c", 4, 1, 2)), 1 + 2 + 2);
}

TEST(VectorEngine, StoredScoresGoThroughTheSourcesAdjustment) {
    VectorEngine engine(1);
    auto source = std::make_shared<HalvedScore>();
    (*source)[0] = 4;
    engine.AddSourceData(source);
    // The target halves scores too, but its adjustment must not be applied: the raw (4 - 0)
    // squared = 16 becomes 8, and a second halving would give 4.
    HalvedScore target;
    engine.Query(target);
    EXPECT_FLOAT_EQ(source->vectorScore(), 8) << "16 adjusted once";
}

// A NaN component makes the whole score NaN, which compares false with every number. A bare
// less-than on such scores is no valid sort order, so NaN needs a place of its own behind the real
// scores.
TEST(VectorEngine, SourcesWithNaNComponentsSortLast) {
    VectorEngine engine(3);
    float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 20; ++i)
        engine.AddSourceData(Point("nan", nan, 0));
    engine.AddSourceData(Point("real", 5, 5));
    // Before the query the order is still that of insertion, so the real point has to move past
    // all 20 others.
    EXPECT_EQ(NameAt(engine, 0), "nan");
    engine.Query(VectorDataTester("T", 0, 0, 0));
    EXPECT_EQ(NameAt(engine, 0), "real");
}

TEST(VectorEngine, ShorterSourcesThanTheTargetAreRefused) {
    VectorEngine engine(3);
    engine.AddSourceData(std::make_shared<VectorData>(2));
    // Adding the short source succeeds; the error comes when the query reads the third component
    // that it lacks.
    EXPECT_THROW(engine.Query(VectorDataTester("T", 1, 1, 1)), std::out_of_range);
}

// With r = target / source, the score is 0 below 0.8 and 100 * r from there to 1. It then climbs
// by 100 for every 0.1, to 300 at 1.2, and falls at the same rate through 0 at 1.5 to -400 at 1.9.
// At 2 it jumps back to 100.
TEST(VectorEngine, SingleAxisScorePeaksAtTwentyPercentAbove) {
    struct Case {
        float target, source, score;
    };
    const Case cases[] = {
        {0.5f, 1, 0},    {0.79f, 1, 0},  {0.8f, 1, 80},  {0.9f, 1, 90},
        {1, 1, 100},     {1.1f, 1, 200}, {1.2f, 1, 300}, {1.5f, 1, 0},
        {1.9f, 1, -400}, {2, 1, 100},    {3, 1, 100},    {5, 0, 0},  // no ratio against 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " / " + std::to_string(c.source));
        // The steep parts multiply the rounding error of the ratio by about 1000, so the tolerance
        // is wider than float precision.
        EXPECT_NEAR(VectorEngine::CalculateSingleAxis(c.target, c.source), c.score, 1e-3f);
    }
}

TEST(VectorEngine, RatioScoreAddsTheBandAndTheWeightedDifference) {
    VectorEngine engine(3, std::vector<float>{1, 1, 2});
    // x: r = 0.9 -> 90 + 0.01; y: r = 0.5 -> nothing; z: r = 2 -> (2 - 1.5) * -50 + 200 = 175, plus 1 * 2.
    VectorDataTester target("T", 0.9f, 1, 2);
    VectorDataTester source("S", 1, 2, 1);
    // The y axis is left out entirely, its squared difference of 1 included, so the sum is 267.01.
    EXPECT_NEAR(engine.SqrMagnitude2(target, source), 90.01f + 175 + 2, 1e-3f);
    VectorDataTester zero("Z", 0, 2, 1);
    float s = engine.SqrMagnitude2(target, zero);
    EXPECT_TRUE(std::isfinite(s));
    // The x difference of 0.9 would add 0.81 if only the ratio part were skipped.
    EXPECT_NEAR(s, 175 + 2, 1e-3f) << "a source component of 0 adds nothing";
}

TEST_F(VectorEngineTesterTest, LogsTheThreeNearestGridPoints) {
    auto* root = engine::GameObject::Instantiate("Tester", [](engine::GameObject* go) {
        auto* tester = go->AddComponent<VectorEngineTester>();
        tester->m_TargetValue = {2.2f, 2.1f, 0};
    });
    auto* tester = root->GetComponent<VectorEngineTester>();
    ASSERT_NE(tester->engine(), nullptr);
    EXPECT_EQ(tester->engine()->count(), 15);
    EXPECT_EQ(NameAt(*tester->engine(), 14), "X5Y5") << "added in order, not yet sorted";

    tester->OnValidate();
    EXPECT_TRUE(log().Messages().empty()) << "nothing without the debug tick";
    // The flag works as a button: OnValidate runs one query when it is set and clears it again.
    tester->m_Debug = true;
    tester->OnValidate();
    EXPECT_FALSE(tester->m_Debug);
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"Result:", "X2Y2", "X3Y3", "X1Y1"}));
}
