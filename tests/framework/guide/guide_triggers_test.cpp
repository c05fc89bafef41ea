// The framework's guide triggers: when each is ready, when it reports, and what its latches keep.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/guide/empty_trigger.h"
#include "framework/guide/event_trigger.h"
#include "framework/guide/dormant/position_trigger.h"
#include "framework/guide/top_panel_trigger.h"
#include "framework/guide/ui_node_visible_trigger.h"
#include "framework/guide/ui_node_finder.h"
#include "support/guide_fixture.h"

using namespace Velorn;
using namespace guide_test;
using testing_support::TestUI;

namespace {

// Exercises triggers on their own, without the guide manager. A trigger speaks in two ways: it
// pushes reports to the listener given at Start, and it answers isReady polls at any time.
// Recording the pushes as text and polling alongside them shows where the two differ. Panel and
// node triggers follow the live UI, so changes are followed by a few frames before checking; event
// triggers react within Send, and the position trigger is driven by explicit Update calls and
// callbacks.
class GuideTriggersTest : public GuideTest {
  protected:
    // A listener that writes each report as "true"/"false".
    GuideTriggerListener Recorder() {
        // The listener captures the fixture, so a trigger holding it must not outlive the test;
        // the triggers are locals of the test bodies.
        return GuideTriggerListener(
            [this](bool ready, ITrigger*) { reports.push_back(ready ? "true" : "false"); });
    }
    // Takes the panel by name, as guide data does, and wraps the lookup as a parameter object, so
    // the trigger gets a way to find the node, not the node itself.
    static std::shared_ptr<IRuntimeParam> Finder(const std::string& panel, const std::string& path) {
        auto finder = std::make_shared<UINodeFinder>();
        finder->SetParam({panel, path});
        return finder;
    }
    // The panel must already be open, since the result of the lookup is used directly.
    static engine::GameObject* Node(TestUI panel, const std::string& path) {
        return Panel(panel)->gameObject()->FindChild(path);
    }
    // Collects across every Start within a test and is not cleared between them, so checks use
    // either the whole list, the last entry or the size.
    std::vector<std::string> reports;
};

}  // namespace

TEST_F(GuideTriggersTest, TheTopPanelDoesNotCountTheGuidesOwnPanels) {
    Open(TestUI::PanelA);
    StepFrames(2);
    TopPanelTrigger trigger;
    trigger.SetParam({std::string("PanelA")});
    trigger.Start(Recorder());
    EXPECT_TRUE(reports.empty()) << "no report from Start";
    // Ready but silent: whoever starts this trigger has to poll it once afterwards, or an already
    // fitting top panel goes unnoticed.
    EXPECT_TRUE(trigger.isReady());
    Mgr()->OpenTopPanel(EngineUI::GuideHandPanel);
    Mgr()->OpenTopPanel(EngineUI::HighlightMaskPanel);
    StepFrames(2);
    EXPECT_TRUE(trigger.isReady()) << "the hand and the mask are above PanelA";
    // This report arrives although readiness did not change. Panel changes lead to a report of the
    // current state, so listeners must cope with repeated values.
    EXPECT_EQ(reports.back(), "true");
    Open(TestUI::PanelB, PanelType::Top);
    StepFrames(2);
    EXPECT_FALSE(trigger.isReady());
    EXPECT_EQ(reports.back(), "false");
    const size_t seen = reports.size();
    trigger.Stop();
    Mgr()->ClosePanelAsUIID(TestUI::PanelB);
    StepFrames(2);
    EXPECT_EQ(reports.size(), seen) << "no report after Stop";
    // The poll looks at the panels as they are now. PanelB is closed, the hand and the mask are
    // still open and not counted, so PanelA is on top again even for a stopped trigger.
    EXPECT_TRUE(trigger.isReady()) << "polled at any time";

    TopPanelTrigger unknown;
    unknown.SetParam({std::string("NoSuchPanel")});
    // An unknown name turns into ID -1, which matches no open panel, so such a trigger never
    // becomes ready.
    EXPECT_EQ(unknown.uiID(), -1);
    EXPECT_FALSE(unknown.isReady());
}

TEST_F(GuideTriggersTest, ANodeVisibleTriggerReportsReadyOnceAfterEachStart) {
    Open(TestUI::MenuPanel);
    StepFrames(2);
    UINodeVisibleTrigger trigger;
    trigger.SetParam({Finder("MenuPanel", "Dialog")});
    trigger.Start(Recorder());
    EXPECT_EQ(reports, std::vector<std::string>{"true"}) << "visible at Start: reported from inside it";
    Node(TestUI::MenuPanel, "Dialog")->SetActive(false);
    Open(TestUI::PanelB, PanelType::Top);
    StepFrames(2);
    // After one "true" the trigger stays quiet until the next Start, so a guide relying on reports
    // alone would not learn that its node has gone.
    EXPECT_EQ(reports, std::vector<std::string>{"true"}) << "latched: the disappearance is not reported";
    EXPECT_FALSE(trigger.isReady()) << "but a poll sees it";
    trigger.Stop();
    trigger.Start(Recorder());
    // Start reports the state it finds, here "false" because Dialog is hidden. Only a "true"
    // closes the latch, which is why the later "true" still gets through.
    EXPECT_EQ(reports.back(), "false") << "a new Start re-arms the report";
    Node(TestUI::MenuPanel, "Dialog")->SetActive(true);
    Mgr()->ClosePanelAsUIID(TestUI::PanelB);
    StepFrames(2);
    EXPECT_EQ(reports.back(), "true");
}

TEST_F(GuideTriggersTest, ANodeInvisibleTriggerReportsOnUpdatesOnly) {
    Open(TestUI::MenuPanel);
    StepFrames(2);
    UINodeInvisibleTrigger trigger;
    trigger.SetParam({Finder("MenuPanel", "Toast")});
    trigger.Start(Recorder());
    // Unlike the visible trigger, which reports even "false" from Start, this one says nothing
    // until an update comes.
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(trigger.isReady());
    Node(TestUI::MenuPanel, "Toast")->SetActive(false);
    Open(TestUI::PanelB, PanelType::Top);
    StepFrames(2);
    // Must be an ASSERT: calling back on an empty vector is undefined, so the test has to stop
    // here if nothing was reported.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), "true");
}

TEST_F(GuideTriggersTest, AnEventTriggerSeesOnlyEventsSentWhileStartedAndStaysReady) {
    EventTrigger trigger;
    // Type and member names are resolved to the number while the parameters are set, so eventID is
    // valid before Start.
    trigger.SetParam({std::string("Velorn.EngineEventID"), std::string("OnShare2Social")});
    EXPECT_EQ(trigger.eventID(), static_cast<int>(EngineEventID::OnShare2Social));
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    EXPECT_FALSE(trigger.isReady()) << "sent before the first Start";
    trigger.Start(Recorder());
    EXPECT_TRUE(reports.empty());
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    EXPECT_TRUE(trigger.isReady());
    EXPECT_EQ(reports, std::vector<std::string>{"true"});
    trigger.Stop();
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    // Stop ends the listening, so the second event after Start adds no report; the readiness
    // gained earlier is a separate flag that Stop leaves alone.
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(trigger.isReady()) << "never cleared";
}

TEST_F(GuideTriggersTest, AnEventTriggerNamingNoRegisteredMemberListensToNothing) {
    struct Case {
        const char* type;
        const char* member;
        const char* error;
    } cases[] = {
        {"Velorn.EngineEventID", "NoSuchEvent",
         "Requested value 'NoSuchEvent' was not found in Velorn.EngineEventID."},
        {"Velorn.NoSuchEnum", "OnShare2Social", "Not Find Enum Type:Velorn.NoSuchEnum"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        log().Clear();
        EventTrigger trigger;
        trigger.SetParam({std::string(c.type), std::string(c.member)});
        // Either bad name ends in -1 with an exception entry in the log; nothing is thrown out of
        // SetParam.
        EXPECT_EQ(trigger.eventID(), -1);
        EXPECT_TRUE(log().Contains(engine::LogType::Exception, std::string("ArgumentException: ") + c.error));
        trigger.Start(Recorder());
        // The second case names this very event, only under an unknown type, so a match on the
        // member name alone would show here.
        EventSystem::S()->Send(EngineEventID::OnShare2Social);
        EXPECT_FALSE(trigger.isReady());
    }
}

TEST_F(GuideTriggersTest, AnEmptyTriggerIsAlwaysReadyAndReportsFromStart) {
    EmptyTrigger trigger;
    EXPECT_TRUE(trigger.isReady());
    // A null listener is accepted and simply gets no report. The second Start, without a Stop
    // between, still reports.
    trigger.Start(nullptr);
    trigger.Start(Recorder());
    EXPECT_EQ(reports, std::vector<std::string>{"true"});
}

TEST_F(GuideTriggersTest, APositionTriggerFiresForEachOffsetPassedAndStopsOnANonPositiveOne) {
    engine::Vector3 target{0, 250, 0};
    std::vector<float> offsets;
    // Captured by reference, so the test can change the next offset between updates.
    float next = 100;
    PositionTrigger trigger;
    trigger.Init(
        {0, 100, 0}, [&] { return target; },
        [&] {
            // The callback runs once per firing, which makes the size of this list the number of
            // firings.
            offsets.push_back(next);
            return next;
        },
        DirMode::Y);
    EXPECT_FALSE(trigger.IsPassTrigger({1000, 99, 0})) << "only the chosen axis counts";
    trigger.Update();
    // The threshold starts at 100. The target at 250 passes it and the threshold moves to 200, is
    // passed again and moves to 300, where 250 falls short: two firings in a single Update.
    EXPECT_EQ(offsets.size(), 2u) << "100 and 200 passed, 300 not";
    EXPECT_FLOAT_EQ(trigger.triggerPosition().y, 300);
    target.y = 400;
    next = 0;
    trigger.Update();
    // At 400 the target passes 300 and fires a third time, but an offset of 0 leaves the threshold
    // at 300. Without ending there, the same threshold would be passed again and again in one
    // Update.
    EXPECT_EQ(offsets.size(), 3u) << "a threshold that does not move on ends the frame's firing";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "PositionTrigger offset must be positive:0"));
}
