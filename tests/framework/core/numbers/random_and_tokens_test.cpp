/*
 * Checks the random helper, the token replacer and the item counts with their dirty flag.
 * RandomHelper keeps one shared seed that unseeded Range calls advance, so a test that expects
 * exact numbers stores a seed first. ItemPairHandler reports changes through a recorder handed to
 * it, which the test reads after its changes.
 */
#include "framework/core/dormant/collections/item_pair.h"
#include "framework/core/numbers/random_helper.h"
#include "framework/core/dormant/format/regex_helper.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {
class SmallServicesTest : public testing_support::WorldTest {};
}  // namespace

TEST_F(SmallServicesTest, RandomSequenceFollowsTheLinearStep) {
    RandomHelper::seed(0);
    EXPECT_EQ(RandomHelper::Range(0, 100), 58);
    EXPECT_EQ(RandomHelper::seed(), 2531011);
    EXPECT_EQ(RandomHelper::CalSeed(0), 2531011);
    // Range(5, 5) and Range(5, 3) have nothing to draw from and return the first bound, yet the
    // shared seed has moved on afterwards.
    int32_t before = RandomHelper::seed();
    EXPECT_EQ(RandomHelper::Range(5, 5), 5);
    EXPECT_EQ(RandomHelper::Range(5, 3), 5);
    EXPECT_NE(RandomHelper::seed(), before);
    for (int i = 0; i < 200; ++i) {
        // The upper bound is exclusive for integers, so (0, 1) leaves 0 as the one possible
        // result.
        EXPECT_EQ(RandomHelper::Range(0, 1), 0);
        int v = RandomHelper::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        // These bounds do not fit in 32 bits, so the int64_t arguments are needed to reach a
        // 64-bit Range.
        int64_t big = RandomHelper::Range(int64_t{-5000000000}, int64_t{5000000000});
        EXPECT_GE(big, int64_t{-5000000000});
        EXPECT_LT(big, int64_t{5000000000});
    }
}

TEST_F(SmallServicesTest, FloatRangeReachesBothEnds) {
    // The high 16 bits of the new seed decide: 0 gives min, 0xFFFF gives max.
    int32_t top = 0;
    while (static_cast<uint16_t>(static_cast<uint32_t>(RandomHelper::CalSeed(top)) >> 16) != 0xFFFF)
        ++top;
    EXPECT_FLOAT_EQ(RandomHelper::Range(0.0f, 1.0f, top), 1.0f);
    // CalSeed(0) is 2531011, whose high half is 38, so seed 0 does not qualify and the search
    // moves past it.
    int32_t bottom = 0;
    while (static_cast<uint32_t>(RandomHelper::CalSeed(bottom)) >> 16 != 0)
        ++bottom;
    EXPECT_FLOAT_EQ(RandomHelper::Range(2.0f, 3.0f, bottom), 2.0f);
    EXPECT_FLOAT_EQ(RandomHelper::Range(3.0f, 2.0f), 3.0f);
}

TEST_F(SmallServicesTest, SeededRangeLeavesTheSharedSequenceAlone) {
    RandomHelper::seed(1234);
    int a = RandomHelper::Range(0, 1000, 77);
    int b = RandomHelper::Range(0, 1000, 77);
    EXPECT_EQ(a, b);
    EXPECT_EQ(RandomHelper::seed(), 1234);
}

TEST_F(SmallServicesTest, SeedStartsFromTheClock) {
    EXPECT_EQ(RandomHelper::seed(), RandomHelper::ClockSeed());
}

TEST_F(SmallServicesTest, TokensAreReplacedByTheirCallbacks) {
    RegexHelper helper;
    EXPECT_EQ(helper.ProcessString("Hi <name>!"), "Hi <name>!");
    helper.RegisterKeyProcess("<name>", [] { return std::string("Ann"); });
    EXPECT_EQ(helper.ProcessString("<name> and <name>, <other>"), "Ann and Ann, <other>");
    // A second registration of a token is refused with a warning and the first callback stays,
    // which is why the next replacement still gives Ann.
    helper.RegisterKeyProcess("<name>", [] { return std::string("Bob"); });
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Already Register Key Process:<name>"));
    EXPECT_EQ(helper.ProcessString("a<b>c>d<name>"), "a<b>c>dAnn");
    EXPECT_EQ(helper.Key2Value("<missing>"), "<missing>");
    helper.UnRegisterKeyProcess("<name>");
    EXPECT_EQ(helper.ProcessString("<name>"), "<name>");
}

TEST_F(SmallServicesTest, ItemCountsMarkTheSharedRecorderDirty) {
    auto recorder = std::make_shared<DataDirtyRecorder>();
    ItemPairHandler handler;
    handler.SetDirtyRecorder(recorder);
    EXPECT_EQ(handler.GetItemCount(7), 0);
    EXPECT_TRUE(handler.a.empty());
    EXPECT_FALSE(recorder->GetIsDirty());
    handler.AddItemCount(7, 3);
    EXPECT_EQ(handler.GetItemCount(7), 3);
    EXPECT_TRUE(recorder->GetIsDirty());
    EXPECT_EQ(handler.a.size(), 1u);
    nlohmann::json j = handler;
    EXPECT_EQ(j.dump(), "{\"a\":[{\"a\":7,\"b\":3}]}");
    ItemPairHandler back = j.get<ItemPairHandler>();
    // The JSON above holds no recorder, so the handler read back needs one attached before it can
    // report a change.
    back.SetDirtyRecorder(recorder);
    // Cleared so that the last check can be met only by the change from 3 to 0.
    recorder->SetIsDirty(false);
    back.GetItemPair(7)->AddItemCount(-3);
    EXPECT_TRUE(back.GetItemPair(7)->GetIsEmpty());
    EXPECT_TRUE(recorder->GetIsDirty());
}

TEST_F(SmallServicesTest, RecordsWithoutARecorderNeverReportDirty) {
    ItemPair pair;
    pair.SetItemCount(4);
    EXPECT_FALSE(pair.GetIsDataDirty());
    pair.ResetDataDirty();
    EXPECT_EQ(pair.GetItemCount(), 4);
}
