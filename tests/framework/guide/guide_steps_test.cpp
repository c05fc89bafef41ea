// Guides and their steps: when a guide and each of its steps start, how a step stops and runs
// again with its triggers, how the high-water mark of finished steps ends the steps it passes, and
// the order of the guide events, also when everything happens inside the start of tracking.
#include <gtest/gtest.h>

#include "framework/guide/guide.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/guide_step.h"
#include "framework/resources/saves/data_record.h"
#include "support/guide_fixture.h"

using namespace Velorn;
using namespace guide_test;
using testing_support::PanelJournal;
using testing_support::TestUI;

namespace {

// Drives guides from row data to recorded outcome. Each test loads guide rows and step rows, calls
// StartGuideTrack, then pushes the flow along by flipping named switches or by finishing a step
// through the command it runs. Results are read back from four places: the tracked Guide objects,
// the saved DataRecord keys, the journal of command and event lines, and the log. Rows and any
// saved keys have to be in place before tracking starts. The reactions happen inside the call that
// causes them, so nearly no frame stepping is needed.
class GuideStepsTest : public GuideTest {
  protected:
    // Returns null once the guide has left the tracking list, as it does on finishing. A test that
    // inspects a guide after its end must therefore take the shared pointer beforehand, which also
    // keeps the object alive.
    static std::shared_ptr<Guide> Tracked(int guideID) {
        for (const auto& guide : GuideMgr::S()->trackingGuideList())
            if (guide->guideID() == guideID) return guide;
        return nullptr;
    }
    // The journal without the panels' own lines.
    static std::vector<std::string> GuideLines() {
        std::vector<std::string> lines;
        // The filter matches "Panel." anywhere in a line, so a command name ending in "Panel"
        // would be dropped as well.
        for (const std::string& line : Journal())
            if (line.find("Panel.") == std::string::npos) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(GuideStepsTest, AStepThatRequiresAnotherIsTrackedOnlyOnceThatOneIsDone) {
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps({{101, 1, "SwitchTrigger:first", "RecordCommand:a"},
               {102, 1, "SwitchTrigger:second", "RecordCommand:b", "", 101}});
    // Both switches are on before tracking starts, so the only thing holding step 102 back is its
    // required step 101.
    SwitchTrigger::Set("first", true);
    SwitchTrigger::Set("second", true);
    GuideMgr::S()->StartGuideTrack();
    EXPECT_EQ(SwitchTrigger::Started("first"), 1);
    // Zero shows that the waiting step's trigger has not even been started, which is more than its
    // not being ready.
    EXPECT_EQ(SwitchTrigger::Started("second"), 0);
    RecordCommand::FinishStepOf("a");
    EXPECT_EQ(SwitchTrigger::Started("first"), 0) << "a finished step stops tracking";
    EXPECT_EQ(SwitchTrigger::Started("second"), 1);
    // No further Set is needed: the second switch was already on when step 102 began tracking, so
    // its command runs within the finish of step 101.
    EXPECT_TRUE(Journaled("b.Start"));
}

TEST_F(GuideStepsTest, AStepWhoseTriggersTurnFalseStopsItsCommandsAndRunsThemAgain) {
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps({{101, 1, "SwitchTrigger:go", "RecordCommand:a"}, {102, 1, "EmptyTrigger", "RecordCommand:b"}});
    GuideMgr::S()->StartGuideTrack();
    // Drops the lines written while tracking started, so that the sequence below begins with the
    // switch.
    PanelJournal::Clear();
    SwitchTrigger::Set("go", true);
    std::shared_ptr<GuideStep> step = Tracked(1)->guideSteps()->at(0);
    ASSERT_EQ(step->commands().size(), 1u);
    // Only the address is kept, to compare identity later; the step pointer above keeps the
    // command's owner alive.
    const AbstractGuideCommand* command = step->commands()[0].get();
    SwitchTrigger::Set("go", false);
    EXPECT_FALSE(step->isActive());
    SwitchTrigger::Set("go", true);
    // A trigger turning false ends the command with the forced variant of Finish, whereas a step
    // that is really finished journals a plain "a.Finish".
    EXPECT_EQ(PanelJournal::Of("a."), (std::vector<std::string>{"a.Start", "a.Finish(force)", "a.Start"}));
    EXPECT_EQ(step->commands()[0].get(), command) << "the same command object runs again";
    // The key holds the guide's high-water mark, and 0 is the fallback for a key never written. In
    // memory the mark stands at 100, just below step 101, so an interrupted step leaves both
    // untouched.
    EXPECT_EQ(DataRecord::S()->GetInt("guidekey_1", 0), 0);
    EXPECT_EQ(Tracked(1)->lastFinishStepID(), 100) << "nothing recorded";
}

TEST_F(GuideStepsTest, FinishingALaterStepEndsTheEarlierOnesItPasses) {
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps({{103, 1, "EmptyTrigger", "RecordCommand:c"},
               {105, 1, "EmptyTrigger", "RecordCommand:e"},
               {107, 1, "EmptyTrigger", "RecordCommand:g"}});
    // No row names a required step, so all three steps run side by side from here and any of them
    // may finish first.
    GuideMgr::S()->StartGuideTrack();
    PanelJournal::Clear();
    RecordCommand::FinishStepOf("e");
    // Finishing 105 moves the mark past 103 as well, so c is ended first, in step order, with an
    // ordinary Finish. Only the step that was actually finished sends an event, and g, above the
    // mark, is left running.
    EXPECT_EQ(GuideLines(), (std::vector<std::string>{"c.Finish", "e.Finish", "OnGuideStepFinish 105"}));
    EXPECT_FALSE(Journaled("OnGuideStepFinish 103"));
    EXPECT_TRUE(Tracked(1)->IsStepFinish(103));
    // No step 106 was loaded: the answer comes from comparing the number with the mark, and 106
    // lies above 105.
    EXPECT_FALSE(Tracked(1)->IsStepFinish(106));
}

TEST_F(GuideStepsTest, TheLastStepFinishesTheGuideBeforeItsStepEventIsSent) {
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps({{101, 1, "EmptyTrigger", "RecordCommand:a"}});
    GuideMgr::S()->StartGuideTrack();
    RecordCommand::FinishStepOf("a");
    // With a single step, finishing it ends the guide too. A listener to the step event therefore
    // runs after listeners to the guide's finish event have been told.
    EXPECT_EQ(GuideLines(), (std::vector<std::string>{"OnGuideIdChange 1", "a.Start", "a.Finish",
                                                      "OnGuideFinish 1", "OnGuideStepFinish 101"}));
    EXPECT_TRUE(GuideMgr::S()->IsGuideFinish(1));
    EXPECT_TRUE(log().Contains("#Guide Finish:1"));
    EXPECT_TRUE(GuideMgr::S()->trackingGuideList().empty());
}

TEST_F(GuideStepsTest, AForcedFinishOnAMiddleStepFinishesTheGuide) {
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps({{101, 1, "EmptyTrigger", "RecordCommand:a", "", 0, true},
               {102, 1, "EmptyTrigger", "RecordCommand:b", "", 101, true},
               {103, 1, "EmptyTrigger", "RecordCommand:c", "", 102, true}});
    GuideMgr::S()->StartGuideTrack();
    // Finishing 101 unlocks 102, which requires it; 103 still waits for 102.
    RecordCommand::FinishStepOf("a");
    // Taken while the guide is still tracked, because the forced finish below removes it from what
    // Tracked can find.
    std::shared_ptr<Guide> guide = Tracked(1);
    ASSERT_TRUE(guide && guide->guideSteps());
    // Owning the step separately matters: the guide lets go of its step list when it finishes,
    // while the raw pointer passed to OnStepFinish must stay valid throughout that call.
    std::shared_ptr<GuideStep> middle = guide->guideSteps()->at(1);
    ASSERT_EQ(middle->stepID(), 102);
    guide->OnStepFinish(middle.get(), true);
    EXPECT_TRUE(GuideMgr::S()->IsGuideFinish(1));
    // The saved mark is the forced step's own ID, 102, not that of the last step, 103. The guide's
    // finish is thus recorded apart from its mark.
    EXPECT_EQ(DataRecord::S()->GetInt("guidekey_1", 0), 102);
    EXPECT_TRUE(Journaled("b.Finish"));
    EXPECT_FALSE(Journaled("c.Start"));
    EXPECT_FALSE(guide->guideSteps());
}

TEST_F(GuideStepsTest, AGuideAndItsStepCanRunToTheirEndInsideTheStartOfTracking) {
    Open(TestUI::MenuPanel);
    StepFrames(2);
    // Makes the text "Test.TestUI,PanelB" in the command's parameter resolvable to a panel ID.
    GuideEnumRegistry::Register("Test.TestUI", {{"PanelB", static_cast<int>(TestUI::PanelB)}});
    struct Case {
        const char* trigger;
        const char* command;
    } cases[] = {
        // Ready from the closing polls of the guide's and the step's StartTrack.
        {"TopPanelTrigger:MenuPanel", "OpenPanelCommand:Test.TestUI,PanelB"},
        // Ready from inside the triggers' Start, and still ready at the closing polls.
        {"EmptyTrigger", "RecordCommand:a,finish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Both cases use guide 1, so the finish saved by the first case has to be cleared before
        // the second can run it again.
        DataRecord::S()->SetBool("guide_1", false);
        PanelJournal::Clear();
        log().Clear();
        LoadGuides({{1, c.trigger}});
        LoadSteps({{101, 1, c.trigger, c.command}});
        GuideMgr::S()->StartGuideTrack();
        EXPECT_EQ(
            PanelJournal::Of("OnGuide"),
            (std::vector<std::string>{"OnGuideIdChange 1", "OnGuideFinish 1", "OnGuideStepFinish 101"}));
        EXPECT_TRUE(GuideMgr::S()->IsGuideFinish(1));
        // The closing polls after the nested end do not start the guide or its step a second time.
        EXPECT_EQ(log().Count("#Guide Start:1"), 1u);
        EXPECT_EQ(log().Count("#GuideStep Start:101"), 1u);
    }
    // The command's step ended within StartGuideTrack, but the panel it asked for is looked up
    // only after frames have passed.
    StepFrames(2);
    EXPECT_TRUE(Panel(TestUI::PanelB));
}

TEST_F(GuideStepsTest, TheJumpIsAskedWhenTheTriggersBecomeReadyAndAtStartOnly) {
    LoadGuides({{1, "SwitchTrigger:t1", "", 0, "SwitchTrigger:j1"},
                {2, "SwitchTrigger:t2", "", 0, "SwitchTrigger:j2"}});
    // The steps are ready at once, so whether "one.Start" or "two.Start" appears depends solely on
    // whether the guide itself starts.
    LoadSteps({{101, 1, "EmptyTrigger", "RecordCommand:one"}, {201, 2, "EmptyTrigger", "RecordCommand:two"}});
    GuideMgr::S()->StartGuideTrack();
    // Guide 1: its triggers become ready first, so it runs; its jump turning ready later is not seen.
    SwitchTrigger::Set("t1", true);
    EXPECT_TRUE(Journaled("one.Start"));
    SwitchTrigger::Set("j1", true);
    EXPECT_FALSE(GuideMgr::S()->IsGuideFinish(1));
    // Guide 2: its jump holds by the time its triggers are ready: finished unplayed, without the
    // finish event.
    SwitchTrigger::Set("j2", true);
    SwitchTrigger::Set("t2", true);
    // A jumped guide is recorded as finished just like a played one; code that waits for
    // OnGuideFinish will not hear of it.
    EXPECT_TRUE(GuideMgr::S()->IsGuideFinish(2));
    EXPECT_FALSE(Journaled("two.Start"));
    EXPECT_FALSE(Journaled("OnGuideFinish 2"));
    EXPECT_FALSE(log().Contains("#Guide Finish:2"));
}

TEST_F(GuideStepsTest, AGuideWithoutStepsToRunIsActiveButStartsNothingAndNeverFinishes) {
    LoadGuides({{1, "EmptyTrigger"}, {2, "EmptyTrigger"}});
    LoadSteps({{201, 2, "EmptyTrigger", "RecordCommand:two"}});
    // A saved mark of 201 equals the ID of guide 2's only step, so that step already counts as
    // finished. Guide 1 reaches the same state by having no step rows.
    DataRecord::S()->SetInt("guidekey_2", 201);
    GuideMgr::S()->StartGuideTrack();
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Tracked(id));
        EXPECT_TRUE(Tracked(id)->isActive());
        EXPECT_FALSE(GuideMgr::S()->IsGuideFinish(id));
    }
    // Not even OnGuideIdChange is sent. A guide finishes through one of its steps, so with none to
    // run it stays tracked and active.
    EXPECT_TRUE(PanelJournal::Of("OnGuide").empty());
    EXPECT_FALSE(Journaled("two.Start"));
}

TEST_F(GuideStepsTest, AStepWithoutCommandsTriesAgainAtEveryReadyReport) {
    LoadGuides({{1, "EmptyTrigger"}});
    LoadSteps({{101, 1, "SwitchTrigger:go", "Nope"}});
    GuideMgr::S()->StartGuideTrack();
    SwitchTrigger::Set("go", true);
    // Setting a switch to the value it already has still reports to its listeners; that repeat
    // causes the second attempt.
    SwitchTrigger::Set("go", true);
    // Each ready report tries again, and logs the failure again.
    EXPECT_EQ(log().Count("Create Command Failed:Nope"), 2u);
    EXPECT_FALSE(log().Contains("#GuideStep Start:101"));
}
