/*
 * Builds a small line-linking level out of five boxes and drives it with simulated mouse input or
 * direct calls. SetUp wires the partners both ways and counts wins through the pass event. Each
 * press, move and release is followed by a frame, so the manager can react to it before the next
 * one. The tests then read the selection held by the manager and the state, frames and lines of
 * the boxes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/link_line_manager.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

// Two boxes on the left (A, B) partnered with two on the right (A', B') in the same rows, and a
// free box C on the right with no partner.
class LinkLineTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        WorldParts::MainCamera();
        engine::GameObject* level = engine::GameObject::Create("Level");
        mgr = level->AddComponent<LinkLine_Manager>();
        engine::GameObject* left = WorldParts::Object("Start", level, {0, 0});
        engine::GameObject* right = WorldParts::Object("End", level, {0, 0});
        // LeftContent tells the manager which column has to be finished; the right column holds a
        // box that can't be linked.
        mgr->LeftContent = left;
        a = Box(left, -2, 1, true);
        b = Box(left, -2, -1, true);
        a2 = Box(right, 2, 1, false);
        b2 = Box(right, 2, -1, false);
        c = Box(right, 2, -3, false);
        a->WifeBox = a2;
        b->WifeBox = b2;
        a2->WifeBox = a;
        b2->WifeBox = b;
        // Wins are counted and not just flagged, so a win sent twice would show.
        Velorn::EventSystem::S()->Register(
            EventID::OnPassSmallGame, Velorn::OnEvent([this](int, const engine::ObjectArray&) { ++wins; }));
        Step();
    }
    // x and y are the place within the column. The collider is one unit wide and high, so
    // neighbouring boxes two units apart do not overlap.
    LinkLine_Box* Box(engine::GameObject* column, float x, float y, bool starts) {
        engine::GameObject* go = WorldParts::Object("Box", column, {x, y});
        go->AddComponent<engine::BoxCollider2D>()->size({1, 1});
        auto* box = go->AddComponent<LinkLine_Box>();
        box->isCanGeneratingLine = starts;
        box->m_WinFrame = WorldParts::Object("WinFrame", go, {0, 0});
        box->m_WrongFrame = WorldParts::Object("WrongFrame", go, {0, 0});
        box->m_LineRenderer = WorldParts::Object("Line", go, {0, 0})->AddComponent<engine::LineRenderer>();
        // The order matters: index 0 is the resting line, 1 a right link and 2 a wrong one.
        box->materials = {std::make_shared<engine::Material>("normal"),
                          std::make_shared<engine::Material>("right"),
                          std::make_shared<engine::Material>("wrong")};
        return box;
    }
    // Turns the box's world position into the screen point that the simulated mouse needs.
    static engine::Vector2 Screen(LinkLine_Box* box) {
        engine::Vector3 p = box->transform()->position();
        return WorldParts::ScreenPoint({p.x, p.y});
    }
    // Presses on `from`, holds while moving to `to`, lets go there.
    void Drag(LinkLine_Box* from, LinkLine_Box* to) {
        engine::Input::SimulateMouseDown(0, Screen(from));
        Step();
        engine::Input::SimulateMouseMove(Screen(to));
        Step();
        engine::Input::SimulateMouseUp(0, Screen(to));
        Step();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& frame) { return frame->activeSelf(); }

    LinkLine_Manager* mgr = nullptr;
    LinkLine_Box *a = nullptr, *b = nullptr, *a2 = nullptr, *b2 = nullptr, *c = nullptr;
    int wins = 0;
};

TEST_F(LinkLineTest, CheckIsRightLinkRefusesWithoutTryingAndLinksRightOrWrongOtherwise) {
    EXPECT_FALSE(a->CheckIsRightLink(nullptr));
    EXPECT_FALSE(a->CheckIsRightLink(a));
    EXPECT_FALSE(c->CheckIsRightLink(a)) << "a box without a partner never links";
    EXPECT_FALSE(a->isDone || a2->isDone || Shown(a->m_WrongFrame));

    // True means that a link was tried, not that it was right: this one is wrong and still returns
    // true.
    EXPECT_TRUE(a->CheckIsRightLink(b2));
    EXPECT_TRUE(Shown(a->m_WrongFrame) && Shown(b2->m_WrongFrame));
    EXPECT_EQ(a->m_LineRenderer->material, a->materials[2]);
    EXPECT_FALSE(a->isCanControl || b2->isCanControl);
    EXPECT_EQ(a->m_LineRenderer->GetPosition(1).x, b2->transform()->position().x) << "snapped to the target";

    // b2 is still locked from the wrong try, yet the direct call links it: isCanControl does not
    // stop CheckIsRightLink.
    EXPECT_TRUE(b->CheckIsRightLink(b2));
    EXPECT_TRUE(b->isDone && b2->isDone && Shown(b->m_WinFrame));
    EXPECT_EQ(b->m_LineRenderer->material, b->materials[1]);
    EXPECT_FALSE(b->CheckIsRightLink(b2)) << "already linked";
}

TEST_F(LinkLineTest, AWrongLinkCoolsBothBoxesDownForOneSecondThenResetsTheLine) {
    Drag(a, b2);
    EXPECT_FALSE(a->isCanControl);
    EXPECT_EQ(mgr->m_CurlinkLine_Box.get(), nullptr);
    // 0.9 + 0.15 = 1.05 s, so the two looks stand on either side of the one-second lock.
    StepSeconds(0.9f);
    EXPECT_FALSE(b2->isCanControl) << "not before 1 s";
    StepSeconds(0.15f);
    for (LinkLine_Box* box : {a, b2}) {
        EXPECT_TRUE(box->isCanControl);
        EXPECT_FALSE(Shown(box->m_WrongFrame));
        EXPECT_EQ(box->m_LineRenderer->material, box->materials[0]);
        // A reset line ends at its own box, one unit further along z.
        const engine::Vector3 rest = box->transform()->position() + engine::Vector3{0, 0, 1};
        EXPECT_EQ(box->m_LineRenderer->GetPosition(1), rest);
    }
}

TEST_F(LinkLineTest, OnlyALeftBoxStartsALineAndAPressOnNothingDropsTheSelection) {
    engine::Input::SimulateMouseDown(0, Screen(a2));
    Step();
    EXPECT_EQ(mgr->m_CurlinkLine_Box.get(), nullptr) << "the right column cannot start a line";
    engine::Input::SimulateMouseUp(0, Screen(a2));
    Step();
    engine::Input::SimulateMouseDown(0, Screen(a));
    Step();
    engine::Input::SimulateMouseUp(0, Screen(a));
    Step();
    EXPECT_EQ(mgr->m_CurlinkLine_Box.get(), a) << "it stays selected after the touch ends";
    EXPECT_TRUE(Shown(a->m_WinFrame));
    // The point is away from the five boxes, so the press hits nothing.
    engine::Input::SimulateMouseDown(0, {375, 100});
    Step();
    EXPECT_EQ(mgr->m_CurlinkLine_Box.get(), nullptr);
    EXPECT_FALSE(Shown(a->m_WinFrame));
}

TEST_F(LinkLineTest, APressOnThePartnerOfTheSelectedBoxLinksAtOnceAndTheLastLeftLinkWins) {
    engine::Input::SimulateMouseDown(0, Screen(a));
    Step();
    engine::Input::SimulateMouseUp(0, Screen(a));
    Step();
    engine::Input::SimulateMouseDown(0, Screen(a2));
    Step();
    // The link is made by the press; the button is still down here.
    EXPECT_TRUE(a->isDone && a2->isDone);
    engine::Input::SimulateMouseUp(0, Screen(a2));
    Step();
    // One of the two left boxes is linked, so the level is not won yet.
    EXPECT_EQ(wins, 0);
    Drag(b, b2);
    EXPECT_EQ(wins, 1) << "the free box on the right plays no part";
}

}  // namespace
