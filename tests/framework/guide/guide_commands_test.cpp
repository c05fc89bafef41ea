// The framework's guide commands: what each shows or holds while its step runs, when it ends its
// step, and what it leaves behind when the step ends or is cut short.
#include <gtest/gtest.h>

#include "engine/assets/audio_clip.h"
#include "engine/assets/resources.h"
#include "engine/core/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/guide/button_hack_command.h"
#include "framework/guide/event_pause_command.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/guide_hand_command.h"
#include "framework/guide/guide_hand_panel.h"
#include "framework/guide/guide_input_hold.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/highlight_ui_command.h"
#include "framework/guide/mono_func_call.h"
#include "framework/guide/mono_func_registry.h"
#include "framework/guide/open_panel_command.h"
#include "framework/guide/play_audio_command.h"
#include "framework/guide/dormant/spine_hand_command.h"
#include "framework/ui/audio/audio_mgr.h"
#include "framework/guide/ui_node_finder.h"
#include "support/guide_fixture.h"

using namespace Velorn;
using namespace guide_test;
using testing_support::PanelJournal;
using testing_support::TestUI;

namespace {

// A component whose methods a guide cell may call.
class Pointing : public engine::Component {
  public:
    // The lookup starts at the parent of the object that carries the component, so the argument
    // names a sibling: called on Dialog with "Toast" it returns the transform of the Toast node.
    // The journal line tolerates an empty list, but args.at(0) then throws.
    engine::RectTransform* Child(const MonoFuncRegistry::Args& args) {
        PanelJournal::Add("Pointing.Child(" + (args.empty() ? std::string() : args[0]) + ")");
        return engine::AsRectTransform(gameObject()->parent()->FindChild(args.at(0)));
    }
};

// Goes into a step's common values, where the command cells refer to it by position as #0.
constexpr const char* kDialogFinder = "UINodeFinder:MenuPanel,Dialog";
const std::string kStepFinished = "OnGuideStepFinish 101";

class GuideCommandsTest : public GuideTest {
  protected:
    // The menu has to be open before a test body runs, because MenuNode uses the panel without a
    // null check.
    void SetUp() override {
        GuideTest::SetUp();
        Open(TestUI::MenuPanel);
        StepFrames(2);
    }
    static engine::GameObject* MenuNode(const std::string& path) {
        return Panel(TestUI::MenuPanel)->gameObject()->FindChild(path);
    }
    // UnInteractive while a guide command holds the input, None once nobody does.
    static PanelHideMask HideMask() { return Mgr()->topPanelHideMask(); }
    static bool IsOpen(EngineUI id) { return Mgr()->FindPanel(id) != nullptr; }
};

}  // namespace

// One command serves all three cases. A release on the target does nothing if the press began
// elsewhere, and a press on it that is released elsewhere leaves only the Down, with neither Click
// nor Up.
TEST_F(GuideCommandsTest, AButtonHackTapsItsTargetOnlyForAPressAndReleaseBothOnIt) {
    MenuNode("Dialog")->AddComponent<PointerRecorder>();
    const engine::Vector2 on = ScreenOf(engine::AsRectTransform(MenuNode("Dialog")));
    const engine::Vector2 off = ScreenOf(engine::AsRectTransform(MenuNode("Toast")));
    // The second parameter, false, switches needFinish off. Without it the first full tap would
    // end the step, as the next test shows.
    RunOneStep("ButtonHackCommand:#0,false", kDialogFinder);
    StepFrames(2);
    EXPECT_EQ(HideMask(), PanelHideMask::UnInteractive);
    struct Case {
        engine::Vector2 down, up;
        std::vector<std::string> pointer;
    } cases[] = {
        {off, on, {}},
        {on, off, {"Pointer.Down"}},
        {on, on, {"Pointer.Down", "Pointer.Click", "Pointer.Up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.pointer));
        // Clearing here keeps the pointer lines of one case out of the next. It also means the
        // check after the loop sees only the last case, the full tap, which is the one that could
        // have ended the step.
        PanelJournal::Clear();
        Press(c.down);
        Release(c.up);
        EXPECT_EQ(PanelJournal::Of("Pointer."), c.pointer);
    }
    EXPECT_FALSE(Journaled(kStepFinished)) << "needFinish false: taps pass, the step stays";
}

TEST_F(GuideCommandsTest, AButtonHackTapEndsTheStepBeforeTheTargetHandlesIt) {
    engine::GameObject* dialog = MenuNode("Dialog");
    dialog->AddComponent<PointerRecorder>();
    RunOneStep("ButtonHackCommand:#0", kDialogFinder);
    // The panels take the hold at the next pass; from then on only the forwarded taps arrive.
    StepFrames(2);
    TapAt(ScreenOf(engine::AsRectTransform(dialog)));
    // Copied before any further frame runs, so the order compared below is the order within the
    // tap itself.
    std::vector<std::string> journal = Journal();
    // A line that is absent gets the journal's size as its position and so counts as later than
    // any line present. That is why the step's end is asserted to be found first; a missing click
    // then fails the comparison with Up, since the size is not less than any position.
    auto at = [&](const std::string& line) {
        return std::find(journal.begin(), journal.end(), line) - journal.begin();
    };
    ASSERT_LT(at(kStepFinished), static_cast<long>(journal.size()));
    EXPECT_LT(at(kStepFinished), at("Pointer.Click"));
    EXPECT_LT(at("Pointer.Click"), at("Pointer.Up"));
    StepFrames(2);
    EXPECT_EQ(HideMask(), PanelHideMask::None);
    EXPECT_TRUE(Panel(TestUI::DialogPanel)) << "the forwarded click reached the button";
}

TEST_F(GuideCommandsTest, AButtonHackWhoseTargetIsDestroyedGivesTheInputBack) {
    RunOneStep("ButtonHackCommand:#0", kDialogFinder);
    StepFrames(2);
    ASSERT_EQ(HideMask(), PanelHideMask::UnInteractive);
    // Nobody taps and nobody finishes the step here: losing the target alone must release the
    // hold, or the menu would stay dead to input with nothing left to tap.
    engine::Object::Destroy(MenuNode("Dialog"));
    StepFrames(2);
    EXPECT_EQ(HideMask(), PanelHideMask::None);
    EXPECT_EQ(GuideInputHold::holders(), 0);
    // The menu's other buttons work again.
    TapAt(ScreenOf(engine::AsRectTransform(MenuNode("Cover"))));
    StepFrames(2);
    EXPECT_TRUE(Panel(TestUI::CoverPanel));
}

// No frames are stepped in this test, so the manager's mask has to follow Start, Finish and
// destruction at once.
TEST_F(GuideCommandsTest, TheInputStaysHeldUntilTheLastHolderLetsGo) {
    auto first = std::make_shared<EventPauseCommand>();
    auto second = std::make_shared<EventPauseCommand>();
    first->Start();
    second->Start();
    EXPECT_EQ(HideMask(), PanelHideMask::UnInteractive);
    first->Finish(false);
    // The repeated Finish must not count twice. Two holders go to one with the first call and must
    // stay at one; a second decrement would reach zero and free the input while the other command
    // still runs.
    first->Finish(false);
    EXPECT_EQ(HideMask(), PanelHideMask::UnInteractive) << "the other still holds it";
    second->Finish(true);
    EXPECT_EQ(HideMask(), PanelHideMask::None);
    // A finished command can be started again. This time it is destroyed without a Finish, so its
    // destruction has to release the hold.
    first->Start();
    first.reset();
    EXPECT_EQ(HideMask(), PanelHideMask::None) << "a command that goes lets go";
}

TEST_F(GuideCommandsTest, AButtonCommandEndsItsStepOnTheButtonsClick) {
    RunOneStep("ButtonCommand:#0", kDialogFinder);
    auto* button = MenuNode("Dialog")->GetComponent<engine::Button>();
    // Counted while the step runs, so the command's own listener is included. Exactly one fewer
    // afterwards means the button's other listeners were left alone.
    const size_t listeners = button->onClick.size();
    TapAt(ScreenOf(engine::AsRectTransform(MenuNode("Dialog"))));
    EXPECT_TRUE(Journaled(kStepFinished));
    EXPECT_EQ(button->onClick.size(), listeners - 1) << "its listener went with the click";
}

// Turning the switch off stops the step by force and turning it on starts it again. A timer
// surviving the stop would fire in the second 0.6 s, at 1.2 s in total. After the restart 0.9 s is
// still short of the full second, though it would be enough if only the remaining 0.4 s were
// waited; 1.05 s is past it.
TEST_F(GuideCommandsTest, ADelayWaitsItsFullTimeAgainAfterAForcedStop) {
    RunOneStep("DelayCommand:1", "", "SwitchTrigger:go");
    SwitchTrigger::Set("go", true);
    StepSeconds(0.6f);
    SwitchTrigger::Set("go", false);
    StepSeconds(0.6f);
    EXPECT_FALSE(Journaled(kStepFinished)) << "the timer went with the forced stop";
    SwitchTrigger::Set("go", true);
    StepSeconds(0.9f);
    EXPECT_FALSE(Journaled(kStepFinished));
    StepSeconds(0.15f);
    EXPECT_TRUE(Journaled(kStepFinished));
}

class RefusedDelay : public GuideCommandsTest, public testing::WithParamInterface<const char*> {};

// The refused value falls back to 0, so the step ends within two frames instead of hanging. The
// separate 0.5 s timer is posted after the refusal and checked past 0.6 s, to show that the bad
// delay did not disturb the timers that follow it.
TEST_P(RefusedDelay, IsLoggedAndLeavesTheDefaultAndEveryLaterTimerRuns) {
    const std::string text = GetParam();
    RunOneStep("DelayCommand:" + text);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "DelayCommand refuses the delay '" + text + "'"));
    bool later = false;
    Timer::S()->Post2Scale(Velorn::Run<int>([&](int) { later = true; }), 0.5f);
    StepFrames(2);
    EXPECT_TRUE(Journaled(kStepFinished)) << "a delay of 0, the default";
    StepSeconds(0.6f);
    EXPECT_TRUE(later);
}

INSTANTIATE_TEST_SUITE_P(NotFiniteOrNegative, RefusedDelay,
                         testing::Values("NaN", "Infinity", "-Infinity", "-1", "-0.5"));

TEST_F(GuideCommandsTest, AHighlightLiftsItsNodeAboveTheMaskAndRestoresAnOwnCanvas) {
    engine::GameObject* dialog = MenuNode("Dialog");
    // The canvas exists before the step and has its own order, 7, so the command has something to
    // put back rather than something to remove.
    auto* own = dialog->AddComponent<engine::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder(7);
    // The highlight does not end the step by itself. RecordCommand:a keeps it running until the
    // test calls FinishStepOf("a"), which ends the highlight along with the step.
    RunOneStep("HighlightUICommand:#0;RecordCommand:a", kDialogFinder);
    StepFrames(2);
    AbstractPanel* mask = Mgr()->FindPanel(EngineUI::HighlightMaskPanel);
    ASSERT_NE(mask, nullptr);
    // One above the mask is enough to draw the node over it, and the order is taken from the
    // mask's actual one, not from a fixed number.
    EXPECT_EQ(own->sortingOrder(), mask->sortingOrder() + 1);
    EXPECT_TRUE(own->overrideSorting);
    // Other code renumbering the canvas is undone within 0.1 s.
    own->sortingOrder(3);
    StepSeconds(0.12f);
    EXPECT_EQ(own->sortingOrder(), mask->sortingOrder() + 1);
    auto* raycaster = dialog->GetComponent<engine::GraphicRaycaster>();
    ASSERT_NE(raycaster, nullptr) << "added, so that the lifted node takes taps";
    RecordCommand::FinishStepOf("a");
    StepFrames(2);
    EXPECT_FALSE(IsOpen(EngineUI::HighlightMaskPanel));
    EXPECT_EQ(own->sortingOrder(), 7);
    EXPECT_TRUE(own->overrideSorting);
    EXPECT_EQ(dialog->GetComponent<engine::GraphicRaycaster>(), nullptr) << "what it added went";
    // Three times the 0.1 s interval: a reapplying timer that outlived the step would by now have
    // replaced the 7.
    StepSeconds(0.3f);
    EXPECT_EQ(own->sortingOrder(), 7) << "no reapplying after the finish";
}

TEST_F(GuideCommandsTest, AHighlightOnANodeWithoutCanvasAddsOneAndRemovesIt) {
    engine::GameObject* dialog = MenuNode("Dialog");
    // The precondition of the test: with no canvas of its own, the node must end up without one
    // again, not with one that is merely reset.
    ASSERT_EQ(dialog->GetComponent<engine::Canvas>(), nullptr);
    RunOneStep("HighlightUICommand:#0;RecordCommand:a", kDialogFinder);
    StepFrames(2);
    auto* added = dialog->GetComponent<engine::Canvas>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->overrideSorting);
    EXPECT_GT(added->sortingOrder(), Panel(TestUI::MenuPanel)->sortingOrder());
    RecordCommand::FinishStepOf("a");
    StepFrames(2);
    EXPECT_EQ(dialog->GetComponent<engine::Canvas>(), nullptr);
}

TEST_F(GuideCommandsTest, AMaskLeftOpenByNeedCloseFalseIsClosedByAForcedStop) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        // The first pass, with forced false, leaves the mask open on purpose. It has to be closed
        // before the second, or that pass would find a mask its own command had not opened.
        Mgr()->ClosePanelAsUIID(EngineUI::HighlightMaskPanel);
        StepFrames(2);
        auto command = std::make_shared<HighlightUICommand>();
        auto finder = std::make_shared<UINodeFinder>();
        finder->SetParam({std::string("MenuPanel"), std::string("Dialog")});
        // Values in a std::any can only be read back as the exact type stored, hence the finder
        // passed as a pointer to its base and the "0" as a std::string. The "0" turns needClose
        // off.
        command->SetParam({std::shared_ptr<IRuntimeParam>(finder), std::string("0")});
        command->Start();
        StepFrames(2);
        ASSERT_TRUE(IsOpen(EngineUI::HighlightMaskPanel));
        command->Finish(forced);
        StepFrames(2);
        EXPECT_EQ(IsOpen(EngineUI::HighlightMaskPanel), !forced);
    }
    auto empty = std::make_shared<HighlightUICommand>();
    empty->SetParam({});
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "HighlightUICommand Init With Invalid Param."));
}

TEST_F(GuideCommandsTest, AGuideHandPointsAtItsNodeAndItsListenerEndsWithItsStep) {
    LoadGuides({{1, "EmptyTrigger", ""}});
    // The cell gives, in order, the node, needClose, the offset and the flip: 0|-40|0 becomes (0,
    // -40, 0) and true mirrors the hand image to a scale of -1. Step 102 names 101 as the step it
    // requires, so it starts only when 101 ends.
    LoadSteps({{101, 1, "EmptyTrigger", "GuideHandCommand:#0,1,0|-40|0,true;RecordCommand:a", kDialogFinder},
               {102, 1, "EmptyTrigger", "RecordCommand:b", "", 101}});
    GuideMgr::S()->StartGuideTrack();
    StepFrames(2);
    auto* hand = dynamic_cast<GuideHandPanel*>(Mgr()->FindPanel(EngineUI::GuideHandPanel));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->target(), MenuNode("Dialog")->transform());
    EXPECT_EQ(hand->offsetPos(), (engine::Vector3{0, -40, 0}));
    EXPECT_EQ(hand->m_HandImage->localScale(), (engine::Vector3{-1, -1, -1}));
    RecordCommand::FinishStepOf("a");
    StepFrames(2);
    EXPECT_FALSE(IsOpen(EngineUI::GuideHandPanel));
    ASSERT_TRUE(Journaled("b.Start"));
    // Cleared once step 102 is running, so that any line found afterwards comes from the hand
    // event and would betray a listener left behind by step 101.
    PanelJournal::Clear();
    EventSystem::S()->Send(EngineEventID::OnWorldHandBeClick);
    EXPECT_TRUE(Journal().empty()) << "a hand tap after its step ended finishes nothing";
}

TEST_F(GuideCommandsTest, AGuideHandWithoutATargetNodeEndsItsStepOnTheHandsTap) {
    auto hand = std::make_shared<GuideHandCommand>();
    hand->SetParam({});
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "GuideHandCommand Init With Invalid Param."));
    // The parameters are read in order and the first that fails stops the reading. "1|2" has no
    // third part, so z stays 0; "maybe" is logged and flip keeps its default of false, while
    // needClose and the offset already have their new values.
    hand->SetParam({std::any(), std::string("0"), std::string("1|2"), std::string("maybe")});
    EXPECT_FALSE(hand->needClose());
    EXPECT_EQ(hand->offset(), (engine::Vector3{1, 2, 0})) << "values before the failing one stay";
    EXPECT_FALSE(hand->flip());
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "'maybe' was not recognized as a valid Boolean"));
    hand->Start();
    StepFrames(2);
    EXPECT_FALSE(IsOpen(EngineUI::GuideHandPanel)) << "no node: nothing shown";

    // The hand panel opened on its own (pointing at nothing) ends the step of a GuideHandCommand.
    RunOneStep("GuideHandCommand:#0", kDialogFinder);
    StepFrames(2);
    // The event is sent directly, without tapping the hand, because the command listens for the
    // event.
    EventSystem::S()->Send(EngineEventID::OnWorldHandBeClick);
    EXPECT_TRUE(Journaled(kStepFinished));
}

TEST_F(GuideCommandsTest, APlayedSoundEndsItsStepOrIsStoppedWithIt) {
    // The command's cell says only Tick; the asset is registered under Audio/. The clip lasts 0.5
    // s, so the step must still run at 0.3 s and be over at 1.0 s.
    engine::Resources::RegisterAsset("Audio/Tick", std::make_shared<engine::AudioClip>("Tick", 0.5f));
    RunOneStep("PlayAudioCommand:Tick,1");
    StepSeconds(0.3f);
    EXPECT_FALSE(Journaled(kStepFinished));
    StepSeconds(0.7f);
    EXPECT_TRUE(Journaled(kStepFinished));

    auto early = std::make_shared<PlayAudioCommand>();
    early->SetParam({std::string("Tick")});
    early->Start();
    StepFrames(3);
    // Kept in a local because Finish resets the command's own id to -1, and the old id is needed
    // to ask the audio manager whether that sound still plays.
    const int id = early->audioID();
    ASSERT_GT(id, 0);
    early->Finish(false);
    EXPECT_EQ(early->audioID(), -1);
    EXPECT_FALSE(AudioMgr::S()->Stop(id)) << "already stopped";
    early->SetParam({});
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "PlayAudioCommand Init With Invalid Param."));
}

TEST_F(GuideCommandsTest, OpeningAPanelEndsTheStepAtOnceAndStartsNothingAfterIt) {
    // The cell names the panel as text, so the enum's names and numbers must be registered before
    // the step is parsed.
    GuideEnumRegistry::Register("Test.TestUI", {{"PanelB", static_cast<int>(TestUI::PanelB)}});
    // The order in the cell matters: the first command ends the step as it starts, so the one
    // behind it is never started. As this is the guide's only step, guide 1 finishes as well.
    RunOneStep("OpenPanelCommand:Test.TestUI,PanelB;RecordCommand:after");
    StepFrames(2);
    EXPECT_TRUE(Panel(TestUI::PanelB));
    EXPECT_TRUE(Journaled(kStepFinished));
    EXPECT_FALSE(Journaled("after.Start")) << "a step that has ended shows nothing more";
    EXPECT_TRUE(GuideMgr::S()->IsGuideFinish(1));

    auto missing = std::make_shared<OpenPanelCommand>();
    missing->SetParam({std::string("Test.TestUI"), std::string("PanelZ")});
    // An unknown name is logged, not thrown to the caller, and leaves -1 as the id.
    EXPECT_EQ(missing->uiID(), -1);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "'PanelZ' was not found in Test.TestUI"));
}

TEST_F(GuideCommandsTest, AMonoFuncCallReachesOnlyRegisteredMethods) {
    MenuNode("Dialog")->AddComponent<Pointing>();
    MonoFuncRegistry::Register<Pointing>(
        "Test.Pointing", "Child", [](Pointing& p, const MonoFuncRegistry::Args& a) { return p.Child(a); });
    // Pointing has no method of this name: what counts is the registered callable. Its return type
    // is written out because a body that only throws would be deduced as void.
    MonoFuncRegistry::Register<Pointing>(
        "Test.Pointing", "Throws", [](Pointing&, const MonoFuncRegistry::Args&) -> engine::RectTransform* {
            throw engine::ArgumentException("no such child");
        });
    auto finder = std::make_shared<UINodeFinder>();
    finder->SetParam({std::string("MenuPanel"), std::string("Dialog")});
    // The finder is shared by reference among the calls, so setting its parameters again further
    // down aims later calls at another node. The last parameter, "Toast", is the argument handed
    // to the method.
    auto call = [&](const std::string& type, const std::string& method) {
        auto c = std::make_shared<MonoFuncCall>();
        c->SetParam({std::shared_ptr<IRuntimeParam>(finder), type, method, std::string("Toast")});
        return c->FindNode(false);
    };
    EXPECT_EQ(call("Test.Pointing", "Child"), engine::AsRectTransform(MenuNode("Toast")));
    EXPECT_TRUE(Journaled("Pointing.Child(Toast)"));
    struct Case {
        const char* type;
        const char* method;
        engine::LogType level;
        const char* log;
    } cases[] = {
        {"Test.Unknown", "Child", engine::LogType::Error, "Not Find Type Class:Test.Unknown"},
        {"Test.Pointing", "Missing", engine::LogType::Error, "Not Find Method Info:Missing"},
        {"Test.Pointing", "Throws", engine::LogType::Exception, "ArgumentException: no such child"},
    };
    // Each failure gives a null node and one kind of log line, even the method that throws, whose
    // exception must not leave FindNode. The log is cleared per case so that an earlier line
    // cannot satisfy a later check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        log().Clear();
        EXPECT_EQ(call(c.type, c.method), nullptr);
        EXPECT_TRUE(log().Contains(c.level, c.log));
    }
    // Cover carries no Pointing, so type and method are both registered and the call still fails,
    // for want of the component on the node found.
    finder->SetParam({std::string("MenuPanel"), std::string("Cover")});
    log().Clear();
    EXPECT_EQ(call("Test.Pointing", "Child"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Componment:Test.Pointing"));

    // As a finder in a step's common values it aims the step's commands.
    RunOneStep("HighlightUICommand:#1",
               "UINodeFinder:MenuPanel,Dialog;MonoFuncCall:#0,Test.Pointing,Child,Toast");
    // #1 picks the second of the common values, counted from zero, which itself uses #0 to find
    // Dialog. The canvas added by the highlight must therefore be on Toast, the node the method
    // returned.
    StepFrames(2);
    EXPECT_NE(MenuNode("Toast")->GetComponent<engine::Canvas>(), nullptr);
}

TEST_F(GuideCommandsTest, TheSpineHandOnlyReadsItsParameters) {
    auto spine = std::make_shared<SpineHandCommand>();
    // The second value turns needClose off, and "0|15" is filled up to (0, 15, 0). With an empty
    // first parameter there is no node, so Start gets no further than a warning.
    spine->SetParam({std::any(), std::string("0"), std::string("1|2|3"), std::string("0|15"),
                     std::string("tap"), std::string("1")});
    EXPECT_FALSE(spine->needClose());
    EXPECT_EQ(spine->moveTo(), (engine::Vector3{0, 15, 0}));
    EXPECT_EQ(spine->animationName(), "tap");
    EXPECT_TRUE(spine->showButton());
    spine->Start();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "======transform is null======="));
}
