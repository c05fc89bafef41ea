// Guide table cells: items, parameter lists, "#k" references to common values, runtime parameters
// made by name, and the three factories with the names registered in them.
#include <gtest/gtest.h>

#include <tuple>
#include <typeindex>

#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/guide/button_command.h"
#include "framework/guide/button_hack_command.h"
#include "framework/guide/delay_command.h"
#include "framework/guide/empty_trigger.h"
#include "framework/guide/event_pause_command.h"
#include "framework/guide/event_trigger.h"
#include "framework/guide/guide_config_param_process.h"
#include "framework/guide/guide_enum_registry.h"
#include "framework/guide/guide_factories.h"
#include "framework/guide/guide_hand_command.h"
#include "framework/guide/guide_mgr.h"
#include "framework/guide/guide_param.h"
#include "framework/guide/guide_step.h"
#include "framework/guide/guide_trigger_handler.h"
#include "framework/guide/highlight_ui_command.h"
#include "framework/guide/mono_func_call.h"
#include "framework/guide/open_panel_command.h"
#include "framework/guide/play_audio_command.h"
#include "framework/guide/top_panel_trigger.h"
#include "framework/guide/ui_node_visible_trigger.h"
#include "framework/ui/ui_id.h"
#include "framework/guide/ui_node_finder.h"
#include "support/guide_fixture.h"

using namespace Velorn;
using namespace guide_test;
using testing_support::ArgText;
using testing_support::PanelJournal;

namespace {

class GuideCellsTest : public GuideTest {};

// Writes the result as text so that one comparison covers it all: "null" is no list, "?" an empty
// element, and nothing between two commas an empty string.
std::string Processed(std::string_view msg, const engine::ObjectArray* common) {
    std::optional<engine::ObjectArray> params = GuideConfigParamProcess::ProcessParam(msg, common);
    return params ? "[" + ArgText(*params) + "]" : "null";
}

// Can be constructed without arguments but is no guide command, so its registration is accepted
// while creating it gives null.
struct NotACommand {};
// The opposite case: a command that cannot be made without an argument, so registration has to
// pass it over.
struct NoDefault : AbstractGuideCommand {
    explicit NoDefault(int) {}
};

}  // namespace

TEST_F(GuideCellsTest, ParameterListsTakeCommonValuesByReferenceAndTextOtherwise) {
    // Slots count from 0, so "#1,z,#0" becomes y, z, x, and plain text between references stays in
    // its place.
    const engine::ObjectArray two{std::string("x"), std::string("y")};
    struct Case {
        const char* msg;
        const engine::ObjectArray* common;
        const char* expected;
        bool warns;
    } cases[] = {
        {"", &two, "null", false},
        {"a,,b", nullptr, "[a,,b]", false},
        // With no common values at all a reference stays its text.
        {"#0", nullptr, "[#0]", false},
        {"#1,z,#0", &two, "[y,z,x]", false},
        // One past the end, and references that are no index from 0, leave their place empty.
        {"#2", &two, "[?]", true},
        {"#-1,a", &two, "[?,a]", true},
        {"#x", &two, "[?]", true},
        {"#", &two, "[?]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        log().Clear();
        EXPECT_EQ(Processed(c.msg, c.common), c.expected);
        // The warning quotes the whole cell and not just the bad item: for "#-1,a" it ends in
        // "#-1,a".
        EXPECT_EQ(log().Contains(engine::LogType::Warning, std::string("Invalid Param For Process:") + c.msg),
                  c.warns);
    }
}

TEST_F(GuideCellsTest, ACommonRuntimeParameterRefersToEarlierSlotsOnly) {
    // Slots are separated by semicolons and filled from left to right. An item with a type name
    // and a colon becomes an object, and one without stays text: slot 1 is a finder that gets "a"
    // through #0, while slots 0 and 3 are the texts a and b.
    std::optional<engine::ObjectArray> common = GuideConfigParamProcess::ProcessCommonParam(
        "a;UINodeFinder:#0,Path;UINodeFinder:#3,Top;b", "Failed:");
    ASSERT_TRUE(common);
    ASSERT_EQ(common->size(), 4u);
    EXPECT_EQ(ArgText({(*common)[0], (*common)[3]}), "a,b");
    // std::any gives its value back only under the exact type that was stored, so the cast names
    // the interface pointer first and narrows it to the finder afterwards.
    auto first = std::dynamic_pointer_cast<UINodeFinder>(
        *std::any_cast<std::shared_ptr<IRuntimeParam>>(&(*common)[1]));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->targetPanel(), "a");
    EXPECT_EQ(first->targetUINode(), "Path");
    // Slot 3 is not made yet when slot 2 is: its reference reads empty, without a warning.
    auto second = std::dynamic_pointer_cast<UINodeFinder>(
        *std::any_cast<std::shared_ptr<IRuntimeParam>>(&(*common)[2]));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->targetPanel(), "");
    EXPECT_EQ(second->targetUINode(), "Top");
    // This differs from "#2" on a finished list of two, which is past the end and warns: a forward
    // reference within the four slots is silent.
    EXPECT_FALSE(log().Contains("Invalid Param For Process:"));
    // An empty cell gives no list at all, whereas a lone semicolon below gives two slots.
    EXPECT_FALSE(GuideConfigParamProcess::ProcessCommonParam("", "Failed:"));
    // Texts keep their empty slots.
    EXPECT_EQ(GuideConfigParamProcess::ProcessCommonParam(";", "Failed:")->size(), 2u);
}

TEST_F(GuideCellsTest, AnUnknownRuntimeParameterIsLoggedInTheWordingOfWhatIsLoading) {
    // The last three cells of a row are the triggers, the commands and the common values. Here the
    // first common value has an unknown type and the second is fine, so #0 refers to a slot that
    // could not be made.
    LoadSteps({{101, 1, "SwitchTrigger:#0", "RecordCommand:#0", "Nope:x;UINodeFinder:P,N"}});
    GuideStep step(101);
    GuideStep::CommandList commands = step.LoadCommands();
    // A parameter that cannot be made does not stop the command that refers to it.
    ASSERT_EQ(commands.size(), 1u);
    // The two loaders word the failure differently: "RuntimeParam" for the commands of a step,
    // "Runtime Param" for triggers. The full list is compared, so the valid UINodeFinder must not
    // add an error of its own.
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              std::vector<std::string>{"Create RuntimeParam Failed:Nope"});
    log().Clear();
    GuideTriggerHandler::TriggerList triggers =
        GuideTriggerHandler::LoadTrigger("SwitchTrigger:#0", "Nope:x");
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              std::vector<std::string>{"Create Runtime Param Failed:Nope"});
    // The empty slot reached the parameters as an empty element.
    EXPECT_EQ(PanelJournal::Of("Switch."), std::vector<std::string>{"Switch.SetParam(?)"});
}

TEST_F(GuideCellsTest, ListCellsSkipEmptyAndUnknownItemsAndCallSetParamOnlyForAParameterPart) {
    LoadSteps({{101, 1, "", "DelayCommand:2;;PlayAudioCommand:click;Nope:1;EventPauseCommand", ""}});
    // The step is a temporary that is gone after this statement, so the loaded commands must not
    // need it to stay alive.
    GuideStep::CommandList commands = GuideStep(101).LoadCommands();
    // Of five items the empty one and the unknown one drop out without leaving a gap, which puts
    // EventPauseCommand at index 2 and not 4.
    ASSERT_EQ(commands.size(), 3u);
    auto* delay = dynamic_cast<DelayCommand*>(commands[0].get());
    auto* audio = dynamic_cast<PlayAudioCommand*>(commands[1].get());
    ASSERT_TRUE(delay && audio);
    EXPECT_FLOAT_EQ(delay->delay(), 2.0f);
    EXPECT_EQ(audio->audioName(), "click");
    EXPECT_NE(dynamic_cast<EventPauseCommand*>(commands[2].get()), nullptr);
    EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"Create Command Failed:Nope"});

    GuideTriggerHandler::TriggerList triggers =
        GuideTriggerHandler::LoadTrigger("SwitchTrigger;SwitchTrigger:;SwitchTrigger:a,b:ignored;Nope", "");
    EXPECT_EQ(triggers.size(), 3u);
    // Three triggers but two calls: the bare name gets none, the name with a colon and nothing
    // after it gets an empty list, and of "a,b:ignored" the part after the second colon is
    // dropped.
    EXPECT_EQ(PanelJournal::Of("Switch."),
              (std::vector<std::string>{"Switch.SetParam()", "Switch.SetParam(a,b)"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Create Trigger Failed:Nope"));
    EXPECT_TRUE(GuideTriggerHandler::LoadTrigger("", "a").empty());
    EXPECT_TRUE(GuideTriggerHandler::LoadTrigger(";;", "").empty());
}

TEST_F(GuideCellsTest, EachListGetsItsOwnCommonValues) {
    LoadSteps({{101, 1, "UINodeVisibleTrigger:#0", "HighlightUICommand:#0;ButtonHackCommand:#0",
                "UINodeFinder:MainPanel,Top/StartButton"}});
    GuideStep::CommandList a = GuideStep(101).LoadCommands();
    GuideStep::CommandList b = GuideStep(101).LoadCommands();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NE(dynamic_cast<HighlightUICommand*>(a[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ButtonHackCommand*>(a[1].get()), nullptr);
    // Two loads of the same row must give separate objects, or the state of one set of commands
    // would show in the other.
    EXPECT_NE(a[0], b[0]);
}

TEST_F(GuideCellsTest, TheFrameworkNamesAreRegisteredAndNoOthers) {
    auto* commands = GuideCommandFactory::S();
    // Pairs each name a cell may use with the class it has to produce. A new framework command
    // needs a row here, as the loop checks only what is listed.
    const std::pair<const char*, std::type_index> made[] = {
        {"ButtonHackCommand", typeid(ButtonHackCommand)},
        {"DelayCommand", typeid(DelayCommand)},
        {"HighlightUICommand", typeid(HighlightUICommand)},
        {"GuideHandCommand", typeid(GuideHandCommand)},
        {"PlayAudioCommand", typeid(PlayAudioCommand)},
        {"EventPauseCommand", typeid(EventPauseCommand)},
        {"MonoFuncCall", typeid(MonoFuncCall)},
        {"OpenPanelCommand", typeid(OpenPanelCommand)},
        {"ButtonCommand", typeid(ButtonCommand)}};
    for (const auto& [name, type] : made) {
        SCOPED_TRACE(name);
        std::shared_ptr<AbstractGuideCommand> command = commands->Create(name);
        ASSERT_NE(command, nullptr);
        // typeid of the dereferenced pointer is the object's real type, so a creator that makes a
        // derived class fails here, where a dynamic_cast would let it pass.
        EXPECT_EQ(std::type_index(typeid(*command)), type);
    }
    const std::pair<const char*, std::type_index> triggers[] = {
        {"TopPanelTrigger", typeid(TopPanelTrigger)},
        {"UINodeVisibleTrigger", typeid(UINodeVisibleTrigger)},
        {"EventTrigger", typeid(EventTrigger)},
        {"EmptyTrigger", typeid(EmptyTrigger)}};
    for (const auto& [name, type] : triggers) {
        SCOPED_TRACE(name);
        std::shared_ptr<ITrigger> trigger = GuideTriggerFactory::S()->Create(name);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(std::type_index(typeid(*trigger)), type);
    }
    EXPECT_NE(std::dynamic_pointer_cast<UINodeFinder>(RuntimeParamFactory::S()->Create("UINodeFinder")),
              nullptr);
    // MonoFuncCall is registered in two factories, as a command above and as a runtime parameter
    // here.
    EXPECT_NE(std::dynamic_pointer_cast<MonoFuncCall>(RuntimeParamFactory::S()->Create("MonoFuncCall")),
              nullptr);
    EXPECT_EQ(commands->Create("SpineHandCommand"), nullptr);
    EXPECT_EQ(GuideTriggerFactory::S()->Create("UINodeInvisibleTrigger"), nullptr);
    // Names belong to one factory: DelayCommand is known as a command but not as a runtime
    // parameter. An unknown name gives null.
    EXPECT_EQ(RuntimeParamFactory::S()->Create("DelayCommand"), nullptr);
    // A name registered a second time in its factory would have left this line in the log.
    EXPECT_FALSE(log().Contains("Already Add Creator"));
}

TEST_F(GuideCellsTest, ANameRegisteredTwiceKeepsItsFirstCreator) {
    // The framework has registered this name already, so even this call is a repeat and leaves the
    // first log line.
    GuideMgr::RegisterGuideCommand<ButtonCommand>();
    EXPECT_EQ(log().Count("Already Add Creator for :ButtonCommand"), 1u);
    // Goes to the factory directly, past GuideMgr, and offers a creator for another class. The
    // count rises to 2 and Create() still gives a ButtonCommand, so the factory itself refuses the
    // repeat.
    GuideCommandFactory::S()->RegisterCreator("ButtonCommand",
                                              [] { return std::make_shared<DelayCommand>(); });
    EXPECT_EQ(log().Count("Already Add Creator for :ButtonCommand"), 2u);
    EXPECT_NE(dynamic_cast<ButtonCommand*>(GuideCommandFactory::S()->Create("ButtonCommand").get()), nullptr);
}

TEST_F(GuideCellsTest, AClassThatCannotBeMadeOrIsNoCommandMakesNothing) {
    GuideMgr::RegisterGuideCommand<NoDefault>();
    GuideMgr::RegisterGuideCommand<NotACommand>();
    // Null comes back for both classes, so this alone cannot tell a skipped registration from a
    // creator that makes nothing. The second registrations below can: only a name already taken
    // logs a duplicate.
    EXPECT_EQ(GuideCommandFactory::S()->Create("NoDefault"), nullptr);
    EXPECT_EQ(GuideCommandFactory::S()->Create("NotACommand"), nullptr);
    GuideMgr::RegisterGuideCommand<NoDefault>();
    // The class without a parameterless constructor was skipped; the other holds its name.
    EXPECT_EQ(log().Count("Already Add Creator for :NoDefault"), 0u);
    GuideMgr::RegisterGuideCommand<NotACommand>();
    EXPECT_EQ(log().Count("Already Add Creator for :NotACommand"), 1u);
}

TEST_F(GuideCellsTest, CellsMayNameTheFrameworksEventsAndPanels) {
    // Each row has the type name with its namespace, the member name and the enum value that the
    // lookup has to return. The value is taken from the enum itself, so renumbering its members
    // does not break the test.
    const std::tuple<const char*, const char*, int> named[] = {
        {"Velorn.EngineEventID", "OnPanelUpdate", static_cast<int>(EngineEventID::OnPanelUpdate)},
        {"Velorn.SDKEventID", "OnRefreshTavrinData", static_cast<int>(SDKEventID::OnRefreshTavrinData)},
        {"Velorn.EngineUI", "GuideHandPanel", static_cast<int>(EngineUI::GuideHandPanel)},
        {"Velorn.SDKUI", "VideoADPanel", static_cast<int>(SDKUI::VideoADPanel)},
    };
    for (const auto& [type, member, value] : named) {
        SCOPED_TRACE(member);
        EXPECT_EQ(GuideEnumRegistry::ValueOf(type, member), value);
    }
}

TEST_F(GuideCellsTest, ANumberParameterThatDoesNotParseIsAnErrorLineAndReadsAsNothing) {
    // The whole text has to be a number. Blanks around it and an exponent are fine, so " 1e1 "
    // reads as 10, while "2s" and "1.5.0" are refused and not cut down to 2 and 1.5. The empty
    // text is refused as well.
    const struct {
        const char* text;
        float value;
        bool parses;
    } cases[] = {{"2", 2, true},   {"0.25", 0.25f, true}, {" 1e1 ", 10, true},
                 {"-3", -3, true}, {"2s", 0, false},      {"two", 0, false},
                 {"", 0, false},   {"1.5.0", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case compares the complete list of errors, so a line left by the case before would
        // make it fail.
        log().Clear();
        EXPECT_FLOAT_EQ(GuideParam::Float(engine::ObjectArray{std::string(c.text)}, 0), c.value);
        // A result of 0 could also be a real zero, so the log tells the two apart: one error line
        // quoting the text when it does not parse, and none when it does.
        EXPECT_EQ(log().Messages(engine::LogType::Error),
                  c.parses ? std::vector<std::string>{}
                           : std::vector<std::string>{std::string("Invalid Number Param:") + c.text});
    }
}
