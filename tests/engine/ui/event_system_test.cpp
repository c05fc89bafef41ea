/*
 * Feeds simulated touches and mouse input to the event system and checks which objects receive
 * which pointer events, and in what order. Small recorder components append "name.Event" to the
 * shared list g_events, which the fixture empties in SetUp before it builds a canvas. Tests
 * compare the whole list, so a wrong order, a missing event and an extra one all fail. Input calls
 * come first, and the Step after them delivers the events. Screen turns canvas points, measured
 * from the middle, into the screen points that the input calls take.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::Screen;

namespace {

std::vector<std::string> g_events;

// Logs every press event it receives as "name.Event".
class PressRecorder : public Component,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
  public:
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    void OnPointerClick(PointerEventData&) override { Log("Click"); }

  protected:
    void Log(const char* e) { g_events.push_back(name() + "." + e); }
};

// Logs hover and drag events.
class DragRecorder : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Log("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Log("Drag"); }
    void OnEndDrag(PointerEventData&) override { Log("EndDrag"); }

  private:
    void Log(const char* e) { g_events.push_back(name() + "." + e); }
};

// Only clicks; used where a press must go to an ancestor.
class ClickOnly : public Component, public IPointerClickHandler {
  public:
    std::function<void(ClickOnly*, PointerEventData&)> onClick;
    void OnPointerClick(PointerEventData& d) override {
        // Logged before the callback, so that the entry stands ahead of whatever the callback sets
        // off.
        g_events.push_back(name() + ".Click");
        if (onClick) onClick(this, d);
    }
};

class EventSystemTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_events.clear();
        canvas = MakeCanvas();
    }
    void Tap(Vector2 at) {
        // Both ends of the tap are queued before the first Step, so a touch shorter than a frame
        // must still give the full run of events.
        Input::SimulateTouchDown(0, at);
        Input::SimulateTouchUp(0, at);
        Step();
        Step();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(EventSystemTest, ATapReachesTheNearestHandlerAboveTheHitInOrder) {
    Image* panel = MakeImage("Panel", canvas->gameObject(), {300, 300});
    panel->gameObject()->AddComponent<PressRecorder>();
    MakeImage("Icon", panel->gameObject(), {100, 100});  // hit, but handles nothing
    // The tap hits Icon, which lies on top but has no handler, so the events climb to Panel. Exit
    // comes too, since a lifted finger is no longer over anything.
    Tap(Screen({0, 0}));
    EXPECT_EQ(g_events, (std::vector<std::string>{"Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click",
                                                  "Panel.Exit"}));
}

TEST_F(EventSystemTest, ReleasingElsewhereSendsUpToThePressedObjectButNoClick) {
    MakeImage("Button", canvas->gameObject(), {100, 100})->gameObject()->AddComponent<PressRecorder>();
    Input::SimulateTouchDown(0, Screen({0, 0}));
    Step();
    Input::SimulateTouchMove(0, Screen({0, 200}));
    Step();
    Input::SimulateTouchUp(0, Screen({0, 200}));
    Step();
    // Exit belongs to the move and Up to the release. Up goes to the object that took Down, but a
    // click needs the release to be over it as well.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Exit", "Button.Up"}));
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndTakesThePressFromAButtonInside) {
    Image* list = MakeImage("List", canvas->gameObject(), {400, 400});
    list->gameObject()->AddComponent<DragRecorder>();
    Image* button = MakeImage("Button", list->gameObject(), {100, 100});
    button->gameObject()->AddComponent<Button>();
    button->gameObject()->AddComponent<PressRecorder>();
    // Button takes Down as the nearest press handler, while the potential drag climbs to List, as
    // nothing on Button handles drags.
    Input::SimulateTouchDown(0, Screen({0, 0}));
    Step();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Button.Enter", "List.Enter", "Button.Down", "List.InitDrag"}))
        << "enter goes from the innermost object out";
    g_events.clear();
    Input::SimulateTouchMove(0, Screen({0, 5}));
    Step();
    EXPECT_TRUE(g_events.empty()) << "5 pixels are below the drag threshold";
    Input::SimulateTouchMove(0, Screen({0, 30}));
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"List.BeginDrag", "Button.Up", "List.Drag"}));
    g_events.clear();
    Input::SimulateTouchMove(0, Screen({0, 40}));
    Step();
    // At y 40 the finger is still over the 100 x 100 button, so it is the drag alone that rules
    // out a click. For the same reason the exits wait for the release.
    Input::SimulateTouchUp(0, Screen({0, 40}));
    Step();
    EXPECT_EQ(g_events, (std::vector<std::string>{"List.Drag", "List.EndDrag", "Button.Exit", "List.Exit"}))
        << "no click after a drag";
}

namespace {
// A row of a list: horizontal swipes are its own, vertical ones go on to the scroll view behind.
class SwipeRow : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  public:
    // Has to be set before a vertical swipe, as the handlers use it without a check.
    Ref<ScrollRect> scroll;
    bool vertical = false;
    void OnBeginDrag(PointerEventData& d) override {
        // Decided once as the drag begins and kept to its end, so that the scroll view gets begin,
        // drag and end together or none of them. Equal movement both ways counts as horizontal.
        vertical = std::fabs(d.delta.y) > std::fabs(d.delta.x);
        // The row is the nearest drag handler, so the event system calls it and not the scroll
        // view; Execute hands the same event data on.
        if (vertical) ExecuteEvents::Execute(scroll->gameObject(), d, ExecuteEvents::beginDragHandler);
    }
    void OnDrag(PointerEventData& d) override {
        if (vertical) ExecuteEvents::Execute(scroll->gameObject(), d, ExecuteEvents::dragHandler);
    }
    void OnEndDrag(PointerEventData& d) override {
        if (vertical) ExecuteEvents::Execute(scroll->gameObject(), d, ExecuteEvents::endDragHandler);
    }
};
}  // namespace

TEST_F(EventSystemTest, ARowForwardsAVerticalDragToTheScrollViewBehindIt) {
    ScrollRect* scroll = ui_test::MakeScrollView(canvas->gameObject(), {400, 400}, {400, 1200});
    RectTransform* content = scroll->content.get();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Image* row = MakeImage("Row", content->gameObject(), {400, 100}, {0, -50});
    row->rectTransform()->anchorMin({0.5f, 1});
    row->rectTransform()->anchorMax({0.5f, 1});
    row->gameObject()->AddComponent<SwipeRow>()->scroll = scroll;
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "at the top";

    // The view spans y -200 to 200 and the row its top 100, so a press at 150 lands in the middle
    // of the row.
    Input::SimulateTouchDown(0, Screen({0, 150}));
    Step();
    for (int y = 170; y <= 350; y += 20) {
        Input::SimulateTouchMove(0, Screen({0, static_cast<float>(y)}));
        Step();
    }
    Input::SimulateTouchUp(0, Screen({0, 350}));
    Step();
    // The first move, to 170, already passes the threshold and begins the drag there, so the
    // content moves 350 - 170 = 180 and not the 200 from the press. It can scroll 1200 - 400 =
    // 800, hence 1 - 180 / 800 = 0.775 below.
    EXPECT_NEAR(content->anchoredPosition().y, 180, 1e-3f)
        << "the content followed the finger from where the drag began";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.775f, 1e-4f);
    // Holds because the row forwards the end of the drag as well.
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(EventSystemTest, AGuideMaskOnTopPassesATapOnToTheButtonBelow) {
    Image* target = MakeImage("Target", canvas->gameObject(), {100, 100});
    auto* button = target->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    Canvas* guide = MakeCanvas("Guide", 100);
    Image* mask = MakeImage("Mask", guide->gameObject(), {750, 1334});
    auto* pass = mask->gameObject()->AddComponent<ClickOnly>();
    // The mask on the upper canvas takes the hit, so Target gets its click through this callback.
    // Target has no recorder, which is why the list holds Mask.Click alone and the button's click
    // shows in the counter.
    pass->onClick = [target](ClickOnly*, PointerEventData& d) {
        ExecuteEvents::Execute(target->gameObject(), d, ExecuteEvents::pointerClickHandler);
    };
    Tap(Screen({0, 0}));
    EXPECT_EQ(g_events, (std::vector<std::string>{"Mask.Click"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AButtonMayDestroyItselfInItsOwnClick) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "at once" : "at the end of the frame");
        Image* image = MakeImage("Button", canvas->gameObject(), {100, 100});
        // The expected list needs the recorder to hear the click before the button does: once the
        // object is destroyed at once, the recorder could no longer log it.
        image->gameObject()->AddComponent<PressRecorder>();
        auto* b = image->gameObject()->AddComponent<Button>();
        // A Ref turns false once its object is destroyed, whereas image and b are left dangling
        // and must not be used after the tap.
        Ref<GameObject> go(b->gameObject());
        b->onClick += [b, immediate] {
            if (immediate)
                Object::DestroyImmediate(b->gameObject());
            else
                Object::Destroy(b->gameObject());
        };
        g_events.clear();
        Tap(Screen({0, 0}));
        EXPECT_FALSE(go);
        EXPECT_EQ(g_events,
                  (std::vector<std::string>{"Button.Enter", "Button.Down", "Button.Up", "Button.Click"}))
            << "a destroyed object hears no exit";
        // Nothing is left at that spot, so the list must stay at four entries. The event system
        // may not go on treating the destroyed object as pressed or hovered.
        Tap(Screen({0, 0}));
        EXPECT_EQ(g_events.size(), 4u);
    }
}

TEST_F(EventSystemTest, APointerIsOverTheInterfaceOnlyWhileItTouchesAGraphic) {
    MakeImage("Button", canvas->gameObject(), {100, 100});
    auto* es = EventSystem::current();
    Input::SimulateTouchDown(0, Screen({0, 0}));
    Step();
    // A touch is asked for by its finger number, here 0, and the mouse by -1.
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    Input::SimulateTouchUp(0, Screen({0, 0}));
    Step();
    EXPECT_FALSE(es->IsPointerOverGameObject(0)) << "a lifted finger is over nothing";
    Input::SimulateMouseMove(Screen({0, 0}));
    Step();
    EXPECT_TRUE(es->IsPointerOverGameObject(-1)) << "the mouse hovers";
    Input::SimulateMouseMove(Screen({300, 0}));
    Step();
    EXPECT_FALSE(es->IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, ASecondTapSoonOnTheSameObjectCountsAsADoubleClick) {
    Image* image = MakeImage("Button", canvas->gameObject(), {100, 100});
    int lastCount = 0;
    image->gameObject()->AddComponent<ClickOnly>()->onClick = [&](ClickOnly*, PointerEventData& d) {
        lastCount = d.clickCount;
    };
    // A touch pointer is forgotten on release; the mouse keeps its history.
    auto click = [&] {
        Input::SimulateMouseDown(0, Screen({0, 0}));
        Input::SimulateMouseUp(0, Screen({0, 0}));
        Step();
        Step();
    };
    click();
    EXPECT_EQ(lastCount, 1);
    click();
    EXPECT_EQ(lastCount, 2);
    // Half a second is longer than the gap allowed for a double click, so counting starts at 1
    // again.
    StepSeconds(0.5f);
    click();
    EXPECT_EQ(lastCount, 1);
}
