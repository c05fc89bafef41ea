/*
 * Checks the water-sorting game at three levels. The first fixture builds bottles in code and
 * tests the pouring rules, the timing, the taps and the values handed to the shader. A separate
 * test runs the shader's pixel program on single points without a scene, and the last fixture
 * loads the real scene and looks at the colours in a rendered picture. A pour has a fixed course
 * that many waits are built on: 0.5 s of flight, then the source's count drops after 0.8 s and the
 * pour ends after 1 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/material.h"
#include "framework/core/events/event_system.h"
#include "game/levels/smallgames/bottle_water_shader.h"
#include "game/levels/smallgames/water_bottle.h"
#include "game/levels/smallgames/water_sort_mgr.h"
#include "game/levels/smallgames/world_scene_parts.h"
#include "game/shell/ids/event_id.h"
#include "level_road_fixture.h"

using namespace Halvane::Game;
using testing_support::LevelRoadTest;

namespace {

// Bottles are children of one manager object, and the manager's win shows up as an event that the
// fixture counts.
class WaterSortTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        mgrObject = engine::GameObject::Create("WaterSort");
        mgr = mgrObject->AddComponent<WaterSortMgr>();
        Velorn::EventSystem::S()->Register(
            EventID::OnPassSmallGame, Velorn::OnEvent([this](int, const engine::ObjectArray&) { ++wins; }));
    }
    // A bottle of the given colour ids, bottom first, under the manager.
    WaterBottle* Bottle(float x, std::vector<int> colours) {
        engine::GameObject* go = WorldParts::Object("Bottle", mgrObject, {x, 0});
        go->AddComponent<engine::BoxCollider2D>()->size({0.9f, 2.4f});
        auto* b = go->AddComponent<WaterBottle>();
        b->m_WaterBottle =
            WorldParts::Sprite(WorldParts::Object("Glass", go, {0, 0}), {0.9f, 2.4f}, {1, 1, 1});
        // A colour id is an index into this list: 0 is red, 1 is blue and 2 is green.
        b->ColorList = {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
        b->RotateAngleList = {{80, 90}, {70, 80}, {60, 70}, {45, 60}};
        // The count has to be taken before the padding below. The padding value 0 is also the id
        // of red, so only CurrentCount tells filled boxes from free ones: {1, 0} gives a count of
        // 2 and the ids 1, 0, 0, 0.
        b->CurrentCount = static_cast<int>(colours.size());
        colours.resize(4, 0);
        b->m_BottleWaterColor = colours;
        return b;
    }
    engine::GameObject* mgrObject = nullptr;
    WaterSortMgr* mgr = nullptr;
    int wins = 0;
};

TEST_F(WaterSortTest, AWholeTopRunMustFitAndMatchTheTargetsTopColour) {
    struct Case {
        const char* what;
        std::vector<int> source, target;
        bool fits;
    };
    // A run is the block of equal ids at the top, and it moves as a whole or not at all. In the
    // third row the run is two boxes of id 0. The target holds two of four boxes, so two are free,
    // and its top id is 0 as well: the pour fits.
    const Case cases[] = {
        {"two reds into three boxes", {1, 0, 0}, {2, 2, 1}, false},
        {"two reds into an empty bottle", {1, 0, 0}, {}, true},
        {"two reds onto red with room", {1, 0, 0}, {2, 0}, true},
        {"red onto blue", {1, 0}, {2, 1}, false},
        {"from an empty bottle", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterBottle* source = Bottle(-1, c.source);
        WaterBottle* target = Bottle(1, c.target);
        // The question is put to the target, with the source as the argument, and no frame has to
        // run for the answer.
        EXPECT_EQ(target->IsCanAddWater(*source), c.fits);
    }
}

TEST_F(WaterSortTest, APourDropsTheCountAfter0Point8SecondsAndTurnsBackAfterOneSecond) {
    WaterBottle* source = Bottle(-1, {1, 0});
    WaterBottle* target = Bottle(1, {});
    Step();
    int called = 0;
    source->ReduceWater(target, [&] { ++called; });
    // Both bottles are locked as soon as the pour is ordered, before the flight, so that neither
    // can be tapped into a second move.
    EXPECT_FALSE(source->isCanControl);
    EXPECT_FALSE(target->isCanControl);
    StepSeconds(0.5f + 0.02f);  // flown over the target: the pour begins
    EXPECT_EQ(target->CurrentCount, 1) << "the target counts the water at once";
    // This makes 0.77 s of pouring, just short of the 0.8 s at which the source's count drops. The
    // next step reaches 0.87 s and the one after it 1.02 s, just past the end.
    StepSeconds(0.75f);
    EXPECT_EQ(source->CurrentCount, 2) << "not before 0.8 s";
    StepSeconds(0.1f);
    EXPECT_EQ(source->CurrentCount, 1);
    EXPECT_EQ(called, 0) << "not before 1 s";
    EXPECT_FALSE(source->isCanControl);
    StepSeconds(0.15f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(source->isCanControl);
    EXPECT_TRUE(target->isCanControl) << "its wave ended after 0.7 s";
    // The source's second box is gone and its level is set to the value for a box that is not
    // drawn. The target's first box now stands at its full level in the source's top colour, id 0.
    EXPECT_FLOAT_EQ(source->m_Mat->GetFloat("_BoxHeight2"), WaterBottle::kNotDrawn);
    EXPECT_FLOAT_EQ(target->m_Mat->GetFloat("_BoxHeight1"), target->FullLevel(1));
    EXPECT_EQ(target->m_Mat->GetColor("_Box1Color"), (engine::Color{1, 0, 0}));
}

TEST_F(WaterSortTest, ABottleOfOneBoxPouredOutEndsAtItsFloor) {
    WaterBottle* source = Bottle(-1, {2});
    WaterBottle* target = Bottle(1, {});
    Step();
    source->ReduceWater(target, {});
    StepSeconds(0.5f + 0.5f);
    // The lowest box has no box below it to sink to, so its level falls to the bottle's starting
    // height. Half of the pour's one second has passed, so the level is midway between the two.
    EXPECT_NEAR(source->m_Mat->GetFloat("_BoxHeight1"),
                (source->FullLevel(1) + source->m_WaterStartingHeight) / 2, 0.05f)
        << "halfway down to the floor";
    StepSeconds(0.6f);
    EXPECT_EQ(source->CurrentCount, 0);
    EXPECT_TRUE(source->IsEmpty());
}

TEST_F(WaterSortTest, TheTiltReachesTheShaderAsRadiansFrom360) {
    WaterBottle* b = Bottle(0, {1});
    for (float z : {0.0f, 30.0f, 300.0f}) {
        SCOPED_TRACE(z);
        b->transform()->localEulerAngles({0, 0, z});
        // The bottle passes its tilt to the material during a frame, so the new angle has to be
        // followed by one.
        Step();
        // The angle is counted down from 360 degrees: 30 gives 330 degrees or about 5.76 radians,
        // and upright gives a full turn of about 6.28, not 0.
        EXPECT_NEAR(b->m_Mat->GetFloat("_RotRad"), (360 - z) * 0.017453292f, 1e-4f);
    }
    engine::Vector4 centre = b->m_Mat->GetVector("_CenterPos");
    EXPECT_EQ(centre.w, 1);
}

TEST_F(WaterSortTest, TheLastPourWinsWhenEveryBottleIsEmptyOrFullOfOneColour) {
    // Three pours solve this. The top pair of a goes to c, the top pair of b fills a with id 1,
    // and the last pair of b joins the pair in c.
    WaterBottle* a = Bottle(-2, {1, 1, 2, 2});
    WaterBottle* b = Bottle(0, {2, 2, 1, 1});
    WaterBottle* c = Bottle(2, {});
    Step();
    // The wait lets the bottle finish its lift before the next tap.
    auto tap = [this](WaterBottle* bottle) {
        mgr->OnBottleTapped(bottle);
        StepSeconds(0.25f);
    };
    tap(a);
    tap(c);
    // Flight and pour take 1.5 s together. Waiting 2 s gives both bottles back before they are
    // tapped again.
    StepSeconds(2);
    tap(b);
    tap(a);
    StepSeconds(2);
    EXPECT_TRUE(a->isDoen) << "capped when filled with one colour";
    EXPECT_EQ(wins, 0) << "b and c still hold two boxes each";
    tap(b);
    tap(c);
    // With the 0.25 s inside the last tap this is 1.55 s after the pour was ordered, so the win
    // comes with the end of the pour and not with a later check.
    StepSeconds(1.3f);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(b->IsEmpty());
}

TEST_F(WaterSortTest, TapsLiftLowerShakeAndWaitForBusyBottles) {
    WaterBottle* solved = Bottle(-2, {1, 1, 1, 1});
    WaterBottle* lifted = Bottle(0, {2, 1});
    WaterBottle* mixed = Bottle(2, {1, 2, 1});
    Step();
    // The bottle was built full and not filled by a pour, so the flag is set by hand.
    solved->isDoen = true;
    mgr->OnBottleTapped(lifted);
    EXPECT_EQ(mgr->m_CurrentClickBottle.get(), lifted);
    StepSeconds(0.3f);
    // A selected bottle rises by one unit from its resting height of 0.
    EXPECT_NEAR(lifted->transform()->position().y, 1, 1e-3f);
    mgr->OnBottleTapped(solved);
    EXPECT_EQ(mgr->m_CurrentClickBottle.get(), lifted) << "a solved bottle shakes and the other stays up";
    mgr->OnBottleTapped(lifted);
    EXPECT_EQ(mgr->m_CurrentClickBottle.get(), nullptr);
    StepSeconds(0.3f);
    EXPECT_NEAR(lifted->transform()->position().y, 0, 1e-3f) << "lowered";

    mgr->OnBottleTapped(lifted);
    mgr->OnBottleTapped(mixed);  // red onto red with room: pours
    EXPECT_FALSE(mixed->isCanControl) << "busy until its wave ends";
    // The target's wave lasts 0.7 s from the start of the pour. After the 0.5 s flight this is 0.6
    // s into it, and the next step brings it to 0.75 s.
    StepSeconds(0.5f + 0.6f);
    EXPECT_FALSE(mixed->isCanControl);
    StepSeconds(0.15f);
    EXPECT_TRUE(mixed->isCanControl);
}

TEST_F(WaterSortTest, RefusedWaterAndAnEmptySourceLeaveEveryBottleAbleToMove) {
    WaterBottle* full = Bottle(-1, {1, 1, 1, 1});
    WaterBottle* empty = Bottle(1, {});
    Step();
    // The bottle already holds four boxes, so nothing can be added. It must not stay locked after
    // the refusal, or it could not be used again.
    EXPECT_FALSE(full->AddWater(1, 0));
    EXPECT_TRUE(full->isCanControl) << "a refused pour gives control back";
    // There is no water to move, so no pour starts and neither bottle is locked.
    empty->ReduceWater(full, {});
    EXPECT_TRUE(empty->isCanControl);
    EXPECT_TRUE(full->isCanControl);
}

TEST(BottleWaterShaderTest, EachBoxShowsInItsColourFromTheBoxBelowUpToItsOwnLevel) {
    // The level at the centre is 3.8, and a level step is half a world unit along the axis.
    const auto shader = BottleWaterShader::Make("Water", {3.8f, 0.5f, 4});
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1}, none = engine::Color::clear();
    struct Case {
        const char* what;
        std::vector<float> levels;
        engine::Vector2 at;  // from the bottle's centre
        engine::Color shows;
        // Rows that leave these two out describe an upright bottle with still water.
        float tiltDegrees = 0, wave = 0;
    };
    // On the upright axis the level is 3.8 + 2y. At y = -0.7 it is 2.4, under the first box's 2.6,
    // so red shows; at -0.5 it is 2.8, which belongs to the second box; at 0.1 it is 4.0, above
    // the top box's 3.8. Tilted by 60 degrees, a level of 5.0 drops from 0.6 above the centre to
    // half of that, 0.3, so 0.25 is in the water and 0.35 is not.
    const Case cases[] = {
        {"the bottom box", {2.6f, 3.8f, -1, -1}, {0, -0.7f}, red},
        {"the box above it", {2.6f, 3.8f, -1, -1}, {0, -0.5f}, blue},
        {"above the top box", {2.6f, 3.8f, -1, -1}, {0, 0.1f}, none},
        {"a box at -1 is left out, the box above reaches down", {2.6f, -1, 5.0f, -1}, {0, -0.5f}, green},
        {"the wave lifts the named box's surface", {2.6f, 3.8f, -1, -1}, {1.0f / 12, 0.03f}, blue, 0, 0.1f},
        {"tilted by 60 degrees the surface stays level, half as high",
         {2.6f, 5.0f, -1, -1},
         {0, 0.25f},
         blue,
         60},
        {"and not higher", {2.6f, 5.0f, -1, -1}, {0, 0.35f}, none, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Material water(shader);
        // The centre is away from the origin, so a program that used world positions directly
        // would give wrong colours.
        water.SetVector("_CenterPos", {2, 1, 0, 1});
        water.SetFloat("_RotRad", (360 - c.tiltDegrees) * WaterBottle::kDegreesToRadians);
        // The wave belongs to box 2, the blue one. In its row the point lies at level 3.86, above
        // the still surface at 3.8, and shows blue only because the wave raises it.
        water.SetInt("_WaveColorIndex", 2);
        water.SetFloat("_WaveHeight", c.wave);
        const engine::Color colours[] = {red, blue, green, red};
        // Boxes are numbered from 1 in the property names, while the levels and colours are
        // indexed from 0.
        for (int box = 1; box <= 4; ++box) {
            water.SetFloat("_BoxHeight" + std::to_string(box), c.levels[static_cast<size_t>(box - 1)]);
            water.SetColor("_Box" + std::to_string(box) + "Color", colours[box - 1]);
        }
        const engine::PixelPlace at{{}, {2 + c.at.x, 1 + c.at.y, 0}};
        EXPECT_EQ(shader->pixelProgram(water, at, {1, 1, 1, 1}), c.shows);
    }
}

// The real scene through the small-game panel, as its picture shows it.
class WaterSortPictureTest : public LevelRoadTest {
  protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        // The hand hint done long ago: nothing covers the bottles.
        engine::PlayerPrefs::SetInt("GuideAnimatioLevelWaterSort_1", 0);
        SetLevel(3);
        OpenTop(UIID::SmallGamePanel);
        StepSeconds(0.6f);
    }
    // The result is null when no bottle has the name, so the tests assert on it before using it.
    static WaterBottle* Named(const std::string& name) {
        for (WaterBottle* b : engine::GameObject::FindObjectsOfType<WaterBottle>()) {
            if (b->name() == name) return b;
        }
        return nullptr;
    }
    // The bottle's glass: its middle, and its height.
    static engine::Vector3 Glass(WaterBottle* b) { return b->m_WaterBottle->transform()->position(); }
    static float GlassHeight(WaterBottle* b) { return b->m_WaterBottle->bounds().size.y; }
    static engine::Color32 PixelAt(const engine::RgbaImage& picture, engine::Vector3 world) {
        const engine::Vector2 s = WorldParts::ScreenPoint({world.x, world.y});
        // Screen y grows upwards and picture rows grow downwards, so y is flipped: 1000 becomes
        // row 334.
        return picture.At(static_cast<int>(s.x), static_cast<int>(1334 - s.y));
    }
    // The touch goes to the middle of the glass through the real input, unlike the first fixture's
    // direct calls to the manager.
    static void Tap(WaterBottle* b) {
        const engine::Vector3 at = Glass(b);
        const engine::Vector2 s = WorldParts::ScreenPoint({at.x, at.y});
        engine::Input::SimulateTouchDown(0, s);
        Step();
        engine::Input::SimulateTouchUp(0, s);
        Step();
    }
    // The wide margins leave room for the glass tinting the water. A colour cannot pass both this
    // check and the next one.
    static bool Reddish(engine::Color32 c) { return c.r > 170 && c.b < 120; }
    static bool Bluish(engine::Color32 c) { return c.b > 170 && c.r < 120; }
};

TEST_F(WaterSortPictureTest, EachLayerShowsInItsColourUpToItsLevel) {
    WaterBottle* layered = Named("Bottle1");  // red, red, blue, blue from the bottom
    WaterBottle* empty = Named("Bottle3");
    ASSERT_TRUE(layered && empty);
    const engine::RgbaImage picture = engine::CanvasRenderer::Render();
    const engine::Vector3 glass = Glass(layered);
    const float h = GlassHeight(layered);
    // Offsets are fractions of the glass height from its middle. The four samples fall one into
    // each box, and those at -0.1 and 0.1 lie on either side of the border between red and blue.
    EXPECT_TRUE(Reddish(PixelAt(picture, glass + engine::Vector3{0, -0.35f * h, 0})));
    EXPECT_TRUE(Reddish(PixelAt(picture, glass + engine::Vector3{0, -0.1f * h, 0})));
    EXPECT_TRUE(Bluish(PixelAt(picture, glass + engine::Vector3{0, 0.1f * h, 0})));
    EXPECT_TRUE(Bluish(PixelAt(picture, glass + engine::Vector3{0, 0.35f * h, 0})));
    for (float f : {-0.35f, 0.0f, 0.35f}) {
        const engine::Color32 c = PixelAt(picture, Glass(empty) + engine::Vector3{0, f * h, 0});
        EXPECT_FALSE(Reddish(c) || Bluish(c)) << "an empty bottle shows only its glass";
    }
}

TEST_F(WaterSortPictureTest, APoursStreamFallsFromThePouringMouthIntoTheOtherBottleDownToItsFloor) {
    WaterBottle* source = Named("Bottle1");
    WaterBottle* target = Named("Bottle3");
    ASSERT_TRUE(source && target);
    Tap(source);
    StepSeconds(0.3f);
    Tap(target);
    // This is 0.2 s into a pour of 1 s, so the stream is running when the picture is taken.
    StepSeconds(0.5f + 0.2f);  // flown over, pouring its blue top
    const engine::RgbaImage picture = engine::CanvasRenderer::Render();
    const engine::Vector3 glass = Glass(target);
    const float h = GlassHeight(target);
    // The source's own transform marks the mouth it pours from, while the floor is half a glass
    // height below the middle of the target's glass.
    const float floor = glass.y - h / 2, mouth = source->transform()->position().y;
    ASSERT_GT(mouth, glass.y + h / 2) << "the pouring bottle's mouth is over the glass";
    // The samples lie just above the floor, halfway up and just below the mouth, so a gap at
    // either end of the stream would be noticed.
    for (float f : {0.05f, 0.5f, 0.95f}) {
        SCOPED_TRACE(f);
        EXPECT_TRUE(Bluish(PixelAt(picture, {glass.x, floor + (mouth - floor) * f, 0})));
    }
    EXPECT_FALSE(Bluish(PixelAt(picture, {glass.x, floor - 0.15f, 0}))) << "nothing below the floor";
    EXPECT_FALSE(Bluish(PixelAt(picture, {glass.x - 0.5f, (floor + mouth) / 2, 0})))
        << "nor beside the glass";
}

}  // namespace
