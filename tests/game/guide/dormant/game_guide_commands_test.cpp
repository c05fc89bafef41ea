// The game's own guide commands, registered here as a game would register them: what each listens
// to or shows while its step runs, which taps end the step or the whole guide, and what is left
// once the step ends.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/touch_gestures.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_system.h"
#include "framework/guide/guide_input_hold.h"
#include "framework/guide/guide_mgr.h"
#include "framework/tables/td_language_table.h"
#include "framework/ui/ui_data_table.h"
#include "framework/ui/ui_mgr.h"
#include "game/guide/dormant/chara_words_command.h"
#include "game/guide/dormant/event_command.h"
#include "game/guide/dormant/guide_panel_templates.h"
#include "game/guide/dormant/guide_words_panel.h"
#include "game/guide/dormant/screen_touch_command.h"
#include "game/guide/dormant/skip_guide_command.h"
#include "game/guide/dormant/skip_guide_panel.h"
#include "game/guide/dormant/ui_clip_command.h"
#include "game/guide/dormant/ui_clip_panel.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ui/game_ui_nodes.h"
#include "game/shell/modules/guide_module.h"
#include "game/shell/ids/ui_id.h"
#include "support/guide_fixture.h"

using namespace Halvane::Game;
using namespace guide_test;
using testing_support::PanelJournal;
using testing_support::TestUI;

namespace {

// Journal lines for step 101 and guide 1, the identifiers the checks below expect from a one-step
// run as well as from RunSkipGuide.
const std::string kStepFinished = "OnGuideStepFinish 101";
const std::string kGuideFinished = "OnGuideFinish 1";
// Handed to RunOneStep beside a clip command, to point the step at the Dialog node of the menu
// panel.
constexpr const char* kDialogFinder = "UINodeFinder:MenuPanel,Dialog";

class GameGuideCommandsTest : public GuideTest {
  protected:
    void SetUp() override {
        GuideTest::SetUp();
        GuideModule::RegisterGuideNames();
        Velorn::GuideMgr::RegisterGuideCommand<EventCommand>();
        Velorn::GuideMgr::RegisterGuideCommand<SkipGuideCommand>();
        Velorn::GuideMgr::RegisterGuideCommand<UIClipCommand>();
        Velorn::GuideMgr::RegisterGuideCommand<CharaWordsCommand>();
        Velorn::GuideMgr::RegisterGuideCommand<ScreenTouchCommand>();
        // The menu has to be open before a step runs, because the clip steps look up their node in
        // it and MenuNode reads the panel without a null check.
        Open(TestUI::MenuPanel);
        StepFrames(2);
    }
    // The game's guide panels take their identifiers from the test panels of the same numbers.
    void RegisterPanels() override {
        // The templates are registered first, then the panel names that refer to them. The base
        // fixture adds its own panels last; since some numbers coincide, keep this order.
        RegisterGuidePanelTemplates();
        Velorn::UIDataTable::AddPanelData(UIID::GuideWordsPanel, nullptr, kGuideWordsPanelName, true, 0);
        Velorn::UIDataTable::AddPanelData(UIID::UIClipPanel, nullptr, kUIClipPanelName, true, 0);
        Velorn::UIDataTable::AddPanelData(UIID::SkipGuidePanel, nullptr, kSkipGuidePanelName, true, 0);
        GuideTest::RegisterPanels();
    }
    static engine::GameObject* MenuNode(const std::string& path) {
        return Panel(TestUI::MenuPanel)->gameObject()->FindChild(path);
    }
    // Gives null while the skip panel is closed, so tests assert the node before they take its
    // screen position.
    static engine::RectTransform* SkipNode(const std::string& path) {
        Velorn::AbstractPanel* panel = Mgr()->FindPanel(UIID::SkipGuidePanel);
        return panel ? engine::AsRectTransform(panel->gameObject()->FindChild(path)) : nullptr;
    }
    // Guide 1: the skip offer, then a step that waits.
    static void RunSkipGuide(const std::string& skipCommand) {
        LoadGuides({{1, "EmptyTrigger", ""}});
        // Step 102 refers to step 101 in its last field. Its command writes Next.Start to the
        // journal when it begins, which tells a guide that went on from one that was ended.
        LoadSteps(
            {{101, 1, "EmptyTrigger", skipCommand}, {102, 1, "EmptyTrigger", "RecordCommand:Next", "", 101}});
        Velorn::GuideMgr::S()->StartGuideTrack();
        StepFrames(2);
    }
};

}  // namespace

TEST_F(GameGuideCommandsTest, AnEventCommandListensToEveryNamedEventAndSkipsAMemberItsEnumLacks) {
    EventCommand parsed;
    // The cells are read in pairs of enum name and member name. Three pairs go in and two numbers
    // come out, 9 for OnGuidePanelOpen and 34 for NextHandGuide; the unknown member between them
    // is logged and does not stop the pair after it from being read.
    parsed.SetParam({std::string("Halvane.Game.EventID"), std::string("OnGuidePanelOpen"),
                     std::string("Halvane.Game.EventID"), std::string("NoSuchEvent"),
                     std::string("Halvane.Game.EventID"), std::string("NextHandGuide")});
    EXPECT_EQ(parsed.eventList(), (std::vector<int>{9, 34}));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "NoSuchEvent"));

    RunOneStep("EventCommand:Halvane.Game.EventID,OnGuidePanelOpen,Halvane.Game.EventID,NextHandGuide");
    Step();
    // This event exists but is not in the command's list, so it must leave the step running.
    Velorn::EventSystem::S()->Send(static_cast<int>(EventID::GuideDelayStart));
    EXPECT_FALSE(Journaled(kStepFinished)) << "an event it was not told to wait for";
    // Either listed event is enough to end the step: OnGuidePanelOpen is not sent by this test.
    // The warning then carries the number of the event that arrived, 34.
    Velorn::EventSystem::S()->Send(EventID::NextHandGuide, {std::string("any")});
    EXPECT_TRUE(Journaled(kStepFinished));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "======EventCommandFinish=====34"));
}

TEST_F(GameGuideCommandsTest, AnEventCommandWithAnOddCellOnlyWarns) {
    EventCommand odd;
    // An enum name without a member makes no pair, so the list stays empty instead of holding half
    // an entry.
    odd.SetParam({std::string("Halvane.Game.EventID")});
    EXPECT_TRUE(odd.eventList().empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "=========event command params erro========="));
}

TEST_F(GameGuideCommandsTest, ASkipOfferWithBackgroundEndsItsStepOnABackgroundTap) {
    RunSkipGuide("SkipGuideCommand:true");
    ASSERT_TRUE(SkipNode("BgButton"));
    EXPECT_EQ(Mgr()->topPanelHideMask(), Velorn::PanelHideMask::UnInteractive);
    // The offset moves the tap away from the skip button, which lies on the same panel and would
    // end the whole guide.
    TapAt(ScreenOf(SkipNode("BgButton")) + engine::Vector2{-200, -300});
    StepFrames(2);
    EXPECT_TRUE(Journaled(kStepFinished));
    EXPECT_FALSE(Journaled(kGuideFinished));
    EXPECT_TRUE(Journaled("Next.Start")) << "the guide goes on with its next step";
    EXPECT_FALSE(Mgr()->FindPanel(UIID::SkipGuidePanel));
    // Every hold on input taken for the offer must be given back by now, or the player could not
    // go on after the guide.
    EXPECT_EQ(Velorn::GuideInputHold::holders(), 0);
}

TEST_F(GameGuideCommandsTest, ATapOnTheSkipButtonEndsTheWholeGuide) {
    RunSkipGuide("SkipGuideCommand:true");
    ASSERT_TRUE(SkipNode("SkipButton"));
    TapAt(ScreenOf(SkipNode("SkipButton")));
    StepFrames(2);
    // The guide ends as a whole, so step 102 must not start even though step 101 is over.
    EXPECT_TRUE(Journaled(kGuideFinished));
    EXPECT_FALSE(Journaled("Next.Start"));
    EXPECT_TRUE(Velorn::GuideMgr::S()->IsGuideFinish(1));
    EXPECT_EQ(Mgr()->topPanelHideMask(), Velorn::PanelHideMask::None);
}

TEST_F(GameGuideCommandsTest, ASkipOfferWithoutBackgroundIgnoresBackgroundTaps) {
    RunSkipGuide("SkipGuideCommand:false");
    // The same tap as in the test with background, so the command's flag is what makes the
    // difference.
    TapAt(ScreenOf(SkipNode("BgButton")) + engine::Vector2{-200, -300});
    StepFrames(2);
    EXPECT_FALSE(Journaled(kStepFinished));
    EXPECT_TRUE(Mgr()->FindPanel(UIID::SkipGuidePanel));
}

TEST_F(GameGuideCommandsTest, AClipWithoutFinishStepPassesTapsOnAndNeverEndsItsStep) {
    MenuNode("Dialog")->AddComponent<PointerRecorder>();
    // The cells are the node, the radius, the offset as x|y|z and whether a click ends the step.
    // With false the panel stays open and keeps passing taps to the node beneath.
    RunOneStep("UIClipCommand:#0,50,0|0|0,false", kDialogFinder);
    StepFrames(2);
    ASSERT_TRUE(Mgr()->FindPanel(UIID::UIClipPanel));
    // The second tap shows that the first one neither closed the clip nor used up its passing on
    // of taps.
    for (int tap = 0; tap < 2; ++tap)
        TapAt(ScreenOf(engine::AsRectTransform(MenuNode("Dialog"))));
    EXPECT_EQ(PanelJournal::Of("Pointer."),
              (std::vector<std::string>{"Pointer.Down", "Pointer.Click", "Pointer.Down", "Pointer.Click"}))
        << "a click and no pointer-up";
    EXPECT_FALSE(Journaled(kStepFinished));
}

TEST_F(GameGuideCommandsTest, AClipEndsItsStepAfterTheNodeHadItsClick) {
    MenuNode("Dialog")->AddComponent<PointerRecorder>();
    RunOneStep("UIClipCommand:#0,50,0|0|0,true", kDialogFinder);
    StepFrames(2);
    TapAt(ScreenOf(engine::AsRectTransform(MenuNode("Dialog"))));
    std::vector<std::string> journal = Journal();
    // Gives the position of a line in the journal, or the journal's size when the line is missing.
    auto at = [&](const std::string& line) {
        return std::find(journal.begin(), journal.end(), line) - journal.begin();
    };
    // Checked first because a missing finish line would get the journal's size as its position,
    // and the order check below would then pass for a click alone. A missing click needs no such
    // guard: its position would be the size, which is not less than that of the finish line.
    ASSERT_LT(at(kStepFinished), static_cast<long>(journal.size()));
    EXPECT_LT(at("Pointer.Click"), at(kStepFinished));
    StepFrames(2);
    EXPECT_FALSE(Mgr()->FindPanel(UIID::UIClipPanel));
    EXPECT_EQ(Mgr()->topPanelHideMask(), Velorn::PanelHideMask::None);
}

TEST_F(GameGuideCommandsTest, TheClipHoleOpensOverTheScreenAndShrinksOntoTheNode) {
    RunOneStep("UIClipCommand:#0,10,0|0|0,false", kDialogFinder);
    StepFrames(2);
    auto* panel = static_cast<UIClipPanel*>(Mgr()->FindPanel(UIID::UIClipPanel));
    ASSERT_TRUE(panel && panel->m_ClipImage);
    UIClipImage* image = panel->m_ClipImage.get();
    // Read from the material, since that is the value the hole is drawn with. The property is
    // spelled `_Silder` here, unlike `_Slider` on the spotlight cover, and the string has to match
    // the material's.
    const float opened = image->m_Material->GetFloat("_Silder");
    EXPECT_GT(opened, 700) << "as large as the screen";
    // The radius of 10 is a lower limit, not the size: the Dialog node is larger and decides.
    EXPECT_GT(image->m_Diameter, 10) << "the node is larger than the radius asked for";
    StepSeconds(3);
    EXPECT_NEAR(image->m_Material->GetFloat("_Silder"), image->m_Diameter, 1);
}

TEST_F(GameGuideCommandsTest, TheClipHoleIsCentredOnTheNodeAndNeverSmallerThanTheRadiusAsked) {
    // The canvas is the 750 x 1334 reference screen: its corners lie at (+-375, +-667).
    struct Case {
        engine::Vector2 size, centre;
        float radius;
        engine::Vector3 offset;
        // `diameter` is the final distance from the centre to the edge of the hole, half the
        // node's diagonal or the radius asked for, whichever is larger. `screenRadius` is the
        // distance from the hole's centre to the farthest canvas corner.
        float diameter, screenRadius;
    };
    // A 100 x 100 node has half a diagonal of 70.711, which beats a radius of 10 but loses to 200.
    // For 300 x 400 it is 250. With the centre at (200, -300) the farthest corner is (-375, 667),
    // 575 across and 967 up, about 1125 away.
    const Case cases[] = {
        {{100, 100}, {0, 0}, 10, {0, 0, 0}, 70.711f, 765.18f},
        {{100, 100}, {0, 0}, 200, {5, -5, 0}, 200, 765.18f},
        {{300, 400}, {200, -300}, 0, {0, 12, 0}, 250, 1125.03f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << " radius " << c.radius);
        engine::RectTransform* node = GameUI::Node("ClipTarget", Root()->panelRoot(), c.size, c.centre);
        Mgr()->OpenTopPanel(UIID::UIClipPanel, nullptr, {node, c.radius, c.offset});
        StepFrames(1);
        auto* panel = static_cast<UIClipPanel*>(Mgr()->FindPanel(UIID::UIClipPanel));
        ASSERT_TRUE(panel && panel->m_ClipImage);
        UIClipImage& image = *panel->m_ClipImage;
        EXPECT_NEAR(image.m_Diameter, c.diameter, 0.01f);
        // The centre follows the node alone. In the second case the offset (5, -5) reaches the
        // material as `_Offset` and leaves `_Center` at (0, 0).
        const engine::Vector4 centre = image.m_Material->GetVector("_Center");
        EXPECT_NEAR(centre.x, c.centre.x, 0.01f);
        EXPECT_NEAR(centre.y, c.centre.y, 0.01f);
        EXPECT_EQ(image.m_Material->GetVector("_Offset"),
                  (engine::Vector4{c.offset.x, c.offset.y, c.offset.z, 0}));
        // The wide tolerance allows for the shrinking already done in the one frame since the
        // open.
        EXPECT_NEAR(image.m_Current, c.screenRadius, 20) << "opened over the whole screen, one frame in";
        StepSeconds(3);
        EXPECT_NEAR(image.m_Material->GetFloat("_Silder"), c.diameter, 0.5f);
        // The panel is closed and a frame stepped before the next case opens it for another node
        // under the same identifier.
        Mgr()->ClosePanelAsUIID(UIID::UIClipPanel);
        StepFrames(1);
    }
}

TEST_F(GameGuideCommandsTest, TheSkipOffersCaptionPulsesUntilThePanelCloses) {
    RunSkipGuide("SkipGuideCommand:false");
    auto* panel = static_cast<SkipGuidePanel*>(Mgr()->FindPanel(UIID::SkipGuidePanel));
    ASSERT_TRUE(panel && panel->m_Text0);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "=====skip guide====="));
    engine::Text* caption = panel->m_Text0.get();
    // The open's frames count: the pulse fades out over 1 s and back over 1.5 s, again and again.
    StepSeconds(1.0f - 2.0f / 60);
    // RunSkipGuide has already stepped two frames of 1/60 s, so the three readings fall at 1.0,
    // 2.5 and 3.5 s of the pulse: the first low, the return to full, and the second low.
    EXPECT_NEAR(caption->color.a, 0.1f, 0.02f);
    StepSeconds(1.5f);
    EXPECT_NEAR(caption->color.a, 1, 0.02f);
    StepSeconds(1.0f);
    EXPECT_NEAR(caption->color.a, 0.1f, 0.02f) << "and again";
}

TEST_F(GameGuideCommandsTest, ClipParametersOfTheWrongCountWarnAndAreStillRead) {
    UIClipCommand clip;
    // Two cells are fewer than the command expects. The radius is still taken from the second one,
    // and with no finish cell the command falls back to ending its step on a click.
    clip.SetParam({std::string("nofinder"), std::string("25.5")});
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "UIClipCommand param error"));
    EXPECT_FLOAT_EQ(clip.GetRaduis(), 25.5f);
    EXPECT_TRUE(clip.IsFinishStep());
}

TEST_F(GameGuideCommandsTest, CharaWordsShowTheLocalisedTextOverTheMaskUntilTheStepEnds) {
    // Tab-separated text: three heading rows, then one row of key and value. The command is given
    // the key and the panel must show the value.
    Velorn::TDLanguageTable::Parse("ID\tT\ns\ts\nId\tValue\nguide_hello\tHello there\n");
    auto words = std::make_shared<CharaWordsCommand>();
    words->SetParam({std::string("true"), std::string("guide_hello")});
    // The command is started and finished directly, without a guide around it, so the checks
    // concern its own panels alone.
    words->Start();
    StepFrames(2);
    auto* panel = static_cast<GuideWordsPanel*>(Mgr()->FindPanel(UIID::GuideWordsPanel));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_DisText->text, "Hello there");
    EXPECT_TRUE(Mgr()->FindPanel(Velorn::EngineUI::MaskPanel));
    words->Finish(false);
    // Closing takes effect as frames pass, so both panels are looked up only after the steps.
    StepFrames(2);
    EXPECT_FALSE(Mgr()->FindPanel(UIID::GuideWordsPanel));
    EXPECT_FALSE(Mgr()->FindPanel(Velorn::EngineUI::MaskPanel))
        << "the mask goes with the panel it depends on";
}

TEST_F(GameGuideCommandsTest, CharaWordsWithoutACellOnlyWarn) {
    CharaWordsCommand words;
    // An empty list must be reported and must not be read from.
    words.SetParam({});
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "CharaWordsCommand Init With Invalid Param."));
}

TEST_F(GameGuideCommandsTest, AScreenTouchEndsTheStepAndTheListenerGoesWithIt) {
    RunOneStep("ScreenTouchCommand");
    Step();
    // The touch event is shared by the whole program, so a count of exactly one also requires that
    // no earlier test left a listener on it.
    ASSERT_EQ(engine::TouchGestures::On_TouchStart().size(), 1u);
    engine::TouchGestures::On_TouchStart().Invoke(engine::Gesture{});
    EXPECT_TRUE(Journaled(kStepFinished));
    // No frame is stepped in between: the listener has to be removed while the touch is being
    // handled, as the step finishes.
    EXPECT_EQ(engine::TouchGestures::On_TouchStart().size(), 0u);
}
