// The guide manager: which guides are tracked at start and which wait for the guide they require,
// the progress records (finished guides, the last key-frame step reached), and the release of
// waiting guides when a guide finishes or is dropped.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>

#include "framework/guide/guide.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/guide_step.h"
#include "framework/resources/saves/data_record.h"
#include "framework/resources/saves/data_record_default.h"
#include "support/guide_fixture.h"

using namespace Velorn;
using namespace guide_test;
using testing_support::PanelJournal;

namespace {

class GuideMgrTest : public GuideTest {
  protected:
    static GuideMgr* Guides() { return GuideMgr::S(); }
    static int KeyRecord(int guideID) {
        return DataRecord::S()->GetInt(GuideMgr::GetLastKeyStepKey(guideID), 0);
    }
    static std::vector<int> TrackedIDs() {
        std::vector<int> ids;
        for (const auto& guide : Guides()->trackingGuideList())
            ids.push_back(guide->guideID());
        return ids;
    }
    // The journal lines of guides starting to run their steps, in order.
    static std::vector<std::string> Started() { return PanelJournal::Of("OnGuideIdChange"); }
};

}  // namespace

TEST_F(GuideMgrTest, TheRecordsNameTheGuideAndReadAsNotFinishedWhenAbsent) {
    EXPECT_EQ(GuideMgr::GetGuideKey(12), "guide_12");
    EXPECT_EQ(GuideMgr::GetLastKeyStepKey(12), "guidekey_12");
    EXPECT_FALSE(Guides()->IsGuideFinish(12));
    Guides()->SaveFinishGuideID(12);
    EXPECT_TRUE(Guides()->IsGuideFinish(12));
    // Saved at once: a store read afresh from the preferences (as after a restart) has it.
    auto reread = std::make_shared<DataRecord_Default>();
    reread->Init();
    EXPECT_TRUE(reread->GetBool("guide_12", false));
}

TEST_F(GuideMgrTest, AGuideResumesAfterItsLastKeyFrameOrFromItsFirstStep) {
    LoadGuides({{1, "EmptyTrigger"}, {2, "EmptyTrigger"}});
    LoadSteps({{105, 1, "", ""}, {106, 1, "", ""}});
    EXPECT_EQ(Guides()->GetGuideLastStep(1), 104) << "no record: every step is still to do";
    DataRecord::S()->SetInt("guidekey_1", 0);
    EXPECT_EQ(Guides()->GetGuideLastStep(1), 104);
    DataRecord::S()->SetInt("guidekey_1", 105);
    EXPECT_EQ(Guides()->GetGuideLastStep(1), 105);
    EXPECT_EQ(Guides()->GetGuideLastStep(2), -1) << "a guide without steps";
}

TEST_F(GuideMgrTest, TheKeyFrameRecordHoldsTheLatestKeyFrameReached) {
    std::vector<StepRow> steps;
    for (int id = 101; id <= 107; ++id)
        steps.emplace_back(id, 1, "EmptyTrigger", "RecordCommand:s" + std::to_string(id), "", 0,
                           id == 102 || id == 105);
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps(steps);
    Guides()->StartGuideTrack();
    const std::pair<int, int> finishedThenRecord[] = {{101, 0}, {103, 102}, {104, 102}, {106, 105}};
    for (const auto& [step, record] : finishedThenRecord) {
        SCOPED_TRACE(step);
        RecordCommand::FinishStepOf("s" + std::to_string(step));
        EXPECT_EQ(KeyRecord(1), record);
    }
    EXPECT_FALSE(Journaled("s102.Finish(force)"));
    EXPECT_TRUE(Journaled("s102.Finish")) << "passed over by a later step, finished without finishing itself";

    // The next run makes only the steps after the key frame.
    Guide again(1);
    ASSERT_TRUE(again.ActiveSelf());
    std::vector<int> made;
    for (const auto& step : *again.guideSteps())
        made.push_back(step->stepID());
    EXPECT_EQ(made, (std::vector<int>{106, 107}));
    again.ClearSelf();
}

TEST_F(GuideMgrTest, AKeyFrameStepStoresItselfAndTheRecordNeverGoesDown) {
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps({{101, 1, "EmptyTrigger", "RecordCommand:a"},
               {102, 1, "EmptyTrigger", "RecordCommand:b", "", 0, true},
               {103, 1, "EmptyTrigger", "RecordCommand:c"}});
    Guides()->StartGuideTrack();
    RecordCommand::FinishStepOf("b");
    EXPECT_EQ(KeyRecord(1), 102);
    // A step below the record changes nothing, also when finished through the manager directly.
    GuideStep below(101);
    below.guide(Guides()->trackingGuideList().front());
    Guides()->FinishStep(&below);
    EXPECT_EQ(KeyRecord(1), 102);
}

TEST_F(GuideMgrTest, ReadyGuidesStartDuringStartGuideTrackAndWaitingOnesWhenTheirGuideFinishes) {
    LoadGuides({{5, "EmptyTrigger"},
                {6, "EmptyTrigger", "", 5},
                {7, "EmptyTrigger", "", 5},
                {8, "EmptyTrigger", "", 9}});
    LoadSteps({{501, 5, "EmptyTrigger", "RecordCommand:five"},
               {601, 6, "EmptyTrigger", "RecordCommand:six"},
               {701, 7, "EmptyTrigger", "RecordCommand:seven"}});
    Guides()->StartGuideTrack();
    EXPECT_EQ(Started(), std::vector<std::string>{"OnGuideIdChange 5"});
    EXPECT_EQ(TrackedIDs(), std::vector<int>{5});
    ASSERT_EQ(Guides()->unTrackingGuide().size(), 3u);
    RecordCommand::FinishStepOf("five");
    EXPECT_TRUE(Guides()->IsGuideFinish(5));
    // Released from the last waiting row to the first.
    EXPECT_EQ(Started(),
              (std::vector<std::string>{"OnGuideIdChange 5", "OnGuideIdChange 7", "OnGuideIdChange 6"}));
    EXPECT_EQ(TrackedIDs(), (std::vector<int>{7, 6}));
    ASSERT_EQ(Guides()->unTrackingGuide().size(), 1u) << "guide 8 waits for a guide that never comes";
    EXPECT_EQ(Guides()->unTrackingGuide()[0]->id(), 8);
}

TEST_F(GuideMgrTest, AGuideWhoseJumpHoldsAtStartIsDroppedAndReleasesItsDependants) {
    LoadGuides({{1, "EmptyTrigger", "", 0, "EmptyTrigger"},
                {2, "EmptyTrigger", "", 1},
                {3, "SwitchTrigger:never", "", 2, "EmptyTrigger"},
                {4, "EmptyTrigger", "", 3}});
    LoadSteps({{101, 1, "EmptyTrigger", "RecordCommand:one"},
               {201, 2, "EmptyTrigger", "RecordCommand:two"},
               {401, 4, "EmptyTrigger", "RecordCommand:four"}});
    Guides()->StartGuideTrack();
    EXPECT_TRUE(Guides()->IsGuideFinish(1));
    EXPECT_FALSE(Journaled("one.Start")) << "dropped without running";
    EXPECT_TRUE(Journaled("two.Start"));
    // Guide 3's jump holds too, but it waits for guide 2 first.
    EXPECT_FALSE(Guides()->IsGuideFinish(3));
    RecordCommand::FinishStepOf("two");
    // 3 is released by 2's end, dropped at once (its jump holds), and so releases 4 in the same call.
    EXPECT_TRUE(Guides()->IsGuideFinish(3));
    EXPECT_TRUE(Journaled("four.Start"));
    EXPECT_EQ(TrackedIDs(), std::vector<int>{4});
}

TEST_F(GuideMgrTest, AGuideWhoseTriggerCellMakesNoTriggerIsLeftUnfinishedWithOneWarning) {
    // Each guide with a Trigger cell that makes nothing, and a guide waiting for it.
    const struct {
        int guide;
        const char* trigger;
        const char* warning;
    } cases[] = {{1, "", "#Guide Without Trigger:1"},
                 {3, "Nope", "#Guide Without Trigger:3, no such triggers:Nope"},
                 {5, "Nope;;Tpyo:#0,x", "#Guide Without Trigger:5, no such triggers:Nope,Tpyo"},
                 {7, ";", "#Guide Without Trigger:7"}};
    std::vector<GuideRow> guides;
    std::vector<StepRow> steps;
    for (const auto& c : cases) {
        guides.emplace_back(c.guide, c.trigger);
        guides.emplace_back(c.guide + 1, "EmptyTrigger", "", c.guide);
        steps.emplace_back((c.guide + 1) * 100 + 1, c.guide + 1, "EmptyTrigger",
                           "RecordCommand:after" + std::to_string(c.guide));
    }
    LoadGuides(guides);
    LoadSteps(steps);
    Guides()->StartGuideTrack();
    std::vector<std::string> warnings = log().Messages(engine::LogType::Warning);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        EXPECT_FALSE(Guides()->IsGuideFinish(c.guide)) << "to be tracked again in a later run";
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), c.warning), 1);
        EXPECT_FALSE(Journaled("after" + std::to_string(c.guide) + ".Start")) << "what requires it keeps waiting";
    }
    EXPECT_EQ(warnings.size(), std::size(cases)) << "one warning a guide";
    EXPECT_EQ(Guides()->unTrackingGuide().size(), std::size(cases));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Create Trigger Failed:Tpyo"));
}

TEST_F(GuideMgrTest, AFinishedGuideIsNeverTrackedAgain) {
    LoadGuides({{1, "EmptyTrigger"}, {2, "EmptyTrigger", "", 1}});
    LoadSteps({{101, 1, "EmptyTrigger", "RecordCommand:one"}, {201, 2, "EmptyTrigger", "RecordCommand:two"}});
    DataRecord::S()->SetBool("guide_1", true);
    DataRecord::S()->SetInt("guidekey_1", 0);
    Guides()->StartGuideTrack();
    EXPECT_FALSE(Journaled("one.Start"));
    EXPECT_TRUE(Journaled("two.Start")) << "its dependant starts at once";
    EXPECT_EQ(TrackedIDs(), std::vector<int>{2});
}

TEST_F(GuideMgrTest, AGuideThatRunsToItsEndInsideItsStartIsNotKeptTracked) {
    LoadGuides({{1, "EmptyTrigger"}, {2, "EmptyTrigger", "", 1}, {3, "EmptyTrigger", "", 2}});
    LoadSteps({{101, 1, "EmptyTrigger", "RecordCommand:one"},
               {201, 2, "EmptyTrigger", "RecordCommand:two,finish"},
               {301, 3, "EmptyTrigger", "RecordCommand:three"}});
    Guides()->StartGuideTrack();
    RecordCommand::FinishStepOf("one");
    EXPECT_TRUE(Guides()->IsGuideFinish(2));
    EXPECT_EQ(TrackedIDs(), std::vector<int>{3});
    EXPECT_EQ(PanelJournal::Of("two.Start").size(), 1u);
}

namespace {

// Chains of guides each requiring the one before, the first waiting for a switch. Every guide after
// the first either runs its one step to its end as it starts, or is dropped by a jump that holds.
struct Chain {
    const char* name;
    const char* jump;
    bool steps;
    int length;
};
void PrintTo(const Chain& chain, std::ostream* os) {
    *os << chain.name;
}

class GuideChainTest : public GuideMgrTest, public testing::WithParamInterface<Chain> {
  protected:
    // The chain of `length` guides from `first` on, started by the switch of that name.
    static void AddChain(int first, int length, const std::string& go, std::vector<GuideRow>& guides,
                         std::vector<StepRow>& steps) {
        const Chain& chain = GetParam();
        guides.emplace_back(first, "SwitchTrigger:" + go);
        for (int id = first + 1; id < first + length; ++id)
            guides.emplace_back(id, "EmptyTrigger", "", id - 1, chain.jump);
        for (int id = first; id < first + (chain.steps ? length : 1); ++id)
            steps.emplace_back(id * 10 + 1, id, "EmptyTrigger", "RecordCommand:g,finish");
    }
    // Seconds of this thread's processor time the chain behind that switch takes to be released:
    // not the wall clock, which other programs on the machine stretch.
    static double Release(const std::string& go) {
        const double began = ThreadSeconds();
        SwitchTrigger::Set(go, true);
        return ThreadSeconds() - began;
    }
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
};

}  // namespace

TEST_P(GuideChainTest, ALongChainIsReleasedInOrderInLinearTimeAndRecorded) {
    const int length = GetParam().length, shortLength = length / 10;
    constexpr int kLongFirst = 1000000;
    std::vector<GuideRow> guides;
    std::vector<StepRow> steps;
    AddChain(1, shortLength, "short", guides, steps);
    AddChain(kLongFirst, length, "long", guides, steps);
    LoadGuides(guides);
    LoadSteps(steps);
    Guides()->StartGuideTrack();
    const double shortSeconds = Release("short");
    PanelJournal::Clear();
    const double longSeconds = Release("long");
    // Ten times the guides, about ten times the time: nested releases needed a call depth of the
    // chain's length and walked the waiting rows again for each guide.
    EXPECT_LT(longSeconds, 30 * shortSeconds) << shortLength << " guides: " << shortSeconds << " s, " << length
                                              << " guides: " << longSeconds << " s";
    EXPECT_TRUE(TrackedIDs().empty());
    EXPECT_TRUE(Guides()->unTrackingGuide().empty());
    std::vector<std::string> started = Started();
    ASSERT_EQ(started.size(), GetParam().steps ? static_cast<size_t>(length) : 1u);
    for (size_t i = 0; i < started.size(); ++i)
        ASSERT_EQ(started[i], "OnGuideIdChange " + std::to_string(kLongFirst + static_cast<int>(i)));
    // In the preferences (as after a restart), not only in memory.
    auto reread = std::make_shared<DataRecord_Default>();
    reread->Init();
    for (int id : {kLongFirst, kLongFirst + 1, kLongFirst + length / 2, kLongFirst + length - 1})
        EXPECT_TRUE(reread->GetBool(GuideMgr::GetGuideKey(id), false)) << id;
}

// A guide whose step runs is dearer than one dropped at once; 5,000 is still five times the depth
// that overflowed the stack.
INSTANTIATE_TEST_SUITE_P(Chains, GuideChainTest,
                         testing::Values(Chain{"RunToTheirEndAsTheyStart", "", true, 5000},
                                         Chain{"DroppedByTheirJump", "EmptyTrigger", false, 20000}),
                         [](const testing::TestParamInfo<Chain>& info) { return std::string(info.param.name); });

TEST_F(GuideMgrTest, GuidesReleasedByAFinishStartDepthFirstAndThoseOfADropAfterThem) {
    // 6, 7 and 10 require 5; 8 requires 6, 9 requires 7, 11 requires 10, whose jump holds.
    LoadGuides({{5, "SwitchTrigger:go"},
                {6, "EmptyTrigger", "", 5},
                {7, "EmptyTrigger", "", 5},
                {10, "EmptyTrigger", "", 5, "EmptyTrigger"},
                {8, "EmptyTrigger", "", 6},
                {9, "EmptyTrigger", "", 7},
                {11, "EmptyTrigger", "", 10}});
    std::vector<StepRow> steps;
    for (int id : {5, 6, 7, 8, 9, 11})
        steps.emplace_back(id * 100 + 1, id, "EmptyTrigger", "RecordCommand:g" + std::to_string(id) + ",finish");
    LoadSteps(steps);
    Guides()->StartGuideTrack();
    SwitchTrigger::Set("go", true);
    // From the last waiting row to the first, each finished guide's own dependants before the next
    // row: 10 is dropped, 7 runs and releases 9, then 6 releases 8; the drop's 11 comes last.
    EXPECT_EQ(Started(), (std::vector<std::string>{"OnGuideIdChange 5", "OnGuideIdChange 7", "OnGuideIdChange 9",
                                                   "OnGuideIdChange 6", "OnGuideIdChange 8", "OnGuideIdChange 11"}));
    EXPECT_FALSE(Journaled("OnGuideIdChange 10"));
    EXPECT_TRUE(Guides()->IsGuideFinish(10));
}

namespace {

struct Circle {
    const char* name;
    std::vector<GuideRow> guides;
    std::vector<StepRow> steps;
    std::vector<std::string> warnings;
};
void PrintTo(const Circle& circle, std::ostream* os) {
    *os << circle.name;
}

class GuideCircleTest : public GuideMgrTest, public testing::WithParamInterface<Circle> {};

}  // namespace

TEST_P(GuideCircleTest, GuidesOrStepsThatWaitForEachOtherAreNamedInOneWarning) {
    LoadGuides(GetParam().guides);
    LoadSteps(GetParam().steps);
    Guides()->StartGuideTrack();
    StepFrames(3);
    std::vector<std::string> warnings;
    for (const std::string& line : log().Messages(engine::LogType::Warning)) {
        if (line.find("Waiting On Each Other") != std::string::npos) warnings.push_back(line);
    }
    EXPECT_EQ(warnings, GetParam().warnings);
    EXPECT_FALSE(Journaled("a.Start"));
    EXPECT_FALSE(Journaled("b.Start"));
}

INSTANTIATE_TEST_SUITE_P(
    Circles, GuideCircleTest,
    testing::Values(
        Circle{"TwoGuides",
               {{1, "EmptyTrigger", "", 2}, {2, "EmptyTrigger", "", 1}},
               {{101, 1, "EmptyTrigger", "RecordCommand:a"}, {201, 2, "EmptyTrigger", "RecordCommand:b"}},
               {"#Guide Waiting On Each Other:1,2"}},
        Circle{"AGuideRequiringItself",
               {{3, "EmptyTrigger", "", 3}},
               {{301, 3, "EmptyTrigger", "RecordCommand:a"}},
               {"#Guide Waiting On Each Other:3"}},
        // 4 only waits for the circle and is not part of it.
        Circle{"ThreeGuidesAndOneBehindThem",
               {{1, "EmptyTrigger", "", 3}, {2, "EmptyTrigger", "", 1}, {3, "EmptyTrigger", "", 2},
                {4, "EmptyTrigger", "", 1}},
               {{401, 4, "EmptyTrigger", "RecordCommand:a"}},
               {"#Guide Waiting On Each Other:1,3,2"}},
        Circle{"TwoSteps",
               {{4, "EmptyTrigger"}},
               {{401, 4, "EmptyTrigger", "RecordCommand:a", "", 402},
                {402, 4, "EmptyTrigger", "RecordCommand:b", "", 401}},
               {"#GuideStep Waiting On Each Other:401,402"}},
        // A chain, a guide waiting for one the table lacks, and a step waiting for the next one: no
        // circle.
        Circle{"NoCircle",
               {{1, "SwitchTrigger:never"}, {2, "EmptyTrigger", "", 1}, {3, "EmptyTrigger", "", 99},
                {5, "EmptyTrigger"}},
               {{501, 5, "EmptyTrigger", "RecordCommand:c", "", 502}, {502, 5, "SwitchTrigger:never", "RecordCommand:d"}},
               {}}),
    [](const testing::TestParamInfo<Circle>& info) { return std::string(info.param.name); });
