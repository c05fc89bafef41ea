/*
 * Checks the helper functions for time stamps, the new-day check, text, colours, scene trees, area
 * queries and handlers made by name. Tests that need a world run on a fixture whose clock is
 * virtual, so each time result follows from an instant the test sets first. The area tests place
 * small boxes and compare names, which checks the order of the results as well as their content.
 * The day and install tests work through the stored preferences: they write a text under a key and
 * see how the helper reads it. Pure text and value helpers run without a world.
 */
#include "game/shell/extensions/game_extensions.h"
#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "framework/core/modules/type_registry.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/dormant/extensions/scene_extensions.h"
#include "game/shell/dormant/extensions/string_helper.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

class GameExtensionsTest : public testing_support::WorldTest {
  protected:
    // Sets the instant that the time helpers read. With the default offset local time equals
    // universal time, so only a test that passes an offset can tell the two apart.
    static void Clock(DateTime utc, TimeSpan offset = TimeSpan()) {
        engine::WallClock::UseVirtualClock(utc, offset);
    }
};

// The stamp is rounded to the nearest whole second, and an exact half goes to the even neighbour:
// 1.5 s gives 2 and 2.5 s also gives 2. One tick below 1.5 s gives 1, one tick above 2.5 s gives
// 3.
TEST_F(GameExtensionsTest, TheGameTimeStampCountsLocalSecondsWithHalvesToEven) {
    Clock(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc));
    EXPECT_EQ(GameExtensions::GetTimeStamp(), "1");
    struct Case {
        int64_t ticksPastOne;
        const char* stamp;
    } cases[] = {{TimeSpan::TicksPerSecond / 2, "2"},
                 {TimeSpan::TicksPerSecond / 2 - 1, "1"},
                 {TimeSpan::TicksPerSecond + TimeSpan::TicksPerSecond / 2, "2"},
                 {TimeSpan::TicksPerSecond + TimeSpan::TicksPerSecond / 2 + 1, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        Clock(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc).AddTicks(c.ticksPastOne));
        EXPECT_EQ(GameExtensions::GetTimeStamp(), c.stamp);
    }
    // UTC+8: eight hours more than the universal seconds.
    Clock(DateTime(2026, 6, 15, 10, 0, 0, 0, DateTimeKind::Utc), TimeSpan(8, 0, 0));
    // The first stamp counts local seconds, the second universal ones, so they differ by the
    // offset: 8 * 3600 = 28800. The two are not interchangeable when stamps are compared or
    // stored.
    EXPECT_EQ(std::stoll(GameExtensions::GetTimeStamp()) - std::stoll(SceneExtensions::GetTimeSecondsStamp()),
              28800);
    // The same instant in milliseconds; the seconds stamp is exact here because the clock stands
    // on a whole second.
    EXPECT_EQ(std::stoll(SceneExtensions::GetTimeStamp()),
              std::stoll(SceneExtensions::GetTimeSecondsStamp()) * 1000);
}

TEST_F(GameExtensionsTest, MillisecondsTruncateAndStampsReadBack) {
    // 19000 ticks are 1.9 ms, so the clock stands at 1001.9 ms. Truncation gives 1001 where
    // rounding would give 1002.
    Clock(DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc).AddTicks(19000));
    EXPECT_EQ(GameExtensions::CurrentTimeMillis(), 1001);
    // These stamps are read as milliseconds, unlike the seconds that GetTimeStamp writes: 1500 is
    // 1 s and 500 ms after the epoch.
    EXPECT_EQ(GameExtensions::GetTimeFromTimestamp("1500"), DateTime(1970, 1, 1, 0, 0, 1, 500));
    // The seconds are scaled before they are added: 1500 + 2 * 1000 = 3500.
    EXPECT_EQ(GameExtensions::GetTimeStampAfterSec("1500", 2), "3500");
    // Measured from stamp 0 to the clock at 1.0019 s, which makes one whole second.
    EXPECT_EQ(GameExtensions::GetSecFromTimestamps("0"), 1);
    EXPECT_THROW(GameExtensions::GetTimeFromTimestamp("soon"), engine::FormatException);
}

TEST_F(GameExtensionsTest, TheDayCheckComparesWholeDates) {
    Clock(DateTime(2026, 6, 15, 23, 59, 0, 0, DateTimeKind::Utc));
    // With no day stored yet the answer is true. The call also stores the current day, so asking
    // is not free of effects: the same question a moment later gives false.
    EXPECT_TRUE(GameExtensions::CheckIsNewDay());
    EXPECT_EQ(engine::PlayerPrefs::GetString("lastsignstr--12354371"), "2026-06-15");
    EXPECT_FALSE(GameExtensions::CheckIsNewDay());
    // Two minutes later it is the next calendar day, although not 24 hours have passed.
    Clock(DateTime(2026, 6, 16, 0, 1, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(GameExtensions::CheckIsNewDay());
    // A stored text that cannot be read as a date counts as a new day instead of throwing.
    engine::PlayerPrefs::SetString("lastsignstr--12354371", "not a date");
    EXPECT_TRUE(GameExtensions::CheckIsNewDay());
    // What an earlier version stored in the invariant short form still reads.
    engine::PlayerPrefs::SetString("lastsignstr--12354371", "06/16/2026");
    // The month comes first in this form, so the text is 16 June, the day the clock shows.
    EXPECT_FALSE(GameExtensions::CheckIsNewDay());
}

TEST(StringHelperText, LineBreaksPartsAndRomanNumerals) {
    EXPECT_EQ(StringHelper::TurnLine("a~b"), "a\nb");
    EXPECT_EQ(StringHelper::TurnLine(""), "");
    // Empty parts are dropped, both between two bars and after the last one, so four pieces become
    // two.
    EXPECT_EQ(StringHelper::GetStringArror("a||b|"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(StringHelper::GetStringArror("").empty());
    EXPECT_EQ(StringHelper::GetRomaNum(4), "IV");
    EXPECT_EQ(StringHelper::GetRomaNum(8), "VIII");
    // Outside the numerals it knows, the helper falls back to plain digits; 9 does not become IX,
    // and 0, which has no numeral, stays 0.
    EXPECT_EQ(StringHelper::GetRomaNum(9), "9");
    EXPECT_EQ(StringHelper::GetRomaNum(0), "0");
    EXPECT_EQ(StringHelper::ParseStringToEnum<EventID>("NextHandGuide"), EventID::NextHandGuide);
    // Names match by exact case, and a number in text form is refused even though an enum has
    // numeric values underneath.
    EXPECT_THROW(StringHelper::ParseStringToEnum<EventID>("nexthandguide"), engine::ArgumentException);
    EXPECT_THROW(StringHelper::ParseStringToEnum<EventID>("34"), engine::ArgumentException);
}

TEST(GameExtensionsValues, ColoursPowersAndTriangles) {
    // With false, six digits are read and alpha is full. Each pair is divided by 255: 80 in hex is
    // 128, and 128 / 255 = 0.50196.
    engine::Color c = GameExtensions::HexToColor("FF8000", false);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // With true, a fourth pair supplies alpha.
    EXPECT_NEAR(GameExtensions::HexToColor("00000080", true).a, 0.50196f, 1e-5);
    // Too few digits and a leading hash both throw, so a caller has to strip the hash first.
    EXPECT_THROW(GameExtensions::HexToColor("FF80", false), engine::FormatException);
    EXPECT_THROW(GameExtensions::HexToColor("#FF8000", false), engine::FormatException);
    // The power is rounded to two decimals: 1.5 cubed is 3.375 and becomes 3.38. The rounding also
    // removes the float error of 0.1f, which lets the squared value equal 0.01 exactly.
    EXPECT_EQ(SceneExtensions::GetPowNumber(1.5f, 3), 3.38);
    EXPECT_EQ(SceneExtensions::GetPowNumber(2, 0), 1);
    EXPECT_EQ(SceneExtensions::GetPowNumber(0.1f, 2), 0.01);
    EXPECT_FLOAT_EQ(SceneExtensions::TriangleArea(0, 0, 4, 0, 0, 3), 6);
    // The corners lie at height 5 and the points at height 0, so only x and z can decide. The long
    // side is x + z = 4: (1, 1) sums to 2 and is inside, (3, 3) sums to 6 and is outside.
    engine::Vector3 a(0, 5, 0), b(4, 5, 0), c2(0, 5, 4);
    EXPECT_TRUE(SceneExtensions::IsINTriangle({1, 0, 1}, a, b, c2));
    EXPECT_FALSE(SceneExtensions::IsINTriangle({3, 0, 3}, a, b, c2));
}

TEST_F(GameExtensionsTest, TheTreeIsWalkedBreadthFirstAndLayersFollow) {
    auto* root = engine::GameObject::Create("root");
    auto* c1 = engine::GameObject::Create("C1");
    auto* c2 = engine::GameObject::Create("C2");
    auto* g = engine::GameObject::Create("G");
    c1->transform()->SetParent(root->transform());
    c2->transform()->SetParent(root->transform());
    g->transform()->SetParent(c1->transform());
    std::vector<std::string> visited;
    // G hangs under C1, yet C2 comes before it: a level is finished before the next one starts. A
    // depth-first walk would give root, C1, G, C2.
    GameExtensions::IterateSceneObject(root, [&](engine::GameObject* o) { visited.push_back(o->name()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "C1", "C2", "G"}));
    SceneExtensions::SetAllLayer(root, 5);
    EXPECT_EQ(g->layer, 5);
    // Only direct children are listed; G, a grandchild, is not among the two.
    EXPECT_EQ(GameExtensions::GetChildTrsList(root->transform()).size(), 2u);

    auto* collider = g->AddComponent<engine::Collider>();
    // Called on the root, it reaches the collider two levels down.
    GameExtensions::SetColliderEnable(root, false);
    EXPECT_FALSE(collider->enabled());
    // A component that is already there is returned, and not a second one added.
    EXPECT_EQ(GameExtensions::AddMissingComponent<engine::Collider>(g), collider);

    GameExtensions::SetLocalPos(c1, {1, 2, 3});
    GameExtensions::SetLocalX(c1->transform(), 7);
    EXPECT_EQ(c1->transform()->localPosition(), engine::Vector3(7, 2, 3));
    GameExtensions::Reset(c1);
    EXPECT_EQ(c1->transform()->localPosition(), engine::Vector3());
    // The target is 9 units up, but the height is ignored and forward stays level. A full look-at
    // would tilt it to y = 9 / sqrt(106), about 0.87.
    GameExtensions::LookAtXZ(c1->transform(), {0, 9, 5});
    engine::Vector3 forward = c1->transform()->TransformDirection({0, 0, 1});
    EXPECT_NEAR(forward.z, 1.0f, 1e-5);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5);
}

// What the area queries look for; a box without it is found by the ball but skipped.
class Target : public engine::Component {};

class AreaQueryTest : public GameExtensionsTest {
  protected:
    // Returns null for a box without a Target. The boxes are only 0.1 wide, so that their
    // position, not their size, decides whether a query finds them.
    static Target* Place(const std::string& name, engine::Vector3 at, bool withTarget = true) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->position(at);
        go->AddComponent<engine::BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
        return withTarget ? go->AddComponent<Target>() : nullptr;
    }
    static std::vector<std::string> Names(const std::vector<Target*>& found) {
        std::vector<std::string> names;
        for (Target* t : found)
            names.push_back(t->gameObject()->name());
        return names;
    }
};

TEST_F(AreaQueryTest, TheBallGivesTheTargetsOfTheCollidersItTouches) {
    Place("A", {1, 0, 0});
    Place("Bare", {0, 1, 0}, false);
    Place("B", {0, 0, -1.5f});
    Place("Far", {0, 0, 4});
    // A is 1 away and B 1.5, within the radius of 2. Bare is also 1 away but has no Target, and
    // Far is 4 away.
    EXPECT_EQ(Names(SceneExtensions::CheckInSphere<Target>({0, 0, 0}, 2)),
              (std::vector<std::string>{"A", "B"}));
}

TEST_F(AreaQueryTest, TheRectangleKeepsWhatStandsBetweenItsFourSidesFromTheLastHitToTheFirst) {
    // A rectangle 2 wide from the origin 4 along z.
    struct Case {
        const char* name;
        engine::Vector3 at;
        bool inside;
    } cases[] = {
        {"Middle", {0, 0, 2}, true},        {"NearLeft", {-0.9f, 0, 0.5f}, true},
        {"NearEnd", {0.5f, 0, 3.9f}, true}, {"Behind", {0, 0, -0.5f}, false},
        {"Beyond", {0, 0, 4.5f}, false},    {"OutLeft", {-1.5f, 0, 2}, false},
        {"OutRight", {1.5f, 0, 2}, false},  {"Above", {0, 1.5f, 2}, true},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        Place(c.name, c.at);
        // Inserting at the front reverses the placing order, since this query walks its hits from
        // last to first.
        if (c.inside) expected.insert(expected.begin(), c.name);
    }
    // The arguments are start, end and full width, so the sides stand at x = -1 and x = 1 and the
    // ends at z = 0 and z = 4.
    EXPECT_EQ(Names(SceneExtensions::CheckInRect<Target>({0, 0, 0}, {0, 0, 4}, 2)), expected)
        << "the height does not count: the sides are planes";
    // The same rectangle turned to run along x.
    EXPECT_EQ(Names(SceneExtensions::CheckInRect<Target>({0, 0, 2}, {4, 0, 2}, 1)),
              (std::vector<std::string>{"Above", "OutRight", "Middle"}))
        << "Middle and Above stand on its start side";
}

TEST_F(AreaQueryTest, TheFanKeepsWhatStandsInItsTwoTrianglesInTheOrderOfTheBall) {
    // A fan of 90 degrees from the origin towards (0, 0, 4): its triangles reach (+-2.83, 0, 2.83).
    struct Case {
        const char* name;
        engine::Vector3 at;
        bool inside;
    } cases[] = {
        {"Middle", {0, 0, 2}, true},          {"LeftEdge", {-1.9f, 0, 2.1f}, true},
        {"RightWing", {2.5f, 0, 2.7f}, true}, {"OutsideRight", {2.5f, 0, 1}, false},
        {"Behind", {0, 0, -1}, false},        {"PastTheTip", {0, 0, 4.5f}, false},
        {"Raised", {0.5f, 3, 2}, true},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        Place(c.name, c.at);
        // Appending keeps the placing order; unlike the rectangle query, this one does not reverse
        // its hits.
        if (c.inside) expected.push_back(c.name);
    }
    // 90 is the full angle, 45 degrees to each side. RightWing at (2.5, 2.7) is about 43 degrees
    // off the axis and inside, OutsideRight at (2.5, 1) about 68 degrees and outside.
    EXPECT_EQ(Names(SceneExtensions::CheckInTriangle<Target>({0, 0, 0}, {0, 0, 4}, 90)), expected);
    // Pointing backwards, only what lies behind the start remains.
    EXPECT_EQ(Names(SceneExtensions::CheckInTriangle<Target>({0, 0, 0}, {0, 0, -4}, 90)),
              std::vector<std::string>{"Behind"});
}

// Classes made by name.
class NamedHandler : public BasicHandler {};
// Registered below without BasicHandler as its base, so the name is found but the class does not
// qualify.
class NotAHandler {};
class FailingHandler : public BasicHandler {
  public:
    FailingHandler() { throw engine::InvalidOperationException("cannot be made"); }
};

TEST_F(GameExtensionsTest, HandlersAreMadeOnlyFromRegisteredClassesAndNeverThrow) {
    Velorn::TypeRegistry::Register<NamedHandler, BasicHandler>("Halvane.Game.NamedHandler");
    Velorn::TypeRegistry::Register<NotAHandler>("Halvane.Game.NotAHandler");
    Velorn::TypeRegistry::Register<FailingHandler, BasicHandler>("Halvane.Game.FailingHandler");
    // Lookup goes by the full registered name, prefix included.
    EXPECT_NE(GameExtensions::CreateHandler("Halvane.Game." + std::string("NamedHandler")), nullptr);
    EXPECT_EQ(GameExtensions::CreateHandler(""), nullptr);
    EXPECT_EQ(GameExtensions::CreateHandler("Halvane.Game.NotAHandler"), nullptr);
    // The constructor's exception does not reach the caller: the result is null and the message
    // goes to the log, as checked at the end.
    EXPECT_EQ(GameExtensions::CreateHandler("Halvane.Game.FailingHandler"), nullptr);
    EXPECT_EQ(GameExtensions::CreateHandler("Halvane.Game.Unknown"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Handler Class:Halvane.Game.Unknown"));
    EXPECT_TRUE(log().Contains("cannot be made"));
}

TEST_F(GameExtensionsTest, AnAttributedInstallIsNonOrganic) {
    // With no attribution stored, the install does not count as non-organic.
    EXPECT_FALSE(GameExtensions::IsAfNonOrganic());
    // The spaces around the value must not matter to the comparison.
    engine::PlayerPrefs::SetString("AppsFlyerAttr", "  Non-Organic ");
    EXPECT_TRUE(GameExtensions::IsAfNonOrganic());
}

}  // namespace
