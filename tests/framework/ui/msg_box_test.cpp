// The message box: styles, texts, buttons and their listeners, modality, and boxes shown while
// another is up.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphic_raycaster.h"
#include "framework/ui/msg_box.h"
#include "framework/ui/msg_box_panel.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::TestUI;

namespace {

// Inside a test, Run names the test's own method.
using Callback = Velorn::Run<>;

class MsgBoxTest : public testing_support::PanelTest {
  protected:
    // Finds the box by its panel id. The result is null once the box is closed, even if the
    // instance lives on in the cache.
    static MsgBoxPanel* Box() { return dynamic_cast<MsgBoxPanel*>(Mgr()->FindPanel(EngineUI::MsgBoxPanel)); }
    // Looks at the part's own active flag, so a hidden parent does not count; a missing part reads
    // as not shown.
    static bool Shows(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    // The question mark keeps a missing text apart from one that is merely empty.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text : "?"; }

    struct Parts {
        bool title, context, ok, cancel, center;
        bool operator==(const Parts&) const = default;
    };
    static Parts PartsOf(const MsgBoxPanel& box) {
        return {Shows(box.m_Title.get()), Shows(box.m_Context.get()), Shows(box.m_OkButton.get()),
                Shows(box.m_CancelButton.get()), Shows(box.m_CenterButton.get())};
    }
    // "title|context|ok|cancel|centre" as they read now.
    static std::string Texts(const MsgBoxPanel& box) {
        return Text(box.m_Title) + "|" + Text(box.m_Context) + "|" + Text(box.m_OkButtonText) + "|" +
               Text(box.m_CancelButtonText) + "|" + Text(box.m_CenterButtonText);
    }
    // A listener that writes `name` into the calls.
    Callback Call(const std::string& name) {
        // The name is copied, but `this` is held as a pointer, so the listener may run only while
        // the test object lives.
        return [this, name] { calls.push_back(name); };
    }
    // Passes empty button titles, which the box replaces with OK and Cancel, and derives the
    // context from the title so that mixed-up boxes show in the comparison.
    static void Show(const std::string& title, MsgBoxUIStyle style, const Callback& ok = nullptr,
                     const Callback& cancel = nullptr, bool modal = false) {
        MsgBox::S()->Show(title, title + " text", modal, style, ok, cancel, "", "");
    }

    std::vector<std::string> calls;
};

// A world whose panel registry is empty.
class MsgBoxWithoutRegistrationTest : public testing_support::WorldTest {};

}  // namespace

TEST_F(MsgBoxTest, EachStyleShowsItsPartsAndEmptyButtonTitlesReadOKAndCancel) {
    struct Case {
        MsgBoxUIStyle style;
        Parts parts;
    };
    using S = MsgBoxUIStyle;
    const Case cases[] = {
        {S::S_Title_YesNo, {true, false, true, true, false}},
        {S::S_Context_OK, {false, true, false, false, true}},
        {S::Default, {true, true, true, true, false}},
        {S::S_Title_Ok, {true, false, false, false, true}},
        {S::S_Context_YesNo, {false, true, true, true, false}},
        {S::S_Title_Context_OK, {true, true, false, false, true}},
        {S::ShowTitle, {true, false, false, false, false}},
        // Both button flags: the two buttons win.
        {S::ShowOneButton | S::ShowTwoButton, {false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        Show("Title", c.style);
        // The panel exists as soon as Show returns, but its style and texts are applied on the
        // following frame.
        Step();
        MsgBoxPanel* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(PartsOf(*box), c.parts);
        // All five texts are filled in whatever the style shows, and the centre button takes the
        // OK title.
        EXPECT_EQ(Texts(*box), "Title|Title text|OK|Cancel|OK");
        EXPECT_TRUE(box->CheckEnable(c.style));
        // The box has to be gone before the next case, or the next Show would wait behind it.
        Mgr()->ClosePanel(box);
        Step();
    }
}

TEST_F(MsgBoxTest, TheStyleIsAppliedOnlyWhenItChangesSoANeverStyledBoxKeepsItsTemplateStates) {
    // NONE equals the style a fresh box starts with, so setting it counts as no change and the
    // template's states remain.
    MsgBox::S()->CreateBuilder().SetTitle("t").SetUIStyle(MsgBoxUIStyle::NONE).Show();
    Step();
    MsgBoxPanel* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(PartsOf(*box), (Parts{true, true, false, false, true})) << "as the template built it";
    box->uiStyle(MsgBoxUIStyle::S_Title_YesNo);
    // Switches on by hand a button that this style hides. It serves as a marker: if the style were
    // applied again, the button would disappear.
    box->m_CenterButton->gameObject()->SetActive(true);
    box->uiStyle(MsgBoxUIStyle::S_Title_YesNo);
    EXPECT_TRUE(Shows(box->m_CenterButton.get())) << "an equal style re-applies nothing";
    // Closed into the cache and shown again with the same style: the states stay as they are.
    Mgr()->ClosePanel(box);
    Show("again", MsgBoxUIStyle::S_Title_YesNo);
    Step();
    ASSERT_EQ(Box(), box);
    EXPECT_TRUE(Shows(box->m_CenterButton.get()));
}

TEST_F(MsgBoxTest, AButtonRunsItsListenerWhileTheBoxIsStillOpenThenClosesIt) {
    struct Case {
        MsgBoxUIStyle style;
        const char* button;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {MsgBoxUIStyle::Default, "OkButton", {"ok"}},
        {MsgBoxUIStyle::Default, "CancelButton", {"cancel"}},
        {MsgBoxUIStyle::S_Context_OK, "CenterButton", {"ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        calls.clear();
        bool openDuringListener = false;
        // The listener records whether the box can still be found while it runs. It refers to
        // locals of this loop turn, so the press has to happen within the same turn.
        auto noting = [&](const std::string& name) {
            return Callback([&, name] {
                calls.push_back(name);
                openDuringListener = Box() != nullptr;
            });
        };
        Show("Q", c.style, noting("ok"), noting("cancel"));
        Step();
        ASSERT_NE(Box(), nullptr);
        Box()
            ->gameObject()
            ->FindChild(std::string("Box/") + c.button)
            ->GetComponent<engine::Button>()
            ->Press();
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(openDuringListener);
        // No frame passes between the press and this check, so the button closes the box within
        // its own call. The centre button runs the OK listener, as the last case shows.
        EXPECT_EQ(Box(), nullptr) << "closed at once";
        Step();
    }
}

TEST_F(MsgBoxTest, ClosingDropsTheListenersSoACachedBoxNeverCallsOldOnes) {
    Show("first", MsgBoxUIStyle::Default, Call("first ok"));
    Step();
    MsgBoxPanel* box = Box();
    Mgr()->ClosePanel(box);
    Step();
    // This box is given no listeners at all. Were the old one kept on the cached instance, the
    // press below would still record "first ok".
    MsgBox::S()->CreateBuilder().SetTitle("second").SetUIStyle(MsgBoxUIStyle::Default).Show();
    Step();
    ASSERT_EQ(Box(), box) << "the cached instance";
    box->m_OkButton->Press();
    EXPECT_TRUE(calls.empty());
}

TEST_F(MsgBoxTest, TwoShowsInOneFrameShowBothInTurnNeverAnEmptyBox) {
    Show("First", MsgBoxUIStyle::S_Title_Context_OK, Call("first ok"));
    MsgBox::S()->Show("Second", "Second text", true, MsgBoxUIStyle::Default, Call("second ok"),
                      Call("second no"), "Yes", "No");
    // The count covers the boxes in the queue, not the one already opening.
    EXPECT_EQ(MsgBox::S()->waitingCount(), 1u);
    Step();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Texts(*Box()), "First|First text|OK|Cancel|OK");
    // The first box was shown without modality and keeps no mask, although the modal second one is
    // already waiting.
    EXPECT_EQ(Box()->hideMask(), PanelHideMask::None);
    Box()->m_CenterButton->Press();
    EXPECT_EQ(calls, std::vector<std::string>{"first ok"});
    StepFrames(2);
    MsgBoxPanel* second = Box();
    ASSERT_NE(second, nullptr) << "the second box follows";
    // The custom OK title "Yes" also reaches the hidden centre button.
    EXPECT_EQ(Texts(*second), "Second|Second text|Yes|No|Yes");
    EXPECT_EQ(PartsOf(*second), (Parts{true, true, true, true, false}));
    // Modality is carried by the panel's hide mask, and the queued box brings its own setting with
    // it.
    EXPECT_EQ(second->hideMask(), PanelHideMask::UnInteractive);
    second->m_CancelButton->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first ok", "second no"}));
    StepFrames(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(MsgBox::S()->waitingCount(), 0u);
}

TEST_F(MsgBoxTest, TheNextBoxFollowsOneClosedOrDestroyedBeforeItWasShown) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"closed by id", [] { Mgr()->ClosePanelAsUIID(EngineUI::MsgBoxPanel); }},
        {"destroyed with every panel", [] { Mgr()->DestroyAllPanel(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show("First", MsgBoxUIStyle::S_Title_Context_OK);
        Show("Second", MsgBoxUIStyle::S_Title_Context_OK, Call("second ok"));
        // No frame has run yet, so the first box exists but has not received its values. Ending it
        // at this point must still start the waiting one.
        ASSERT_NE(Box(), nullptr);
        c.end();
        StepFrames(2);
        MsgBoxPanel* box = Box();
        ASSERT_NE(box, nullptr) << "the waiting box follows";
        EXPECT_EQ(Texts(*box), "Second|Second text|OK|Cancel|OK");
        EXPECT_EQ(MsgBox::S()->waitingCount(), 0u);
        // Two more frames give a late delivery of the first box's values the chance to overwrite
        // the second's, which must not happen.
        StepFrames(2);
        EXPECT_EQ(Texts(*box), "Second|Second text|OK|Cancel|OK") << "the first box's values never arrive";
        calls.clear();
        box->m_CenterButton->Press();
        EXPECT_EQ(calls, std::vector<std::string>{"second ok"});
        // Leaves no box behind, so the next way of ending starts from an empty screen.
        StepFrames(2);
        EXPECT_EQ(Box(), nullptr);
    }
}

TEST_F(MsgBoxTest, ABoxShownWhileAnotherIsUpWaitsForItAndAKeptBuilderShowsTheSameValuesTwice) {
    MsgBox::MsgBoxBuilder builder = MsgBox::S()->CreateBuilder();
    builder.SetTitle("Kept")
        .SetContext("twice")
        .SetUIStyle(MsgBoxUIStyle::S_Title_Context_OK)
        .SetOkListener(Call("kept"));
    builder.Show();
    Step();
    // The builder shows a second time while its first box is up. Show must not use up the
    // builder's values, since the same title, text and listener are expected again.
    builder.Show();
    Step();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(MsgBox::S()->waitingCount(), 1u) << "the box on screen keeps its values and listeners";
    Box()->m_CenterButton->Press();
    StepFrames(2);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Texts(*Box()), "Kept|twice|OK|Cancel|OK");
    Box()->m_CenterButton->Press();
    // One entry for each press: both boxes carried the listener, and neither ran it twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "kept"}));
}

TEST_F(MsgBoxTest, AModalBoxMakesThePanelsBelowNonInteractiveUntilItCloses) {
    for (bool modal : {true, false}) {
        SCOPED_TRACE(modal);
        // Opened before the box, so it lies beneath it.
        testing_support::TestPanel* below = Open(TestUI::PanelA);
        Step();
        Show("Q", MsgBoxUIStyle::S_Title_Ok, nullptr, nullptr, modal);
        Step();
        auto* raycaster = below->GetComponent<engine::GraphicRaycaster>();
        // Input is blocked by disabling the lower panel's raycaster. That happens when the panels
        // are sorted again, so a frame is stepped after the box opens and again after it closes.
        EXPECT_EQ(raycaster->enabled(), !modal);
        Box()->m_CenterButton->Press();
        Step();
        EXPECT_TRUE(raycaster->enabled());
        Mgr()->ClosePanel(below);
        Step();
    }
}

TEST_F(MsgBoxWithoutRegistrationTest, ABoxThatCannotOpenIsDroppedWithTheManagersError) {
    MsgBox::S()->Show("Lost", "", false, MsgBoxUIStyle::Default, nullptr, nullptr, "", "");
    // The error is there without a step, so opening fails inside Show. The queue must end up
    // empty, or the lost box would hold up later ones.
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Failed to OpenPanel, Not Find UIData for UIID:100003"));
    EXPECT_EQ(MsgBox::S()->waitingCount(), 0u);
}
