// Closing: masters, the cache decision, the layer counters, dependents, bulk destruction,
// panels destroyed from outside, temporary caching and the back key.
#include "engine/core/game_object.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/key_code_tracker.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::PanelJournal;
using testing_support::TestPanel;
using testing_support::TestUI;
using State = UIMgr::PanelInfo::ePanelState;

namespace {

// The static helpers hold no state of their own; what a test sees comes from the manager and from
// the journal of hook calls. The journal keeps earlier lines, so tests that compare exact hook
// lists clear it after their set-up.
class PanelCloseTest : public testing_support::PanelTest {
  protected:
    // The master is given by pointer and its panel id is read at once, so it must already be
    // bound. Chained calls such as OpenDepend(Panel(TestUI::PanelB), ...) rely on OpenDependPanel
    // binding the dependent before it returns. An empty arg still passes one string, not an empty
    // argument list.
    static void OpenDepend(const AbstractPanel* master, TestUI id, int offset, const std::string& arg) {
        Mgr()->OpenDependPanel(master->panelID(), id, nullptr, offset, {arg});
    }
    static size_t CachedCount() { return Mgr()->cachedPanelList().size(); }
    // The panels the journal shows asked about the back key, in order.
    static std::vector<std::string> AskedForTheBackKey() {
        std::vector<std::string> asked;
        // A journal line reads "PanelC.OnBackKeyDown"; cutting it at the first dot leaves
        // "PanelC".
        for (auto& line : PanelJournal::Hooks({".OnBackKeyDown"}))
            asked.push_back(line.substr(0, line.find('.')));
        return asked;
    }

    // PanelA and PanelB open, and PanelC a dependent of both ("fromA", "fromB").
    struct TwoMasters {
        TestPanel* a;
        TestPanel* b;
        TestPanel* c;
    };
    // The order of opening fixes who wins: A gets index 20 and B 30, so B is the higher one and
    // becomes the current master, which puts C at 30 + offsetB. No frame is stepped here, so C is
    // bound on return but its open hook has not run yet.
    static TwoMasters DependentOfTwo(int offsetA, int offsetB) {
        TestPanel* a = Open(TestUI::PanelA);
        TestPanel* b = Open(TestUI::PanelB);
        OpenDepend(a, TestUI::PanelC, offsetA, "fromA");
        OpenDepend(b, TestUI::PanelC, offsetB, "fromB");
        return {a, b, Panel(TestUI::PanelC)};
    }
};

}  // namespace

// The auto counter starts at 10 and goes up by 10 for each panel, so A, B and C get 20, 30 and 40.
// Closing C, which holds the highest index, takes the counter back to 30, and the next open gets
// 40 again.
TEST_F(PanelCloseTest, ClosingTheTopAutoPanelHandsItsIndexOutAgain) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    TestPanel* c = Open(TestUI::PanelC);
    EXPECT_EQ(SortIndex(c), 40);
    Mgr()->ClosePanel(c);
    EXPECT_EQ(Root()->autoPanelOrder(), 30);
    EXPECT_EQ(SortIndex(Open(TestUI::PanelC)), 40);
    // Below the top: the counter stays.
    Mgr()->ClosePanel(b);
    EXPECT_EQ(Root()->autoPanelOrder(), 40);
    // B's old 30 stays a gap, because C still holds 40. B therefore comes back at 50, above C.
    EXPECT_EQ(SortIndex(Open(TestUI::PanelB)), 50);

    // The top layer has its own counter: the only top panel takes it from 10000000 to 10000010,
    // and closing that panel brings it back.
    TestPanel* top = Open(TestUI::DialogPanel, PanelType::Top);
    Mgr()->ClosePanel(top);
    EXPECT_EQ(Root()->topPanelOrder(), 10000000);
    EXPECT_NE(a, nullptr);
}

TEST_F(PanelCloseTest, WithACacheCountOfOneOnlyTheSoleInstanceIsCached) {
    TestPanel* first = Open(TestUI::MultiPanel);
    TestPanel* second = Open(TestUI::MultiPanel);
    Step();
    // The first instance is still open at this point, so the second does not qualify for the cache
    // and is marked destroyed within the call. The pointer can still be read below because no
    // frame has passed since.
    Mgr()->ClosePanel(second);
    EXPECT_EQ(CachedCount(), 0u);
    EXPECT_TRUE(second->IsDestroyed());
    Mgr()->ClosePanel(first);
    ASSERT_EQ(CachedCount(), 1u);
    EXPECT_FALSE(first->IsDestroyed());
    // A cached panel is put out of sight by its position, not by deactivation: the object stays
    // active and is parked far away from the origin. Code that tests activeSelf cannot tell a
    // cached panel from an open one.
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(Mgr()->cachedPanelList()[0]->m_PanelState, State::UnVisible);
    EXPECT_EQ(first->transform()->localPosition(), (engine::Vector3{5000, 6000, 0}));
    // Both closes run OnClose, but only the instance that went to the cache also gets
    // OnBecomeHide; the destroyed one does not.
    EXPECT_EQ(
        PanelJournal::Hooks({".OnClose", ".OnBecomeHide"}),
        (std::vector<std::string>{"MultiPanel.OnClose", "MultiPanel.OnClose", "MultiPanel.OnBecomeHide"}));
    // Cached and closed again: nothing happens.
    log().Clear();
    Mgr()->ClosePanel(first);
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
    EXPECT_EQ(CachedCount(), 1u);
}

// The reopen happens while ClosePanel is still running. After OnClose returns, the close has to
// notice that the panel is open again and leave it alone; otherwise the caller that was just
// handed the panel would hold one that sits in the cache.
TEST_F(PanelCloseTest, ACachedPanelReopenedFromItsOwnCloseStaysOpenForTheCallerThatGotIt) {
    TestPanel* panel = Open(TestUI::CachedPanel);
    Step();
    AbstractPanel* handed = nullptr;
    panel->onHook = [&handed](const std::string& hook) {
        // The hook function is told about other hooks too. Without this test the later OnOpen
        // would open the panel once more.
        if (hook != "OnClose") return;
        Mgr()->OpenPanel(TestUI::CachedPanel,
                         UIMgr::PanelCallback([&handed](AbstractPanel* p) { handed = p; }),
                         {std::string("again")});
    };
    PanelJournal::Clear();
    Mgr()->ClosePanel(panel);
    // The function refers to the local variable handed, so it is removed as soon as the close it
    // was meant for is over.
    panel->onHook = nullptr;
    EXPECT_EQ(handed, panel);
    EXPECT_EQ(Panel(TestUI::CachedPanel), panel) << "open, not parked in the cache";
    EXPECT_EQ(CachedCount(), 0u);
    Step();
    ASSERT_NE(Record(panel), nullptr);
    EXPECT_EQ(Record(panel)->m_PanelState, State::Interactive);
    // OnBecomeHide is in the filter so that its absence is checked: the panel was never hidden.
    // OnOpen does run again, because OnClose had ended the previous opening.
    EXPECT_EQ(PanelJournal::Hooks({".OnBecomeHide", ".OnOpen", ".OnPanelOpen(again)"}),
              (std::vector<std::string>{"CachedPanel.OnOpen", "CachedPanel.OnPanelOpen(again)"}));
}

TEST_F(PanelCloseTest, ADependentHeldByTwoMastersFallsBackToTheLowerOneAndClosesWithTheLast) {
    auto [a, b, c] = DependentOfTwo(2, 1);
    Step();
    // B is the current master, so C sits at 30 + 1 = 31. Once B closes, A takes over and C moves
    // to 20 + 2 = 22.
    EXPECT_EQ(SortIndex(c), 31);

    Mgr()->ClosePanel(b);
    EXPECT_EQ(Panel(TestUI::PanelC), c);
    // The new index is in place as soon as ClosePanel returns, while the open hook with A's
    // arguments waits for the next frame.
    EXPECT_EQ(SortIndex(c), 22);
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelC.OnPanelOpen"),
              (std::vector<std::string>{"PanelC.OnPanelOpen(fromB)", "PanelC.OnPanelOpen(fromA)"}));

    Mgr()->ClosePanel(a);
    EXPECT_EQ(Panel(TestUI::PanelC), nullptr);
    EXPECT_TRUE(c->IsDestroyed());
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
}

// A close aimed at the dependent itself counts as the current master letting go. The first call
// drops B and leaves C under A at 20 + 1 = 21; the second drops A, and with no master left C
// closes. Neither call touches the masters, which are still listed at the end.
TEST_F(PanelCloseTest, ClosingADependentDirectlyDropsOnlyItsCurrentMaster) {
    auto [a, b, c] = DependentOfTwo(1, 1);
    Step();
    Mgr()->ClosePanel(c);
    EXPECT_EQ(Panel(TestUI::PanelC), c);
    EXPECT_EQ(Record(c)->m_NextMaster, a->panelID());
    EXPECT_EQ(SortIndex(c), 21);
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelC.OnPanelOpen").back(), "PanelC.OnPanelOpen(fromA)");
    Mgr()->ClosePanel(c);
    EXPECT_EQ(Panel(TestUI::PanelC), nullptr);
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{1, 2}));
}

// PanelA holds PanelB, which holds PanelC. No frame is stepped after the close, so the empty list
// shows that the whole chain goes within the call. OnClose runs from the master downwards.
TEST_F(PanelCloseTest, ClosingAPanelClosesItsDependentsThroughEveryLevelInTheSameCall) {
    TestPanel* a = Open(TestUI::PanelA);
    OpenDepend(a, TestUI::PanelB, 1, "");
    OpenDepend(Panel(TestUI::PanelB), TestUI::PanelC, 1, "");
    Step();
    PanelJournal::Clear();
    Mgr()->ClosePanel(a);
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
    EXPECT_EQ(PanelJournal::Hooks({".OnClose"}),
              (std::vector<std::string>{"PanelA.OnClose", "PanelB.OnClose", "PanelC.OnClose"}));
}

TEST_F(PanelCloseTest, ClosingByIdClosesEveryOpenRecordButThoseAnotherMasterHolds) {
    Open(TestUI::MultiPanel);
    Open(TestUI::MultiPanel);
    TestPanel* a = Open(TestUI::PanelA);
    OpenDepend(a, TestUI::MultiPanel, 1, "");
    Step();
    // Two instances were opened on their own and one under A. A is the only master of the last
    // one, so it goes as well, and only PanelA, whose id is 1, remains. Repeating the call finds
    // nothing to close and changes nothing.
    Mgr()->ClosePanelAsUIID(TestUI::MultiPanel);
    EXPECT_EQ(ActiveIDs(), std::vector<int>{1});
    Mgr()->ClosePanelAsUIID(TestUI::MultiPanel);
    EXPECT_EQ(ActiveIDs(), std::vector<int>{1});
}

TEST_F(PanelCloseTest, ClosingAnIdThatIsNotOpenRequestsNothing) {
    Open(TestUI::PanelA);
    Step();
    // The first frame of a newly opened panel requests one more re-sort. This second step uses it
    // up before the counter is registered; otherwise its OnPanelUpdate would be counted as if the
    // close had caused it.
    Step();
    int updates = 0;
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate,
                               OnEvent([&updates](int, const engine::ObjectArray&) { ++updates; }));
    Mgr()->ClosePanelAsUIID(TestUI::PanelB);
    Step();
    EXPECT_EQ(updates, 0);
}

TEST_F(PanelCloseTest, CloseDependPanelWithdrawsOneMaster) {
    auto [a, b, c] = DependentOfTwo(1, 1);
    // The master is named by panel id and the dependent by UI id. B was the current master, so
    // withdrawing it makes A the next one at once; withdrawing A leaves C without a master and
    // closes it, although A and B themselves stay open.
    Mgr()->CloseDependPanel(b->panelID(), TestUI::PanelC);
    EXPECT_EQ(Record(c)->m_NextMaster, a->panelID());
    Mgr()->CloseDependPanel(a->panelID(), TestUI::PanelC);
    EXPECT_EQ(Panel(TestUI::PanelC), nullptr);
}

TEST_F(PanelCloseTest, CloseParentPanelClosesTheMasterOrTheRootOfTheChain) {
    TestPanel* a = Open(TestUI::PanelA);
    OpenDepend(a, TestUI::PanelB, 1, "");
    OpenDepend(Panel(TestUI::PanelB), TestUI::PanelC, 1, "");
    Step();
    // With false only the direct master closes: that is PanelB, which takes PanelC along, while
    // PanelA stays.
    Mgr()->CloseParentPanel(Panel(TestUI::PanelC), false);
    EXPECT_EQ(ActiveIDs(), std::vector<int>{1});

    // The previous call removed B and C, so the chain is built again. With true the search goes up
    // from C through B to A, and closing A takes everything with it.
    OpenDepend(a, TestUI::PanelB, 1, "");
    OpenDepend(Panel(TestUI::PanelB), TestUI::PanelC, 1, "");
    Step();
    Mgr()->CloseParentPanel(Panel(TestUI::PanelC), true);
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());

    // A panel that is its own master closes itself.
    TestPanel* single = Open(TestUI::PanelA);
    Step();
    Mgr()->CloseParentPanel(single, false);
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
}

TEST_F(PanelCloseTest, APanelTheManagerDoesNotKnowIsToldToCloseAndDestroyed) {
    TestPanel* a = Open(TestUI::PanelA);
    Step();
    Mgr()->ClosePanel(a);
    PanelJournal::Clear();
    // A second close in the same frame: the record is gone, the object not yet. Its pages, marked
    // destroyed, hear nothing more.
    Mgr()->ClosePanel(a);
    // The whole error list is compared, so this also shows that the first close logged no error.
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              std::vector<std::string>{"Not Find PanelInfo For Panel:PanelA"});
    EXPECT_TRUE(PanelJournal::Lines().empty());
    // The object is destroyed during this frame. BeforDestroy runs then, and only once, although
    // the panel was closed twice.
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelA.BeforDestroy").size(), 1u);
}

TEST_F(PanelCloseTest, DestroyAllPanelEmptiesBothListsAndDropsDependentsLeftWithoutAMaster) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    OpenDepend(a, TestUI::PanelC, 1, "");
    TestPanel* cached = Open(TestUI::CachedPanel);
    Step();
    Mgr()->ClosePanel(cached);
    ASSERT_EQ(CachedCount(), 1u);
    PanelJournal::Clear();

    // The filter selects A by panel id. C goes too, since A was its only master. The cached panel
    // is destroyed although the filter does not match it: the cache is emptied regardless.
    Mgr()->DestroyAllPanel([a](int panelID, int) { return panelID == a->panelID(); });
    EXPECT_EQ(ActiveIDs(), std::vector<int>{2});
    EXPECT_EQ(CachedCount(), 0u);
    EXPECT_TRUE(cached->IsDestroyed());
    // The cached panel is missing here because its OnClose ran when it was closed, before the
    // journal was cleared; destroying it does not run the hook again.
    EXPECT_EQ(PanelJournal::Hooks({".OnClose"}),
              (std::vector<std::string>{"PanelA.OnClose", "PanelC.OnClose"}));
    // A, B and the cached panel took 20, 30 and 40. Closing the cached one gave 40 back, and B
    // still holds 30, so the counter stays there. C took its place from A and never used the
    // counter.
    EXPECT_EQ(Root()->autoPanelOrder(), 30);

    // Without a filter every open panel is destroyed.
    Mgr()->DestroyAllPanel(nullptr);
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
    EXPECT_TRUE(b->IsDestroyed());
}

TEST_F(PanelCloseTest, DestroyAllPanelKeepsADependentThatALiveMasterStillHolds) {
    auto [a, b, c] = DependentOfTwo(1, 1);
    Step();
    const int destroyed = b->panelID();
    // C has lost its current master B but is still held by A. It must be handed over rather than
    // dropped, and it opens again with A's arguments in the next frame.
    Mgr()->DestroyAllPanel([destroyed](int panelID, int) { return panelID == destroyed; });
    ASSERT_EQ(Panel(TestUI::PanelC), c);
    EXPECT_EQ(Record(c)->m_NextMaster, a->panelID());
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelC.OnPanelOpen").back(), "PanelC.OnPanelOpen(fromA)");
}

TEST_F(PanelCloseTest, APanelDestroyedFromOutsideLeavesAndTakesItsDependentsAndIndex) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    OpenDepend(b, TestUI::PanelC, 1, "");
    Step();
    // This goes past the manager, which therefore gets no close request. The step lets the
    // destruction take effect; after it B's record and its dependent C are gone, and the counter
    // is back from 30 to 20, so the next panel gets 30 again.
    engine::Object::Destroy(b->gameObject());
    Step();
    EXPECT_EQ(ActiveIDs(), std::vector<int>{1});
    EXPECT_EQ(Root()->autoPanelOrder(), 20);
    EXPECT_EQ(SortIndex(Open(TestUI::PanelB)), 30);
    EXPECT_NE(a, nullptr);
}

TEST_F(PanelCloseTest, ACachedPanelDestroyedFromOutsideIsLoadedAfreshNextTime) {
    TestPanel* cached = Open(TestUI::CachedPanel);
    Step();
    Mgr()->ClosePanel(cached);
    // If the cache kept its entry after this, the next open would hand out a destroyed object.
    // After the step the entry is gone, and opening loads a new instance.
    engine::Object::Destroy(cached->gameObject());
    Step();
    EXPECT_EQ(CachedCount(), 0u);
    TestPanel* fresh = Open(TestUI::CachedPanel);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, cached);
}

TEST_F(PanelCloseTest, ShortCachingKeepsAPanelOnlyWhileItLasts) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    Step();
    // Each call raises a count for that UI id, and a close caches the panel while its count is
    // above 0. The id 999 is not registered, and asking for it does no harm.
    Mgr()->ShortCachePanel(TestUI::PanelA);
    Mgr()->ShortCachePanel(TestUI::PanelB);
    Mgr()->ShortCachePanel(999);
    Mgr()->ClosePanel(a);
    Mgr()->ClosePanel(b);
    EXPECT_EQ(CachedCount(), 2u);

    // B's count falls to 0, but without clean the panel that is already cached stays there.
    Mgr()->UnShortCachePanel(TestUI::PanelB, false);
    EXPECT_EQ(CachedCount(), 2u);
    // A's count reaches 0 with clean: every cached panel whose count is 0 goes, B's too.
    Mgr()->UnShortCachePanel(TestUI::PanelA, true);
    EXPECT_EQ(CachedCount(), 0u);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
}

TEST_F(PanelCloseTest, TheMaskPanelSitsUnderTheHighestPanelHoldingItUntilTheLastCloses) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    // Each request holds the same mask one below its master: 20 - 1 = 19 for A and 30 - 1 = 29 for
    // B. The higher one wins, so the mask lies between A and B, and the active list comes out in
    // the order 1, 100008, 2.
    a->OpenDependPanel(EngineUI::MaskPanel, -1);
    b->OpenDependPanel(EngineUI::MaskPanel, -1);
    AbstractPanel* mask = Mgr()->FindPanel(EngineUI::MaskPanel);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(SortIndex(mask), 29);
    Step();
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{1, 100008, 2}));
    Mgr()->ClosePanel(b);
    EXPECT_EQ(SortIndex(mask), 19);
    Mgr()->ClosePanel(a);
    // FindPanel does not answer with cached panels: the mask is no longer found, yet the cache
    // still holds that same object.
    EXPECT_EQ(Mgr()->FindPanel(EngineUI::MaskPanel), nullptr);
    // Registered with a cache count of 1: the one mask is kept for the next panel.
    EXPECT_EQ(CachedCount(), 1u);
    EXPECT_EQ(Mgr()->cachedPanelList()[0]->panel(), mask);
}

TEST_F(PanelCloseTest, TheBackKeyAsksPanelsFromTheTopDown) {
    struct Case {
        BackKeyCodeResult top;
        BackKeyCodeResult middle;
        bool processed;
        std::vector<std::string> asked;
    };
    using R = BackKeyCodeResult;
    // PROCESS marks the key as handled but lets the panels below be asked; BLOCK stops the walk
    // without marking it; PROCESS_AND_BLOCK does both; NONE does neither. With NONE on top and
    // BLOCK in the middle, C and B are asked, A is not, and the key counts as unhandled.
    const Case cases[] = {
        {R::PROCESS_AND_BLOCK, R::PROCESS, true, {"PanelC"}},
        {R::BLOCK, R::PROCESS, false, {"PanelC"}},
        {R::PROCESS, R::NONE, true, {"PanelC", "PanelB", "PanelA"}},
        {R::NONE, R::PROCESS, true, {"PanelC", "PanelB", "PanelA"}},
        {R::NONE, R::BLOCK, false, {"PanelC", "PanelB"}},
        {R::NONE, R::NONE, false, {"PanelC", "PanelB", "PanelA"}},
    };
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    TestPanel* c = Open(TestUI::PanelC);
    Step();
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.top) * 10 + static_cast<int>(k.middle));
        c->backKeyAnswer = k.top;
        b->backKeyAnswer = k.middle;
        a->backKeyAnswer = R::NONE;
        PanelJournal::Clear();
        EXPECT_EQ(PressBack(), k.processed);
        EXPECT_EQ(AskedForTheBackKey(), k.asked);
    }
}

TEST_F(PanelCloseTest, APanelClosedByAnotherPanelsBackKeyHandlerIsNotAskedAndNoneIsAskedTwice) {
    struct Case {
        std::vector<TestUI> closed;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {{TestUI::PanelB}, {"PanelC", "PanelA"}},
        {{TestUI::PanelA}, {"PanelC", "PanelB"}},
        {{TestUI::PanelA, TestUI::PanelB}, {"PanelC"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.asked.size());
        Open(TestUI::PanelA);
        Open(TestUI::PanelB);
        TestPanel* top = Open(TestUI::PanelC);
        Step();
        // The closes run inside the top panel's handler, so the active list shrinks while the
        // manager is still walking down it. A walk that trusted old positions could skip a panel,
        // ask one twice or run off the list.
        top->onHook = [&k](const std::string& hook) {
            if (hook != "OnBackKeyDown") return;
            for (TestUI id : k.closed)
                Mgr()->ClosePanelAsUIID(id);
        };
        PanelJournal::Clear();
        PressBack();
        top->onHook = nullptr;
        EXPECT_EQ(AskedForTheBackKey(), k.asked);
        // The panels left over from this case must go, so that the next one opens A, B and C
        // afresh and in that order.
        Mgr()->DestroyAllPanel(nullptr);
        Step();
    }
}

TEST_F(PanelCloseTest, TheBackKeyAsksHiddenPanelsButNotCachedOnes) {
    Open(TestUI::PanelA);
    TestPanel* cached = Open(TestUI::CachedPanel);
    Step();
    Mgr()->ClosePanel(cached);
    Open(TestUI::CoverPanel, PanelType::Top);
    Step();
    PanelJournal::Clear();
    PressBack();
    EXPECT_EQ(PanelJournal::Hooks({".OnBackKeyDown"}),
              (std::vector<std::string>{"CoverPanel.OnBackKeyDown", "PanelA.OnBackKeyDown"}));
    // Anything but the key record is ignored.
    PanelJournal::Clear();
    // The first event carries an integer where the key record should be and the second carries
    // nothing; no panel hears of either.
    EventSystem::S()->Send(EngineEventID::BackKeyDown, engine::ObjectArray{3});
    EventSystem::S()->Send(EngineEventID::BackKeyDown);
    EXPECT_TRUE(PanelJournal::Lines().empty());
}

TEST_F(PanelCloseTest, APanelThatTakesTheBackKeyKeepsTheTrackerFromArmingTheQuit) {
    TestPanel* panel = Open(TestUI::PanelA);
    Step();
    KeyCodeTracker tracker;
    // PROCESS reports the key as handled, so the tracker does not arm. BLOCK only stops the walk
    // and leaves the key unhandled, so the same press arms it.
    panel->backKeyAnswer = BackKeyCodeResult::PROCESS;
    tracker.ProcessKeyDown();
    EXPECT_FALSE(tracker.isArmed());
    panel->backKeyAnswer = BackKeyCodeResult::BLOCK;
    tracker.ProcessKeyDown();
    EXPECT_TRUE(tracker.isArmed());
}
