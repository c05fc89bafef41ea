// The guide manager: which guides are tracked at start and which wait for the guide they require,
// the progress records (finished guides, the last key-frame step reached), and the release of
// waiting guides when a guide finishes or is dropped.
#include <gtest/gtest.h>

#include "framework/guide/guide.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/guide_step.h"
#include "framework/resources/data_record.h"
#include "framework/resources/data_record_default.h"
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

TEST_F(GuideMgrTest, AGuideWithAnEmptyTriggerCellIsNeverSavedAsFinished) {
    LoadGuides({{1, ""}, {2, "EmptyTrigger", "", 1}, {3, "Nope"}, {4, "EmptyTrigger", "", 3}});
    LoadSteps(
        {{201, 2, "EmptyTrigger", "RecordCommand:two"}, {401, 4, "EmptyTrigger", "RecordCommand:four"}});
    Guides()->StartGuideTrack();
    EXPECT_FALSE(Guides()->IsGuideFinish(1));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "#Guide Without Trigger:1"));
    EXPECT_FALSE(Journaled("two.Start")) << "what requires it keeps waiting";
    // Trigger names that make nothing still drop their guide, which counts as finished.
    EXPECT_TRUE(Guides()->IsGuideFinish(3));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Create Trigger Failed:Nope"));
    EXPECT_TRUE(Journaled("four.Start"));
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
