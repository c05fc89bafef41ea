/*
 * Pins down what each analytics event sends: its name, the exact keys, values as text, and the
 * trace lines in the log. Two recording adapters stand in for the game and attribution back ends,
 * so a test calls an event method and then compares what each of them received. Events with
 * parameters show up in DicParams(), and those without in Labeled().
 */
#include "game/shell/analytics/up_event_mgr.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "support/recording_analytics.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;

namespace {

using testing_support::RecordingAdapter;

class UpEventTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Velorn::DataAnalysisMgr::S()->AddAdapter(game);
        Velorn::DataAnalysisMgr::S()->AddAdapter(attribution);
    }
    // Both recorders are built with the fixture, before SetUp registers them, so each test starts
    // with empty ones.
    std::shared_ptr<RecordingAdapter> game = std::make_shared<RecordingAdapter>("thinkingdata");
    std::shared_ptr<RecordingAdapter> attribution = std::make_shared<RecordingAdapter>("appsflyer");
    UpEventMgr& events() { return *UpEventMgr::S(); }
};

TEST_F(UpEventTest, GiftGetSendsRankWithATrailingBlankAndWritesThreeTraceLines) {
    // This event reaches the attribution back end too. Its rank key ends in a blank, and the trace
    // shows the blank as well.
    events().w_gift_get(0, 25);
    ASSERT_EQ(game->DicParams().size(), 1u);
    EXPECT_EQ(game->DicParams()[0], (Velorn::EventParams{{"rank ", "0"}, {"number", "25"}}));
    EXPECT_EQ(attribution->Names(), (std::vector<std::string>{"w_gift_get"}));
    EXPECT_EQ(log().Messages(engine::LogType::Log),
              (std::vector<std::string>{"上传事件埋点：w_gift_get", "埋点参数1：Key:rank ,Value:0",
                                        "埋点参数2：Key:number,Value:25"}));
}

TEST_F(UpEventTest, TheKeysAndNamesAreSpeltAsTheReportingHasThem) {
    events().w_hourglass_trig(2, 1, 0, 30, 60, 90);
    events().w_chest_get(0, 12.5);
    events().c_piggybank_click(1, 2.5f, "t", 7, "m");
    events().c_zq_start_sucess();
    events().c_lazada_Show();
    // Five events are sent but only three carry parameters, so three sets are expected. Keys are
    // compared letter by letter: w_hourglass_trig sends "rank", while w_chest_get sends "rank "
    // with a blank.
    ASSERT_EQ(game->DicParams().size(), 3u);
    EXPECT_EQ(
        game->DicParams()[0],
        (Velorn::EventParams{
            {"item", "2"}, {"type", "1"}, {"rank", "0"}, {"time1", "30"}, {"time2", "60"}, {"total", "90"}}));
    EXPECT_EQ(game->DicParams()[1], (Velorn::EventParams{{"rank ", "0"}, {"total", "12.5"}}));
    EXPECT_EQ(game->DicParams()[2],
              (Velorn::EventParams{
                  {"rusult", "1"}, {"number", "2.5"}, {"time", "t"}, {"code", "7"}, {"msg", "m"}}));
    EXPECT_EQ(game->Names(), (std::vector<std::string>{"w_hourglass_trig", "w_chest_get", "c_piggybank_click",
                                                      "c_zq_start_sucess", "c_lazada_Show"}));
}

TEST_F(UpEventTest, AnEventWithoutParametersSaysSoInItsTrace) {
    events().w_fail_trig();
    EXPECT_EQ(log().Messages(engine::LogType::Log),
              (std::vector<std::string>{"上传事件埋点：w_fail_trig", "埋点参数：没有埋点参数"}));
    EXPECT_EQ(game->Labeled(), (std::vector<std::string>{"w_fail_trig"}));
    // The recorder notes that no label was passed, which is different from passing an empty one.
    EXPECT_FALSE(game->sent.back().labelGiven);
}

TEST_F(UpEventTest, OnlyTheKeyEventsAndFirstDayEventsReachTheAttributionBackEnd) {
    events().KeyEvents1();
    events().KeyEvents2();
    events().FirstDay_RewardVideo_ThirtyPercent();
    events().FirstDay_RewardVideo_FortyPercent();
    events().w_restart_click();
    events().zq_sdk_event();
    events().c_rank_open();
    EXPECT_EQ(attribution->Names(),
              (std::vector<std::string>{"KeyEvents1", "KeyEvents2", "FirstDay_RewardVideo_ThirtyPercent",
                                        "FirstDay_RewardVideo_FortyPercent"}));
    // The game back end gets all seven, the attribution one just the first four.
    EXPECT_EQ(game->Names().size(), 7u);
}

TEST_F(UpEventTest, TextsAreStoredUnchangedAndFloatsWithoutAWholeNumbersDecimals) {
    events().c_rank_reward("", "gold", 25.0f);
    events().af_app_opened(0.1f);
    ASSERT_EQ(game->DicParams().size(), 2u);
    EXPECT_EQ(game->DicParams()[0], (Velorn::EventParams{{"type", ""}, {"item", "gold"}, {"number", "25"}}));
    // The float 0.1f is written in its short form, without the digits of its inexact binary value,
    // and 25.0f above becomes "25".
    EXPECT_EQ(game->DicParams()[1], (Velorn::EventParams{{"session", "0.1"}}));
}

TEST(UpEventWithoutBackEnds, AnEventBeforeAnyBackEndIsTracedAndGoesNowhere) {
    // A plain TEST has no fixture to register adapters or tidy up, so everything is reset before
    // the event and again afterwards for the tests that follow.
    testing_support::ResetEverything();
    testing_support::LogRecorder log;
    UpEventMgr::S()->w_guide_trig(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "埋点参数1：Key:item,Value:3"));
    testing_support::ResetEverything();
}

}  // namespace
