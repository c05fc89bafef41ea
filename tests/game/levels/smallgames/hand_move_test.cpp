// The small games' pointing hand on a small test scene: its path and timing, what ends a hint, and
// that a completed hint stays away on the next run of the game.
#include <gtest/gtest.h>

#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/hand_move.h"
#include "game/shell/ids/event_id.h"
#include "support/world_fixture.h"

using Halvane::Game::EventID;
using Halvane::Game::HandMove;

namespace {

// Each test builds its own hint with MakeHint and drives it frame by frame, reading back the
// hand's position, its active flag and the stored record.
class HandMoveTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The expected segment time of 0.1 s for 300 units holds for this resolution, since a
        // segment's time follows its share of the screen.
        engine::Screen::SetResolution(1080, 1920);
    }
    // A scene with a hand over a path of these points, started at the next frame.
    static HandMove* MakeHint(const std::string& name, const std::vector<engine::Vector3>& points) {
        engine::GameObject* scene = engine::GameObject::Create("SmallGame");
        engine::GameObject* path = engine::GameObject::Create("MovePos");
        path->transform()->SetParent(scene->transform());
        // The points become children in the order given, and that order is the order of the path.
        // An empty list leaves a path object without children, which the last test relies on.
        for (size_t i = 0; i < points.size(); ++i) {
            engine::GameObject* point = engine::GameObject::Create("P" + std::to_string(i));
            point->transform()->SetParent(path->transform());
            point->transform()->position(points[i]);
        }
        engine::GameObject* hand = engine::GameObject::Create("Hand");
        hand->transform()->SetParent(scene->transform());
        // The component is filled in after it is added. Because it starts only at the next frame,
        // a test can still set flags such as isFlash or isNextWithDone on the returned hint before
        // its first Step.
        auto* hint = hand->AddComponent<HandMove>();
        hint->movePos = path->transform();
        hint->GuideName = name;
        return hint;
    }
    // Press and release get a frame each, so that the hint can see both states of the finger.
    static void Touch() {
        engine::Input::SimulateTouchDown(0, {10, 10});
        Step();
        engine::Input::SimulateTouchUp(0, {10, 10});
        Step();
    }
    // The event carries a hint's name as its first parameter, and a waiting hint reacts only when
    // it equals its own GuideName.
    static void SendDone(const std::string& name) {
        Velorn::EventSystem::S()->Send(EventID::NextHandGuide, {name});
    }
};

}  // namespace

TEST_F(HandMoveTest, ATouchEndsTheHintAndTheNextRunOfTheGameStartsWithoutIt) {
    HandMove* hint = MakeHint("Cut", {{0, 0, 0}, {300, 0, 0}});
    Step();
    // The record is 1 once the hint has been shown and 0 once it is completed. The default of -1
    // tells both apart from a record that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GuideAnimatioLevelCut", -1), 1);
    EXPECT_TRUE(hint->isLooping());
    Touch();
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GuideAnimatioLevelCut", -1), 0);

    // This is a new scene with a new component. The two hints share only the name, so the stored 0
    // is what keeps the second one from showing.
    HandMove* again = MakeHint("Cut", {{0, 0, 0}, {300, 0, 0}});
    Step();
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_FALSE(again->isLooping());
}

TEST_F(HandMoveTest, AHintThatWaitsForTheGameIgnoresTouchesAndOtherHintsNames) {
    HandMove* hint = MakeHint("Pour", {{0, 0, 0}, {300, 0, 0}});
    // With this flag the same touch that ended the hint in the test above has no effect, and only
    // the event with the right name ends it.
    hint->isNextWithDone = true;
    engine::GameObject* next = engine::GameObject::Create("NextHint");
    engine::GameObject* holder = engine::GameObject::Create("NextHolder");
    next->transform()->SetParent(holder->transform());
    // The next hint's parent is switched off, not the next hint itself, so the check below shows
    // that finishing activates the parent.
    holder->SetActive(false);
    hint->nextHandMove = next;
    Step();
    Touch();
    SendDone("Cut");
    EXPECT_TRUE(hint->isLooping());
    SendDone("Pour");
    EXPECT_FALSE(hint->isLooping());
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_TRUE(holder->activeSelf()) << "the next hint pops in";
    // No frame runs between the event and this check, so the holder is activated and the scale set
    // to 0 while the event is handled. The growth to 1 then takes time, and 1.2 s is enough for
    // it.
    EXPECT_EQ(next->transform()->localScale().x, 0);
    StepSeconds(1.2f);
    EXPECT_NEAR(next->transform()->localScale().x, 1, 1e-3);
}

TEST_F(HandMoveTest, AFlashingHandJumpsAStepAPointAndPausesASecondBetweenPasses) {
    HandMove* hint = MakeHint("Tap", {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}});
    hint->isFlash = true;
    // A frame of zero length starts the hint without using up time, so the times in the table
    // count from the start of the path.
    Step(0);
    EXPECT_FLOAT_EQ(hint->m_TotalMoveTime, 0.4f);
    // Four points at 0.1 s each make a pass of 0.4 s, and the samples lie in the middle of each
    // step. The hand then rests on the last point until 1.4 s: at 1.35 s it is still at 300, at
    // 1.45 s it is back at 0.
    struct Case {
        float at, x;
    } cases[] = {{0.05f, 0}, {0.15f, 100}, {0.25f, 200}, {0.35f, 300}, {1.35f, 300}, {1.45f, 0}};
    float now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // The table holds absolute times, so only the difference to the row before is stepped, in
        // short frames that keep the jumps close to their exact times.
        StepSeconds(c.at - now, 0.01f);
        now = c.at;
        EXPECT_FLOAT_EQ(hint->transform()->position().x, c.x);
    }
}

TEST_F(HandMoveTest, ASegmentTakesItsShareOfTheScreenAtTheHandsSpeed) {
    HandMove* hint = MakeHint("Slide", {{0, 0, 0}, {300, 0, 0}});
    // Without smoothing the hand moves evenly, so half of the 0.1 s puts it halfway, at 150.
    hint->isSmooth = false;
    hint->isLine = true;
    auto* line = hint->gameObject()->AddComponent<engine::LineRenderer>();
    Step(0);
    EXPECT_NEAR(hint->m_TotalMoveTime, 0.1f, 1e-5);
    StepSeconds(0.05f, 0.01f);
    EXPECT_NEAR(hint->transform()->position().x, 150, 1);
    // Another frame without time lets the line catch up while the hand stays where it is. The
    // line's last point is the one compared.
    Step(0);
    EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).x, hint->transform()->position().x, 1e-3)
        << "the line follows the hand";
    // 0.05 s and 0.06 s together pass the end of the 0.1 s segment, and the hand stops exactly on
    // the last point.
    StepSeconds(0.06f, 0.01f);
    EXPECT_FLOAT_EQ(hint->transform()->position().x, 300);
}

TEST_F(HandMoveTest, TheHandTakesItsLookAtStart) {
    struct Case {
        Halvane::Game::HnadImg look;
        bool skeletonOn, spriteOn, spriteGiven;
    } cases[] = {
        {Halvane::Game::HnadImg::Spine, true, false, false},
        {Halvane::Game::HnadImg::Wipe, false, true, true},
    };
    auto picture = std::make_shared<engine::Sprite>("hand", nullptr, engine::Rect{0, 0, 8, 8});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        // Each look gets its own guide name, so the rows keep separate records.
        HandMove* hint =
            MakeHint("Look" + std::to_string(static_cast<int>(c.look)), {{0, 0, 0}, {300, 0, 0}});
        hint->m_HnadImg = c.look;
        engine::GameObject* skeleton = engine::GameObject::Create("Spine");
        skeleton->transform()->SetParent(hint->transform());
        hint->m_SkeletonHand = skeleton->AddComponent<engine::SkeletonGraphic>();
        engine::GameObject* sprite = engine::GameObject::Create("Sprite");
        sprite->transform()->SetParent(hint->transform());
        hint->m_HandImg = sprite->AddComponent<engine::Image>();
        // Both looks are offered the same single picture. Only the Wipe look puts it on the image,
        // while for Spine the image's object is switched off and stays without it.
        hint->m_HandImgs = {picture};
        Step();
        EXPECT_EQ(skeleton->activeSelf(), c.skeletonOn);
        EXPECT_EQ(sprite->activeSelf(), c.spriteOn);
        EXPECT_EQ(hint->m_HandImg->sprite == picture, c.spriteGiven);
        EXPECT_TRUE(hint->isLooping());
    }
}

TEST_F(HandMoveTest, AHintWithoutPathPointsShowsNothingAndLeavesItsRecordAlone) {
    HandMove* hint = MakeHint("Empty", {});
    Step();
    StepSeconds(1.5f);
    EXPECT_FALSE(hint->isLooping());
    // In the first test a hint with points has its record written after one frame. Here the key
    // must not exist at all, because a stored 0 would hide the hint on a later run.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GuideAnimatioLevelEmpty"));
    Touch();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GuideAnimatioLevelEmpty"))
        << "nothing shown, nothing completed";
}
