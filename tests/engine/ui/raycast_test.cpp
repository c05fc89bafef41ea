/*
 * Casts pointer rays at points of the screen and checks which graphics are hit and in what order,
 * from the topmost down. HitNames sends a point through the current event system and returns the
 * names, so most tests build a tree, cast, and compare lists. Two table tests make a fresh canvas
 * for each case, while the test with many still graphics keeps one tree and changes it from step
 * to step. Several tests cast again right after a change without running a frame, so the raycast
 * has to notice the change by itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_camera.h"
#include "support/world_fixture.h"
#include "ui_builders.h"

using namespace engine;
using testing_support::WorldTest;
using ui_test::MakeCanvas;
using ui_test::MakeImage;

namespace {

class RaycastTest : public WorldTest {
  protected:
    // The order of the hits is kept, so a comparison with a list checks the order as well as the
    // set. An event system must be current when this is called.
    std::vector<std::string> HitNames(Vector2 screenPoint) {
        PointerEventData data;
        data.position = screenPoint;
        std::vector<RaycastResult> hits;
        EventSystem::current()->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (auto& h : hits)
            names.push_back(h.gameObject->name());
        return names;
    }
};

}  // namespace

TEST_F(RaycastTest, HitsComeBySortingOrderThenDrawingOrder) {
    Canvas* a = MakeCanvas("A", 0);
    MakeImage("a1", a->gameObject(), {200, 200});
    // Sorts by its own order of 20, ahead of root canvas B at 10, although its parent has 0.
    Canvas* nested = MakeCanvas("Nested", 20, a->gameObject());
    MakeImage("n1", nested->gameObject(), {200, 200});
    // A nested canvas without its own sorting draws in its parent's order, where it stands.
    Canvas* inline_ = MakeCanvas("Inline", 0, a->gameObject());
    // With its own sorting off, the canvas counts as a child of A between a1 and a2, and its image
    // lands between theirs.
    inline_->overrideSorting = false;
    MakeImage("m1", inline_->gameObject(), {200, 200});
    MakeImage("a2", a->gameObject(), {200, 200});
    Canvas* b = MakeCanvas("B", 10);
    MakeImage("b1", b->gameObject(), {200, 200});
    Canvas* c = MakeCanvas("C", 0);
    MakeImage("c1", c->gameObject(), {200, 200});

    // From the top: Nested has 20 and B has 10. C and A both have 0, and C was made later. Within
    // A the later child comes first, so a2, then m1, then a1.
    EXPECT_EQ(HitNames(ui_test::Screen({0, 0})),
              (std::vector<std::string>{"n1", "b1", "c1", "a2", "m1", "a1"}))
        << "of two root canvases at one order the later is on top";
}

TEST_F(RaycastTest, ChildrenAreAboveTheirParentAndLaterSiblingsAboveEarlierOnes) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage("Back", canvas->gameObject(), {300, 300});
    // Front is a child of Back, so the two move through the drawing order together. Sibling lies
    // above both because it comes after Back.
    MakeImage("Front", back->gameObject(), {100, 100});
    MakeImage("Sibling", canvas->gameObject(), {50, 50});
    EXPECT_EQ(HitNames(ui_test::Screen({0, 0})), (std::vector<std::string>{"Sibling", "Front", "Back"}));
    // Raising Back lifts its child with it, so Front passes Sibling too.
    back->gameObject()->SetAsLastSibling();
    EXPECT_EQ(HitNames(ui_test::Screen({0, 0})), (std::vector<std::string>{"Front", "Back", "Sibling"}));
    // At x = 120 only Back still reaches, with a half width of 150 against 50 and 25.
    EXPECT_EQ(HitNames(ui_test::Screen({120, 0})), (std::vector<std::string>{"Back"}))
        << "outside the others";
}

TEST_F(RaycastTest, WhatKeepsAGraphicFromBeingHit) {
    struct Case {
        const char* name;
        // Gets the canvas, the parent image and the target, all active and enabled, and changes
        // the one thing that the case is about.
        std::function<void(Canvas*, Image* parentImage, Image* target)> setup;
        bool hit;
    };
    const Case cases[] = {
        {"nothing", [](Canvas*, Image*, Image*) {}, true},
        {"not a raycast target", [](Canvas*, Image*, Image* t) { t->raycastTarget = false; }, false},
        {"disabled graphic", [](Canvas*, Image*, Image* t) { t->enabled(false); }, false},
        {"inactive parent", [](Canvas*, Image* p, Image*) { p->gameObject()->SetActive(false); }, false},
        {"canvas group that blocks nothing",
         [](Canvas*, Image* p, Image*) {
             // The group sits on the parent, yet it takes the target below it out of the raycast
             // too.
             p->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         false},
        {"a group ignoring a blocking parent group",
         [](Canvas*, Image* p, Image* t) {
             p->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
             // Cuts the target off from the parent's group, so the target's own group decides, and
             // that one blocks.
             t->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         true},
        {"a transparent group still blocks",
         [](Canvas*, Image* p, Image*) { p->gameObject()->AddComponent<CanvasGroup>()->alpha = 0; }, true},
        {"raycaster disabled",
         [](Canvas* c, Image*, Image*) { c->GetComponent<GraphicRaycaster>()->enabled(false); }, false},
        {"canvas disabled", [](Canvas* c, Image*, Image*) { c->enabled(false); }, false},
        {"masked out by a parent mask",
         [](Canvas*, Image* p, Image* t) {
             p->gameObject()->AddComponent<Mask>();
             // Centred at 140, the target spans 90 to 190. The point tried is its centre, beyond
             // the parent's right edge at 100, so the mask hides it there.
             t->rectTransform()->anchoredPosition({140, 0});
         },
         false},
        {"on another layer", [](Canvas*, Image*, Image* t) { t->gameObject()->layer = 10; }, true},
        {"parked far off screen",
         [](Canvas*, Image* p, Image*) {
             // Only the parent moves, so the target's anchored position stays 0 and the point
             // tried is still the centre of the screen, which the target has left.
             p->rectTransform()->localPosition({5000, 6000, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        Image* parent = MakeImage("Parent", canvas->gameObject(), {200, 200});
        // The parent is there to carry groups, masks and moves, and takes no hits of its own.
        parent->raycastTarget = false;
        Image* target = MakeImage("Target", parent->gameObject(), {100, 100});
        c.setup(canvas, parent, target);
        // The point follows the target's anchored x, which is what makes the mask case try the
        // target where it now stands.
        Vector2 at = ui_test::Screen({target->rectTransform()->anchoredPosition().x, 0});
        auto names = HitNames(at);
        EXPECT_EQ(std::find(names.begin(), names.end(), "Target") != names.end(), c.hit);
        // Destroyed at once, since a canvas left over from one case would add its own "Target" to
        // the hits of the next.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RaycastTest, ACanvasSeenThroughACameraIsHitWhereItShows) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<UICamera>();
    cam->orthographicSize = 6.67f;
    // The camera stands away from the origin, so world positions and offsets on the screen no
    // longer agree. The button must still be found at its offset from the screen's centre.
    camGo->transform()->position({100, 50, -10});
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    MakeImage("Button", canvas->gameObject(), {100, 100}, {200, -300});
    // The render mode and the camera were set after the canvas was made. A frame runs before the
    // cast so that the canvas can take its place in front of the camera.
    Step();
    EXPECT_EQ(HitNames(ui_test::Screen({200, -300})), (std::vector<std::string>{"Button"}));
    // The button spans x 150 to 250 and y -350 to -250, so the centre of the screen is empty.
    EXPECT_TRUE(HitNames(ui_test::Screen({0, 0})).empty());
}

TEST_F(RaycastTest, ARaycasterSeesOnlyItsOwnCanvas) {
    Canvas* a = MakeCanvas("A", 0);
    MakeImage("a1", a->gameObject(), {100, 100});
    Canvas* top = MakeCanvas("Top", 5, a->gameObject());
    MakeImage("t1", top->gameObject(), {100, 100});
    PointerEventData data;
    data.position = ui_test::Screen({0, 0});
    std::vector<RaycastResult> hits;
    // Calls the raycaster of A directly, not the event system. The image of the nested canvas lies
    // at the same point but belongs to that canvas's own raycaster.
    a->GetComponent<GraphicRaycaster>()->Raycast(data, hits);
    // Stops the test on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "a1");
}

TEST_F(RaycastTest, ARaycastFollowsEveryChangeOfTheTreeSinceTheLastOne) {
    // A bar of 200 x 20 in the middle of a 400 x 400 panel, tried 30 pixels right of the centre.
    struct Scene {
        Canvas* canvas;
        RectTransform* panel;
        Image* target;
    };
    struct Case {
        const char* name;
        // Runs before the first raycast and change between the two, so both raycasts see the same
        // objects except for what change does.
        std::function<void(Scene&)> before;
        std::function<void(Scene&)> change;
        bool hitBefore;
        bool hitAfter;
    };
    auto nothing = [](Scene&) {};
    // Most changes bring the bar to the point, which a stale record of the tree would miss.
    const Case cases[] = {
        {"moved there by its anchored position",
         [](Scene& s) {
             // Moves the bar to 200 to 400 across, clear of the point at 30.
             s.target->rectTransform()->anchoredPosition({300, 0});
         },
         [](Scene& s) {
             s.target->rectTransform()->anchoredPosition({0, 0});
         },
         false, true},
        {"moved there by its local position",
         [](Scene& s) {
             s.target->rectTransform()->localPosition({300, 0, 0});
         },
         [](Scene& s) {
             s.target->rectTransform()->localPosition({0, 0, 0});
         },
         false, true},
        {"its parent moved there",
         [](Scene& s) {
             // Lifts the bar along with its panel, which leaves the bar's own values untouched. A
             // record kept per graphic has to notice changes in its ancestors as well.
             s.panel->localPosition({0, 400, 0});
         },
         [](Scene& s) {
             s.panel->localPosition({0, 0, 0});
         },
         false, true},
        {"its parent scaled up",
         [](Scene& s) {
             // At a fifth of its size the bar reaches only 20 to each side, short of 30.
             s.panel->localScale({0.2f, 0.2f, 1});
         },
         [](Scene& s) {
             s.panel->localScale({1, 1, 1});
         },
         false, true},
        {"its parent turned back",
         [](Scene& s) {
             // Upright, the bar is 20 wide and reaches only 10 to each side.
             s.panel->localRotation(Quaternion::Euler({0, 0, 90}));
         },
         [](Scene& s) { s.panel->localRotation(Quaternion::identity()); }, false, true},
        {"its parent turned a quarter", nothing,
         [](Scene& s) {
             s.panel->localRotation(Quaternion::Euler({0, 0, 90}));
         },
         true, false},
        {"made wider",
         [](Scene& s) {
             // Half of 40 is 20, again short of the point.
             s.target->rectTransform()->sizeDelta({40, 20});
         },
         [](Scene& s) {
             s.target->rectTransform()->sizeDelta({200, 20});
         },
         false, true},
        {"pivot moved back to the centre",
         [](Scene& s) {
             // With the pivot on its right edge the bar spans -200 to 0.
             s.target->rectTransform()->pivot({1, 0.5f});
         },
         [](Scene& s) {
             s.target->rectTransform()->pivot({0.5f, 0.5f});
         },
         false, true},
        {"anchored to the centre again",
         [](Scene& s) {
             // Anchored to the panel's left edge at -200, the bar spans -300 to -100.
             s.target->rectTransform()->anchorMin({0, 0.5f});
             s.target->rectTransform()->anchorMax({0, 0.5f});
         },
         [](Scene& s) {
             s.target->rectTransform()->anchorMin({0.5f, 0.5f});
             s.target->rectTransform()->anchorMax({0.5f, 0.5f});
         },
         false, true},
        {"its parent grew under a stretched bar",
         [](Scene& s) {
             RectTransform* rt = s.target->rectTransform();
             rt->anchorMin({0.5f, 0.5f});
             rt->anchorMax({0.5f, 0.5f});
             s.panel->sizeDelta({20, 400});
             rt->anchorMin({0, 0.5f});
             rt->anchorMax({1, 0.5f});
             // A stretched width is the span of the anchors plus sizeDelta.x. Without this the old
             // 200 would remain and the bar would be 20 + 200 = 220 wide, which reaches the point
             // too early.
             rt->sizeDelta({0, 20});
         },
         [](Scene& s) {
             // Only the panel is resized. The bar grows from 20 to 400 wide through its anchors.
             s.panel->sizeDelta({400, 400});
         },
         false, true},
        {"its parent switched off", nothing, [](Scene& s) { s.panel->gameObject()->SetActive(false); }, true,
         false},
        {"its parent switched on again", [](Scene& s) { s.panel->gameObject()->SetActive(false); },
         [](Scene& s) { s.panel->gameObject()->SetActive(true); }, false, true},
        {"graphic disabled", nothing, [](Scene& s) { s.target->enabled(false); }, true, false},
        {"graphic enabled again", [](Scene& s) { s.target->enabled(false); },
         [](Scene& s) { s.target->enabled(true); }, false, true},
        {"destroyed", nothing, [](Scene& s) { Object::DestroyImmediate(s.target->gameObject()); }, true,
         false},
        {"moved under this panel from one elsewhere",
         [](Scene& s) {
             // Centred 500 above the middle. The bar keeps its layout values when it changes
             // parents, so it sits in the centre of whichever panel holds it.
             RectTransform* away = ui_test::MakeRect("Away", s.canvas->gameObject(), {400, 400}, {0, 500});
             s.target->gameObject()->SetParent(away->gameObject(), false);
         },
         [](Scene& s) { s.target->gameObject()->SetParent(s.panel->gameObject(), false); }, false, true},
        {"a new graphic made there",
         [](Scene& s) {
             s.target->rectTransform()->anchoredPosition({300, 0});
         },
         [](Scene& s) {
             // The new image bears the same name as the bar now standing at 300, and the search by
             // name finds it at the point.
             MakeImage("Target", s.panel->gameObject(), {100, 100});
         },
         false, true},
    };
    const Vector2 at = ui_test::Screen({30, 0});
    auto hitsTarget = [&] {
        auto names = HitNames(at);
        return std::find(names.begin(), names.end(), "Target") != names.end();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.canvas = MakeCanvas();
        s.panel = ui_test::MakeRect("Panel", s.canvas->gameObject(), {400, 400});
        s.target = MakeImage("Target", s.panel->gameObject(), {200, 20});
        c.before(s);
        // Does more than check the start: it makes the raycaster look at the tree before the
        // change, so that anything it keeps from that look is out of date for the second raycast.
        EXPECT_EQ(hitsTarget(), c.hitBefore);
        c.change(s);
        EXPECT_EQ(hitsTarget(), c.hitAfter);
        // Goes through the canvas, since in the "destroyed" case the target pointer no longer
        // leads to a live object.
        Object::DestroyImmediate(s.canvas->gameObject());
    }
}

TEST_F(RaycastTest, AGraphicUnderATurnedParentIsHitWhereItShows) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = ui_test::MakeRect("Panel", canvas->gameObject(), {400, 400}, {100, 0});
    // A quarter turn anticlockwise takes the bar's offset (50, 0) to (0, 50), so its centre shows
    // at (100, 50).
    panel->localRotation(Quaternion::Euler({0, 0, 90}));
    MakeImage("Bar", panel->gameObject(), {200, 20}, {50, 0});
    // Turned a quarter about the panel's centre, the bar stands upright, 50 pixels above it.
    EXPECT_EQ(HitNames(ui_test::Screen({100, 140})), (std::vector<std::string>{"Bar"}));
    EXPECT_EQ(HitNames(ui_test::Screen({100, -40})), (std::vector<std::string>{"Bar"}));
    EXPECT_TRUE(HitNames(ui_test::Screen({150, 0})).empty()) << "where it stood before the turn";
    EXPECT_TRUE(HitNames(ui_test::Screen({100, 160})).empty()) << "past its upper end";
}

TEST_F(RaycastTest, EachChangeAmongManyStillGraphicsIsSeenByTheNextRaycast) {
    // 200 still images in two panels around the moving one, changed step by step, each step's
    // raycast made right after its change: moves take the quick way, the rest rebuild the list.
    Canvas* canvas = MakeCanvas();
    // Its order of 5 puts it above the main canvas, so Far comes first wherever it overlaps the
    // target.
    Canvas* other = MakeCanvas("Other", 5);
    RectTransform* left = ui_test::MakeRect("Left", canvas->gameObject(), {300, 1000}, {-200, 0});
    RectTransform* right = ui_test::MakeRect("Right", canvas->gameObject(), {300, 1000}, {200, 0});
    for (int i = 0; i < 100; ++i) {
        // Five columns 60 apart and twenty rows 50 apart: i = 7 stands at (0, -425). The top row
        // ends at 485, well below the target and its cover at 600.
        const Vector2 at{static_cast<float>(i % 5) * 60 - 120, static_cast<float>(i / 5) * 50 - 475};
        MakeImage("L" + std::to_string(i), left->gameObject(), {20, 20}, at);
        MakeImage("R" + std::to_string(i), right->gameObject(), {20, 20}, at);
    }
    Image* target = MakeImage("Target", left->gameObject(), {40, 40}, {0, 600});
    MakeImage("Cover", right->gameObject(), {40, 40}, {0, 600});
    Image* far = MakeImage("Far", other->gameObject(), {40, 40}, {0, -600});
    using Names = std::vector<std::string>;
    // The name hides the Step() that other tests call to run a frame, and this test runs none
    // between its raycasts.
    struct Step {
        const char* name;
        std::function<void()> change;
        Vector2 at;  // from the screen's centre
        Names hits;
    };
    // The steps build on one another: each starts from the tree as the one before left it. A step
    // put in, taken out or moved changes what the later ones should hit.
    const Step steps[] = {
        {"as made", [] {}, {-200, 600}, {"Target"}},
        {"moved away", [&] { target->rectTransform()->anchoredPosition({0, 800}); }, {-200, 600}, {}},
        {"moved back", [&] { target->rectTransform()->anchoredPosition({0, 600}); }, {-200, 600}, {"Target"}},
        {"moved away and back between two raycasts",
         [&] {
             // Two moves that cancel out leave the target where the last raycast found it, and it
             // must be neither lost nor listed twice.
             target->rectTransform()->anchoredPosition({0, 800});
             target->rectTransform()->anchoredPosition({0, 600});
         },
         {-200, 600},
         {"Target"}},
        {"its panel moved with the hundred others", [&] { left->anchoredPosition({-200, 40}); }, {-200, 640},
         {"Target"}},
        {"where it stood before its panel moved", [] {}, {-200, 600}, {}},
        {"resized onto the point", [&] { target->rectTransform()->sizeDelta({40, 200}); }, {-200, 600},
         {"Target"}},
        {"a graphic of another canvas moved", [&] { far->rectTransform()->anchoredPosition({-200, 600}); },
         {-200, 600}, {"Far", "Target"}},
        {"hidden", [&] { target->gameObject()->SetActive(false); }, {-200, 600}, {"Far"}},
        {"shown and moved in one frame",
         [&] {
             target->gameObject()->SetActive(true);
             // With its panel 40 up, the target is centred at 560. The point lies there too, below
             // Far, which starts at 580.
             target->rectTransform()->anchoredPosition({0, 520});
         },
         {-200, 560},
         {"Target"}},
        {"moved under the other panel, beneath its cover",
         [&] {
             target->gameObject()->SetParent(right->gameObject(), false);
             // New children go last, which would put the target above the cover, so it is sent to
             // the front of the list, the bottom of the drawing order.
             target->rectTransform()->SetAsFirstSibling();
             target->rectTransform()->anchoredPosition({0, 560});
         },
         {200, 600},
         {"Cover", "Target"}},
        {"raised above its cover", [&] { target->rectTransform()->SetAsLastSibling(); }, {200, 600},
         {"Target", "Cover"}},
        {"moved off its cover", [&] { target->rectTransform()->anchoredPosition({0, 400}); }, {200, 600},
         {"Cover"}},
        {"destroyed", [&] { Object::Destroy(target->gameObject()); }, {200, 400}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(HitNames(ui_test::Screen(step.at)), step.hits);
    }
}
