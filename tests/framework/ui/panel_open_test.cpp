// Opening panels: records, sort indexes, masters and the moment open hooks and callbacks run.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::PanelJournal;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

class PanelOpenTest : public testing_support::PanelTest {
  protected:
    // The callback that records the panel it was given and the journal at that moment.
    UIMgr::PanelCallback Recorder(const std::string& name) {
        // The callback writes to the same journal as the panel hooks, so a test can check its
        // place among them. The name is copied because the callback may run long after Recorder
        // has returned.
        return [this, name](AbstractPanel* panel) {
            PanelJournal::Add(name + ".callback");
            called.push_back(panel);
        };
    }
    std::vector<AbstractPanel*> called;
};

// A component made after the manager: its Update runs after the manager's in every frame.
class LateOpener : public engine::Component {
  public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

  protected:
    void Update() override {
        // An unset function is allowed, so a test can switch the component off by assigning
        // nullptr.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

}  // namespace

TEST_F(PanelOpenTest, LayersHandOutTheirIndexesInStepsOfTen) {
    struct Case {
        TestUI id;
        PanelType type;
        int index;
    };
    // The auto and top layers count separately, from 10 and 10000000. The last case gets 40,
    // directly after PanelB's 30, although top and bottom panels were opened in between. Bottom
    // panels do not count at all: both get 0.
    const Case cases[] = {
        {TestUI::PanelA, PanelType::Auto, 20},        {TestUI::PanelB, PanelType::Auto, 30},
        {TestUI::PanelC, PanelType::Top, 10000010},   {TestUI::CoverPanel, PanelType::Top, 10000020},
        {TestUI::BlockerPanel, PanelType::Bottom, 0}, {TestUI::CachedPanel, PanelType::Bottom, 0},
        {TestUI::DialogPanel, PanelType::Auto, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        EXPECT_EQ(SortIndex(Open(c.id, c.type)), c.index);
    }
}

TEST_F(PanelOpenTest, AFreshPanelIsBoundInsideTheCallAndOpensAtTheNextReSort) {
    Mgr()->OpenPanel(TestUI::PagedPanel, Recorder("open"), engine::ObjectArray{std::string("hello")});
    TestPanel* panel = Panel(TestUI::PagedPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->uiID(), static_cast<int>(TestUI::PagedPanel));
    EXPECT_EQ(panel->panelID(), 1);
    // Until the re-sort the panel is bound and placed under the panel root but inactive. Its state
    // is Ready, and neither hooks nor the callback have run, so the caller can still work on it
    // before it appears.
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->transform()->parent()->gameObject(), Root()->panelRoot());
    EXPECT_EQ(Record(panel)->m_PanelState, UIMgr::PanelInfo::ePanelState::Ready);
    EXPECT_TRUE(PanelJournal::Lines().empty());
    EXPECT_TRUE(called.empty());

    Step();
    // The panel comes before its page within each stage, and both are initialised before anything
    // becomes visible. The arguments arrive only after the panel and the page have opened, and the
    // callback runs last, when the panel is ready for use.
    EXPECT_EQ(PanelJournal::Hooks({".OnUIInit", ".OnBecomeVisible", ".OnOpen", ".OnViewEvent(4)",
                                   ".OnPanelOpen(hello)", ".OnParamUpdate", ".OnViewEvent(6)", ".callback"}),
              (std::vector<std::string>{
                  "PagedPanel.OnUIInit", "PagedPanel/Page.OnUIInit", "PagedPanel.OnBecomeVisible",
                  "PagedPanel.OnOpen", "PagedPanel.OnViewEvent(4)", "PagedPanel/Page.OnOpen",
                  "PagedPanel/Page.OnViewEvent(4)", "PagedPanel.OnPanelOpen(hello)",
                  "PagedPanel.OnParamUpdate", "PagedPanel.OnViewEvent(6)", "PagedPanel/Page.OnParamUpdate",
                  "PagedPanel/Page.OnViewEvent(6)", "open.callback"}));
    EXPECT_EQ(called, std::vector<AbstractPanel*>{panel});
    EXPECT_EQ(Record(panel)->m_PanelState, UIMgr::PanelInfo::ePanelState::Interactive);
    EXPECT_EQ(panel->lastOpenFrame(), engine::Time::frameCount());
}

TEST_F(PanelOpenTest, AReopenedSingletonCallsBackAtOnceMovesUpAndOpensAgainWithTheNewArguments) {
    TestPanel* panel = Open(TestUI::PanelA, PanelType::Auto, {std::string("first")});
    Open(TestUI::PanelB);
    Step();
    PanelJournal::Clear();

    // The object already exists, so the callback runs inside the call, before OnPanelOpen has seen
    // the new arguments. The panel also takes a fresh index: A had 20 and B has 30, so A moves to
    // 40 and behind B in the active list.
    Mgr()->OpenPanel(TestUI::PanelA, Recorder("again"), engine::ObjectArray{std::string("second")});
    EXPECT_EQ(called, std::vector<AbstractPanel*>{panel});
    EXPECT_EQ(PanelJournal::Lines(), std::vector<std::string>{"again.callback"});
    EXPECT_EQ(SortIndex(panel), 40);
    EXPECT_EQ(Panel(TestUI::PanelA), panel);

    Step();
    // Still open, so its pages do not open again; its canvases are renumbered at the new place.
    EXPECT_EQ(
        PanelJournal::Hooks({".OnOpen", ".OnPanelOpen(second)", ".OnParamUpdate", ".OnSortingLayerUpdate"}),
        (std::vector<std::string>{"PanelB.OnSortingLayerUpdate", "PanelA.OnSortingLayerUpdate",
                                  "PanelA.OnPanelOpen(second)", "PanelA.OnParamUpdate"}));
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{2, 1}));
}

TEST_F(PanelOpenTest, ACachedPanelComesBackAsTheSameObjectAndId) {
    TestPanel* panel = Open(TestUI::CachedPanel);
    int panelID = panel->panelID();
    Step();
    Mgr()->ClosePanel(panel);
    Step();
    ASSERT_EQ(Mgr()->cachedPanelList().size(), 1u);
    PanelJournal::Clear();

    // The callback is again immediate, since nothing has to be loaded, and the panel keeps the id
    // from its first opening. Unlike a panel that was still open, this one runs OnBecomeVisible
    // and OnOpen again.
    Mgr()->OpenPanel(TestUI::CachedPanel, Recorder("reopen"), engine::ObjectArray{std::string("x")});
    EXPECT_EQ(called, std::vector<AbstractPanel*>{panel});
    EXPECT_EQ(panel->panelID(), panelID);
    EXPECT_TRUE(Mgr()->cachedPanelList().empty());
    Step();
    EXPECT_EQ(PanelJournal::Hooks({".OnBecomeVisible", ".OnOpen", ".OnPanelOpen(x)"}),
              (std::vector<std::string>{"CachedPanel.OnBecomeVisible", "CachedPanel.OnOpen",
                                        "CachedPanel.OnPanelOpen(x)"}));
}

TEST_F(PanelOpenTest, AnUnregisteredIdOpensNothingAndNeverCallsBack) {
    Mgr()->OpenPanel(999, Recorder("never"));
    // The step gives a callback put off to the next frame the chance to show itself.
    Step();
    EXPECT_TRUE(called.empty());
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              std::vector<std::string>{"Failed to OpenPanel, Not Find UIData for UIID:999"});
}

TEST_F(PanelOpenTest, ADependentOfAPanelThatIsNotOpenOpensNothing) {
    // No panel has the id 42. PanelA could be opened by itself, but without its master the request
    // is dropped as a whole.
    Mgr()->OpenDependPanel(42, TestUI::PanelA, Recorder("never"));
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              std::vector<std::string>{"OpenDependPanel Not Find PanelID:42"});
}

TEST_F(PanelOpenTest, ADependentSitsAtItsHighestMastersIndexAndOpensWithThatMastersArguments) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    // A would place C at 20 + 5 = 25 and B at 30 + 1 = 31. B has the higher index, so its offset
    // and its arguments both apply, and the open hook runs once for the two requests.
    Mgr()->OpenDependPanel(a->panelID(), TestUI::PanelC, nullptr, 5, {std::string("fromA")});
    Mgr()->OpenDependPanel(b->panelID(), TestUI::PanelC, nullptr, 1, {std::string("fromB")});
    TestPanel* c = Panel(TestUI::PanelC);
    EXPECT_EQ(SortIndex(c), 31);
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelC.OnPanelOpen"), std::vector<std::string>{"PanelC.OnPanelOpen(fromB)"});
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{1, 2, 3}));

    // A opens it again: B still wins, but the open hook runs again with B's arguments.
    Mgr()->OpenDependPanel(a->panelID(), TestUI::PanelC, nullptr, 5, {std::string("fromA2")});
    EXPECT_EQ(SortIndex(c), 31);
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelC.OnPanelOpen"),
              (std::vector<std::string>{"PanelC.OnPanelOpen(fromB)", "PanelC.OnPanelOpen(fromB)"}));
}

TEST_F(PanelOpenTest, AmongMastersOfEqualIndexTheLastAddedDrivesTheDependent) {
    // Bottom panels share index 0, so height cannot decide between the masters. A was opened first
    // but added as a master last, and it wins: C takes A's offset, 0 + 2 = 2, and A's arguments.
    TestPanel* a = Open(TestUI::PanelA, PanelType::Bottom);
    TestPanel* b = Open(TestUI::PanelB, PanelType::Bottom);
    Mgr()->OpenDependPanel(b->panelID(), TestUI::PanelC, nullptr, 1, {std::string("fromB")});
    Mgr()->OpenDependPanel(a->panelID(), TestUI::PanelC, nullptr, 2, {std::string("fromA")});
    TestPanel* c = Panel(TestUI::PanelC);
    EXPECT_EQ(Record(c)->m_NextMaster, a->panelID());
    EXPECT_EQ(SortIndex(c), 2);
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelC.OnPanelOpen"), std::vector<std::string>{"PanelC.OnPanelOpen(fromA)"});
}

TEST_F(PanelOpenTest, APanelOpenedFromAnOpenHookOpensInTheSameReSort) {
    TestPanel* a = Open(TestUI::PanelA);
    // The open request arrives while the re-sort is running. It is taken up before that re-sort
    // ends, so B opens in the same frame and OnPanelUpdate is sent once, after both panels.
    a->onPanelOpen = [](TestPanel&, const engine::ObjectArray&) { UIMgr::S()->OpenPanel(TestUI::PanelB); };
    int updates = 0;
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate,
                               OnEvent([&updates](int, const engine::ObjectArray&) { ++updates; }));
    Step();
    EXPECT_EQ(PanelJournal::Hooks({".OnPanelOpen()"}),
              (std::vector<std::string>{"PanelA.OnPanelOpen()", "PanelB.OnPanelOpen()"}));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{1, 2}));
}

TEST_F(PanelOpenTest, OnPanelUpdateIsSentOnceAfterEveryCompleteReSortEvenWithNothingOpen) {
    int updates = 0;
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate,
                               OnEvent([&updates](int, const engine::ObjectArray&) { ++updates; }));
    Step();
    EXPECT_EQ(updates, 0);
    // A re-sort runs only when one has been requested, which is why the idle frame above sent
    // nothing. A request with no panel open still counts as a complete re-sort and sends the
    // event.
    Mgr()->SetPanelSortingOrderDirty();
    Step();
    EXPECT_EQ(updates, 1);
    // Two opens before a frame share a single re-sort, which brings the count to 2; the step after
    // it brings it to 3.
    Open(TestUI::PanelA);
    Open(TestUI::PanelB);
    Step();
    // The panels' first frames request one more re-sort, which renumbers their canvases.
    Step();
    EXPECT_EQ(updates, 3);
}

TEST_F(PanelOpenTest, AChangeMadeDuringAFrameIsAppliedInThatFramesUpdateOrLateUpdate) {
    Step();
    auto* opener = engine::GameObject::Create("Opener")->AddComponent<LateOpener>();
    // Asked before the frame: applied by the manager's Update, before later components update.
    Open(TestUI::PanelA);
    int seenInUpdate = -1;
    // Reads the panel's open frame from inside the frame. The start value -1 cannot equal a frame
    // number, so the check also fails if this function never runs.
    opener->onUpdate = [&] { seenInUpdate = Panel(TestUI::PanelA)->lastOpenFrame(); };
    Step();
    EXPECT_EQ(seenInUpdate, engine::Time::frameCount());

    // Asked after the manager's Update: applied in the same frame's LateUpdate.
    opener->onUpdate = [] { UIMgr::S()->OpenPanel(TestUI::PanelB); };
    Step();
    // Left in place, the function would ask for PanelB again in every further frame.
    opener->onUpdate = nullptr;
    ASSERT_NE(Panel(TestUI::PanelB), nullptr);
    EXPECT_EQ(Panel(TestUI::PanelB)->lastOpenFrame(), engine::Time::frameCount());
}

TEST_F(PanelOpenTest, FindTopPanelAnswersTheTopmostRecordThatPassesTheFilter) {
    EXPECT_EQ(Mgr()->FindTopPanel(), -1);
    // Without a list the flag makes no difference.
    EXPECT_EQ(Mgr()->FindTopPanel(nullptr, true), -1);
    Open(TestUI::PanelA);
    Open(TestUI::PanelB, PanelType::Top);
    Open(TestUI::PanelC);
    Step();
    EXPECT_EQ(Mgr()->FindTopPanel(), static_cast<int>(TestUI::PanelB));
    // With true only the listed ids count, with false only the others. From the bottom the order
    // is A at 20, C at 30 and B in the top layer, so both listing A with C and leaving out B give
    // PanelC, whose id is 3. If nothing passes, the answer is -1.
    EXPECT_EQ(Mgr()->FindTopPanel(std::vector<TestUI>{TestUI::PanelA, TestUI::PanelC}, true), 3);
    EXPECT_EQ(Mgr()->FindTopPanel(std::vector<TestUI>{TestUI::PanelB}, false), 3);
    EXPECT_EQ(Mgr()->FindTopPanel(std::vector<int>{77}, true), -1);
    EXPECT_EQ(Mgr()->FindTopPanel(std::vector<int>{1, 2, 3}, false), -1);
}

TEST_F(PanelOpenTest, PanelIdsAreNeverReused) {
    TestPanel* a = Open(TestUI::PanelA);
    EXPECT_EQ(a->panelID(), 1);
    // Closing gives the sort index back but not the panel id: the next PanelA is a new object with
    // id 2. An old id kept by a caller can therefore never point to a different panel.
    Mgr()->ClosePanel(a);
    Step();
    EXPECT_EQ(Open(TestUI::PanelA)->panelID(), 2);
    EXPECT_EQ(Open(TestUI::MultiPanel)->panelID(), 3);
}
