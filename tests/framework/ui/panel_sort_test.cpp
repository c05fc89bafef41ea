// The re-sort: canvas numbering, hide masks, hiding by layer and parking.
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/ui/sorting_order_observer.h"
#include "framework/ui/ui_tools.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::PanelJournal;
using testing_support::TestPanel;
using testing_support::TestUI;
using State = UIMgr::PanelInfo::ePanelState;

namespace {

// The helpers read the outcome of a sort pass from three sides: the manager's record of the panel,
// the sorting orders of its canvases and the enabled flags of its raycasters.
class PanelSortTest : public testing_support::PanelTest {
  protected:
    static State StateOf(const AbstractPanel* panel) { return Record(panel)->m_PanelState; }
    // Inactive objects are included, so the canvases of a hidden panel are listed too. The orders
    // come in the sequence in which the components are found, and the tests compare that sequence
    // as well as the values.
    static std::vector<int> CanvasOrders(const AbstractPanel* panel) {
        std::vector<int> orders;
        for (auto* canvas : panel->GetComponentsInChildren<engine::Canvas>(true))
            orders.push_back(canvas->sortingOrder());
        return orders;
    }
    static bool RaycastersEnabled(const AbstractPanel* panel) {
        auto raycasters = panel->GetComponentsInChildren<engine::GraphicRaycaster>(true);
        // Without this check a panel that has no raycaster would count as enabled, since the loop
        // below would have nothing to reject.
        EXPECT_FALSE(raycasters.empty());
        for (auto* r : raycasters) {
            if (!r->enabled()) return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(PanelSortTest, EachPanelsCanvasesTakeTheNextRangeOfSortingOrders) {
    TestPanel* first = Open(TestUI::TwoCanvasPanel);
    TestPanel* second = Open(TestUI::TwoCanvasPanel);
    TestPanel* third = Open(TestUI::PanelA);
    StepFrames(2);
    // Each canvas takes a step of 10. The first panel uses 0 and 10, the second 20 and 30, and the
    // third starts at 40. maxSortingOrder is therefore one step past the panel's last canvas,
    // which is where the next panel begins.
    EXPECT_EQ(CanvasOrders(first), (std::vector<int>{0, 10}));
    EXPECT_EQ(CanvasOrders(second), (std::vector<int>{20, 30}));
    EXPECT_EQ(second->maxSortingOrder(), 40);
    EXPECT_EQ(CanvasOrders(third), std::vector<int>{40});
    EXPECT_EQ(third->maxSortingOrder(), 50);
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(third->transform()->GetSiblingIndex(), 2);
    for (auto* canvas : second->GetComponentsInChildren<engine::Canvas>(true)) {
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_FALSE(canvas->pixelPerfect);
    }
}

TEST_F(PanelSortTest, ARaisedPanelMovesToTheTopOfTheHolderAndTheOrders) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    StepFrames(2);
    EXPECT_EQ(CanvasOrders(a), std::vector<int>{0});
    // Opening a panel that is open already raises it instead of adding another one. ActiveIDs
    // lists from bottom to top, so PanelA, with id 1, moves behind id 2, and the two panels swap
    // the orders 0 and 10.
    Open(TestUI::PanelA);
    Step();
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{2, 1}));
    EXPECT_EQ(CanvasOrders(b), std::vector<int>{0});
    EXPECT_EQ(CanvasOrders(a), std::vector<int>{10});
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST_F(PanelSortTest, AHidingPanelParksThePanelsBelowAndTheyComeBackWhenItCloses) {
    TestPanel* lower = Open(TestUI::PanelA);
    TestPanel* higher = Open(TestUI::PanelB);
    Step();
    // The home positions have to be read before the cover opens, because parking overwrites
    // localPosition.
    engine::Vector3 lowerHome = lower->transform()->localPosition();
    engine::Vector3 higherHome = higher->transform()->localPosition();
    PanelJournal::Clear();

    TestPanel* cover = Open(TestUI::CoverPanel, PanelType::Top);
    Step();
    // Panels are parked from the top down, and y grows by 1000 for each. The higher PanelB gets
    // 6000 and PanelA below it 7000, which is also the order of their OnBecomeHide hooks.
    EXPECT_EQ(higher->transform()->localPosition(), (engine::Vector3{5000, 6000, 0}));
    EXPECT_EQ(lower->transform()->localPosition(), (engine::Vector3{5000, 7000, 0}));
    for (TestPanel* parked : {lower, higher}) {
        EXPECT_EQ(StateOf(parked), State::UnVisible);
        // A parked panel stays active. It is out of sight through its position and its layer, so
        // code that looks at activeSelf can't tell that it is hidden.
        EXPECT_TRUE(parked->gameObject()->activeSelf());
        EXPECT_EQ(parked->gameObject()->layer, UITools::HIDE_LAYER);
    }
    EXPECT_EQ(cover->gameObject()->layer, UITools::UI_LAYER);
    EXPECT_EQ(PanelJournal::Hooks({".OnBecomeHide"}),
              (std::vector<std::string>{"PanelB.OnBecomeHide", "PanelA.OnBecomeHide"}));

    Mgr()->ClosePanel(cover);
    Step();
    EXPECT_EQ(lower->transform()->localPosition(), lowerHome);
    EXPECT_EQ(higher->transform()->localPosition(), higherHome);
    EXPECT_EQ(StateOf(lower), State::Interactive);
    EXPECT_EQ(lower->gameObject()->layer, UITools::UI_LAYER);
    // Only the latest parking position is reclaimed.
    EXPECT_EQ(Root()->nextFreePos(), (engine::Vector3{5000, 6000, 0}));
}

TEST_F(PanelSortTest, ABlockingPanelLeavesThePanelsBelowVisibleWithoutInput) {
    TestPanel* below = Open(TestUI::PanelA);
    Step();
    TestPanel* blocker = Open(TestUI::BlockerPanel);
    Step();
    EXPECT_EQ(StateOf(below), State::OnlyVisible);
    EXPECT_FALSE(RaycastersEnabled(below));
    // Blocking switches off the raycasters alone. The layer stays the one used for visible panels,
    // unlike that of a parked panel.
    EXPECT_EQ(below->gameObject()->layer, UITools::UI_LAYER);
    EXPECT_EQ(StateOf(blocker), State::Interactive);
    EXPECT_TRUE(RaycastersEnabled(blocker));
    Mgr()->ClosePanel(blocker);
    Step();
    // PanelA has changed state three times by now: Interactive when it opened, OnlyVisible under
    // the blocker and Interactive again. That makes the three announcements counted at the end.
    EXPECT_EQ(StateOf(below), State::Interactive);
    EXPECT_TRUE(RaycastersEnabled(below));
    // Every change between the two shown states is announced.
    EXPECT_EQ(PanelJournal::Of("PanelA.OnBecomeVisible").size(), 3u);
}

TEST_F(PanelSortTest, TheTopMaskActsOnEveryPanel) {
    TestPanel* a = Open(TestUI::PanelA);
    TestPanel* b = Open(TestUI::PanelB);
    Step();
    // A panel's own mask acts on the panels below it and leaves the panel itself interactive. This
    // mask lies above the whole stack, so the topmost panel loses its input as well.
    Mgr()->topPanelHideMask(PanelHideMask::UnInteractive);
    Step();
    EXPECT_EQ(StateOf(a), State::OnlyVisible);
    EXPECT_EQ(StateOf(b), State::OnlyVisible);
    Mgr()->topPanelHideMask(PanelHideMask::None);
    Step();
    EXPECT_EQ(StateOf(a), State::Interactive);
    EXPECT_EQ(StateOf(b), State::Interactive);
}

TEST_F(PanelSortTest, AnInvisiblePanelHidesNothingBelowIt) {
    TestPanel* below = Open(TestUI::PanelA);
    TestPanel* cover = Open(TestUI::CoverPanel);
    Step();
    EXPECT_EQ(StateOf(below), State::UnVisible);
    // The cover stays open here and is merely made invisible. Its hide mask must then stop
    // counting in the next pass, or PanelA would stay hidden under something that can't be seen.
    Mgr()->SetPanelVisible(cover, false);
    Step();
    EXPECT_EQ(StateOf(cover), State::UnVisible);
    EXPECT_EQ(StateOf(below), State::Interactive);
    EXPECT_FALSE(Record(cover)->m_CustomVisibleFlag);
}

// Opening is deferred as a whole: while the panel is covered its object stays inactive, and
// neither its hooks nor the caller's callback run. The callback refers to the local calls, which
// must live until the cover has closed and the panel is first shown.
TEST_F(PanelSortTest, APanelOpenedUnderAHidingPanelWaitsUntilItIsFirstShown) {
    TestPanel* cover = Open(TestUI::CoverPanel, PanelType::Top);
    Step();
    int calls = 0;
    Mgr()->OpenPanel(TestUI::PanelA, UIMgr::PanelCallback([&calls](AbstractPanel*) { ++calls; }));
    TestPanel* hidden = Panel(TestUI::PanelA);
    StepFrames(3);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_TRUE(PanelJournal::Of("PanelA.").empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(StateOf(hidden), State::UnVisible);

    Mgr()->ClosePanel(cover);
    Step();
    // The order matters to panel code: initialisation comes first, then the announcement that the
    // panel is visible, and OnPanelOpen last.
    EXPECT_EQ(
        PanelJournal::Hooks({"PanelA.OnUIInit", "PanelA.OnBecomeVisible", "PanelA.OnPanelOpen()"}),
        (std::vector<std::string>{"PanelA.OnUIInit", "PanelA.OnBecomeVisible", "PanelA.OnPanelOpen()"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(PanelSortTest, AStateMarkedDirtyIsAppliedAgainAtTheNextPass) {
    TestPanel* a = Open(TestUI::PanelA);
    StepFrames(2);
    // Marking asks for no re-sort of its own.
    Mgr()->SetPanelStateDirtyByPanelId(a->panelID());
    // An id that belongs to no open panel is accepted and changes nothing.
    Mgr()->SetPanelStateDirtyByPanelId(999);
    Step();
    EXPECT_EQ(PanelJournal::Of("PanelA.OnBecomeVisible").size(), 1u);
    Mgr()->SetPanelStateDirtyByPanelId(a->panelID());
    Mgr()->SetPanelSortingOrderDirty();
    Step();
    // PanelA was Interactive before the pass and still is, yet the hook runs a second time,
    // because a dirty mark makes the pass apply even an unchanged state.
    EXPECT_EQ(PanelJournal::Of("PanelA.OnBecomeVisible").size(), 2u);
}

TEST_F(PanelSortTest, AReSortAskedForByANumberingOrVisibilityHookIsDoneInTheSamePassWithOneUpdate) {
    // The other panel's close makes PanelA's hook run: a cover above it uncovers it, a panel with
    // canvases below it moves its canvases down.
    struct Case {
        const char* hook;
        TestUI other;
        // Decides the stacking. When true, the other panel is opened first and lies below PanelA,
        // otherwise it is opened afterwards as a Top panel and covers it.
        bool otherFirst;
    };
    const Case cases[] = {
        {"OnBecomeVisible", TestUI::CoverPanel, false},
        {"OnSortingLayerUpdate", TestUI::TwoCanvasPanel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // PanelA is shown and opened before the other panel comes over it: its hook is then all
        // that the close makes happen to it.
        TestPanel* other = c.otherFirst ? Open(c.other) : nullptr;
        TestPanel* a = Open(TestUI::PanelA);
        StepFrames(2);
        if (!c.otherFirst) other = Open(c.other, PanelType::Top);
        StepFrames(2);
        int hookRuns = 0;
        // The hook is set after both panels have settled, so the runs counted are those caused by
        // the close. It asks for a re-sort from within the pass that called it. The repeated pass
        // finds PanelA unchanged and doesn't call the hook again, which is why the count stays at
        // 1 and the request can't loop.
        a->onHook = [&c, &hookRuns](const std::string& hook) {
            if (hook != c.hook) return;
            ++hookRuns;
            Mgr()->SetPanelSortingOrderDirty();
        };
        int updates = 0;
        // The handler is kept in a variable because the same object is needed again to unregister
        // it.
        OnEvent counter([&updates](int, const engine::ObjectArray&) { ++updates; });
        EventSystem::S()->Register(EngineEventID::OnPanelUpdate, counter);
        Mgr()->ClosePanel(other);
        Step();
        // Both the handler and the hook refer to locals of this round of the loop, so they are
        // removed before those locals go out of scope.
        EventSystem::S()->UnRegister(EngineEventID::OnPanelUpdate, counter);
        a->onHook = nullptr;
        EXPECT_EQ(hookRuns, 1);
        EXPECT_EQ(updates, 1);
        // Empties the stack for the next case, whose canvases would otherwise not start at 0.
        Mgr()->DestroyAllPanel(nullptr);
        Step();
    }
}

TEST_F(PanelSortTest, APinnedPanelSortsAboveEveryTopPanel) {
    TestPanel* pinned = Open(TestUI::PinnedPanel);
    // The Top panel is opened after the pinned one and would normally land above it. The pinned
    // panel still comes last in ActiveIDs, since its sort index is the fixed FLOAT_PANEL_INDEX.
    Open(TestUI::PanelA, PanelType::Top);
    Step();
    EXPECT_EQ(SortIndex(pinned), UIRoot::FLOAT_PANEL_INDEX);
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{1, 13}));
}

TEST_F(PanelSortTest, AnObserverKeepsItsRendererJustAboveItsCanvas) {
    TestPanel* first = Open(TestUI::PanelA);
    TestPanel* panel = Open(TestUI::TwoCanvasPanel);
    engine::GameObject* effect = engine::GameObject::Create("Effect", panel->gameObject());
    auto* renderer = effect->AddComponent<engine::Renderer>();
    auto* observer = effect->AddComponent<SortingOrderObserver>();
    observer->m_Renderer = renderer;
    observer->m_TargetCanvas = panel->gameObject()->FindChild("Inner")->GetComponent<engine::Canvas>();
    observer->m_OrderOffset = 2;
    StepFrames(2);
    // PanelA holds order 0, so the two canvases take 10 and 20. The inner one has 20, and the
    // offset of 2 gives 22. Once PanelA is closed the inner canvas drops to 10 and the renderer
    // follows to 12.
    EXPECT_EQ(renderer->sortingOrder, 22);
    Mgr()->ClosePanel(first);
    Step();
    EXPECT_EQ(renderer->sortingOrder, 12);
    // Without a target canvas an update leaves the renderer's order as it was, instead of
    // resetting it or failing.
    observer->m_TargetCanvas = nullptr;
    observer->OnSortingOrderUpdate();
    EXPECT_EQ(renderer->sortingOrder, 12);
}

TEST_F(PanelSortTest, TheSubtreeSwitchesReachInactiveObjects) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* child = engine::GameObject::Create("Child", root);
    // The components sit on the inactive child and the root has none, so each switch has to search
    // inactive objects as well to have any effect here.
    child->SetActive(false);
    child->AddComponent<engine::Canvas>();
    child->AddComponent<engine::GraphicRaycaster>();
    UITools::SetGameObjectLayer(root, 10);
    EXPECT_EQ(root->layer, 10);
    EXPECT_EQ(child->layer, 10);
    UITools::SetGraphicRaycasterState(root, false);
    EXPECT_FALSE(child->GetComponent<engine::GraphicRaycaster>()->enabled());
    UITools::SetCanvasState(root, false);
    EXPECT_FALSE(child->GetComponent<engine::Canvas>()->enabled());
}

TEST_F(PanelSortTest, HidingByIdHidesEveryOpenInstance) {
    TestPanel* first = Open(TestUI::MultiPanel);
    TestPanel* second = Open(TestUI::MultiPanel);
    TestPanel* other = Open(TestUI::PanelA);
    Step();
    // With an id instead of a panel pointer the call reaches both open instances of MultiPanel.
    // PanelA has another id and keeps its state.
    Mgr()->SetPanelVisible(TestUI::MultiPanel, false);
    Step();
    EXPECT_EQ(StateOf(first), State::UnVisible);
    EXPECT_EQ(StateOf(second), State::UnVisible);
    EXPECT_FALSE(second->customVisibleFlag());
    EXPECT_EQ(StateOf(other), State::Interactive);
    Mgr()->SetPanelVisible(TestUI::MultiPanel, true);
    Step();
    EXPECT_EQ(StateOf(first), State::Interactive);
}
