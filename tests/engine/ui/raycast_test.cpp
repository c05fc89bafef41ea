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
    Canvas* nested = MakeCanvas("Nested", 20, a->gameObject());
    MakeImage("n1", nested->gameObject(), {200, 200});
    // A nested canvas without its own sorting draws in its parent's order, where it stands.
    Canvas* inline_ = MakeCanvas("Inline", 0, a->gameObject());
    inline_->overrideSorting = false;
    MakeImage("m1", inline_->gameObject(), {200, 200});
    MakeImage("a2", a->gameObject(), {200, 200});
    Canvas* b = MakeCanvas("B", 10);
    MakeImage("b1", b->gameObject(), {200, 200});
    Canvas* c = MakeCanvas("C", 0);
    MakeImage("c1", c->gameObject(), {200, 200});

    EXPECT_EQ(HitNames(ui_test::Screen({0, 0})),
              (std::vector<std::string>{"n1", "b1", "c1", "a2", "m1", "a1"}))
        << "of two root canvases at one order the later is on top";
}

TEST_F(RaycastTest, ChildrenAreAboveTheirParentAndLaterSiblingsAboveEarlierOnes) {
    Canvas* canvas = MakeCanvas();
    Image* back = MakeImage("Back", canvas->gameObject(), {300, 300});
    MakeImage("Front", back->gameObject(), {100, 100});
    MakeImage("Sibling", canvas->gameObject(), {50, 50});
    EXPECT_EQ(HitNames(ui_test::Screen({0, 0})), (std::vector<std::string>{"Sibling", "Front", "Back"}));
    back->gameObject()->SetAsLastSibling();
    EXPECT_EQ(HitNames(ui_test::Screen({0, 0})), (std::vector<std::string>{"Front", "Back", "Sibling"}));
    EXPECT_EQ(HitNames(ui_test::Screen({120, 0})), (std::vector<std::string>{"Back"}))
        << "outside the others";
}

TEST_F(RaycastTest, WhatKeepsAGraphicFromBeingHit) {
    struct Case {
        const char* name;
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
             p->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         },
         false},
        {"a group ignoring a blocking parent group",
         [](Canvas*, Image* p, Image* t) {
             p->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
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
             t->rectTransform()->anchoredPosition({140, 0});
         },
         false},
        {"on another layer", [](Canvas*, Image*, Image* t) { t->gameObject()->layer = 10; }, true},
        {"parked far off screen",
         [](Canvas*, Image* p, Image*) {
             p->rectTransform()->localPosition({5000, 6000, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        Image* parent = MakeImage("Parent", canvas->gameObject(), {200, 200});
        parent->raycastTarget = false;
        Image* target = MakeImage("Target", parent->gameObject(), {100, 100});
        c.setup(canvas, parent, target);
        Vector2 at = ui_test::Screen({target->rectTransform()->anchoredPosition().x, 0});
        auto names = HitNames(at);
        EXPECT_EQ(std::find(names.begin(), names.end(), "Target") != names.end(), c.hit);
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(RaycastTest, ACanvasSeenThroughACameraIsHitWhereItShows) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<UICamera>();
    cam->orthographicSize = 6.67f;
    camGo->transform()->position({100, 50, -10});
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    MakeImage("Button", canvas->gameObject(), {100, 100}, {200, -300});
    Step();
    EXPECT_EQ(HitNames(ui_test::Screen({200, -300})), (std::vector<std::string>{"Button"}));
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
    a->GetComponent<GraphicRaycaster>()->Raycast(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "a1");
}
