/*
 * Checks how publisher network numbers map to positions in the platform list, and how counters per
 * action type decide when a player action is reported. A counter needs its interval set first;
 * without one, counting and reading the interval both log an error.
 */
#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/ostrel_evt_define.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

class AnalyticsVocabularyTest : public testing_support::WorldTest {};

TEST_F(AnalyticsVocabularyTest, APublisherNetworkNumberMapsToThePositionOfTheSameName) {
    // Numbers without a counterpart, among them 0, 9 and 1000, fall back to position 37.
    const std::pair<int, int> cases[] = {{0, 37},  {2, 2},   {3, 4},   {9, 37},
                                         {23, 24}, {39, 37}, {40, 37}, {1000, 37}};
    for (auto [index, position] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByVantrelsdkIndex(index), position);
    }
    EXPECT_STREQ(DataAnalysisDefine::PLATFORMLIST[37], "unknown");
}

TEST_F(AnalyticsVocabularyTest, APlayerActionReportsEveryIntervalthTimeWithoutKeepingTheExcess) {
    OstrelEvtDefine::SetPlayerActionInterval("tap", 3, false);
    std::vector<bool> reports;
    // With interval 3 the counts run 1, 2, 3; the third reports and resets, so the fourth starts
    // again at 1.
    for (int i = 0; i < 4; ++i)
        reports.push_back(OstrelEvtDefine::AddPlayerActionCount("tap", 1));
    EXPECT_EQ(reports, (std::vector<bool>{false, false, true, false}));
    // The count of 1 left by the loop grows to 6, which reports once and drops to 0 instead of
    // carrying 3 over.
    EXPECT_TRUE(OstrelEvtDefine::AddPlayerActionCount("tap", 5));
    EXPECT_EQ(OstrelEvtDefine::m_PlayerActionCounts()["tap"], 0);
    EXPECT_EQ(OstrelEvtDefine::GetActionIntervalFromType("tap"), 3);
}

TEST_F(AnalyticsVocabularyTest, ANewIntervalForAKnownTypeIsWarnedAboutAndKeepsTheCountUnlessCleaned) {
    OstrelEvtDefine::SetPlayerActionInterval("tap", 3, false);
    OstrelEvtDefine::AddPlayerActionCount("tap", 2);
    // Changing the interval alone leaves the count of 2; the third argument, true further down,
    // resets it.
    OstrelEvtDefine::SetPlayerActionInterval("tap", 4, false);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "same type has been set already, will update the interval: tap"));
    EXPECT_EQ(OstrelEvtDefine::m_PlayerActionCounts()["tap"], 2);
    OstrelEvtDefine::SetPlayerActionInterval("tap", 4, true);
    EXPECT_EQ(OstrelEvtDefine::m_PlayerActionCounts()["tap"], 0);
}

TEST_F(AnalyticsVocabularyTest, AnUnknownActionTypeIsAnError) {
    EXPECT_FALSE(OstrelEvtDefine::AddPlayerActionCount("swipe", 1));
    EXPECT_EQ(OstrelEvtDefine::GetActionIntervalFromType("swipe"), 0);
    // Counting and asking for the interval each log this line, hence two.
    EXPECT_EQ(log().Count("call OstrelEvt_SetPlayerAction() to set interval first! error type: swipe"), 2u);
}

}  // namespace
