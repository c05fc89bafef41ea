/*
 * Covers the helpers that need little or no scene: collections, parsing and formatting, time
 * stamps, the daily check, device settings, permissions, creation by class name, delayed calls and
 * sprite lookup. Tests that depend on time set a virtual wall clock and step it, so dates and
 * delays come out the same on each run. Stored settings go through PlayerPrefs, and several
 * helpers change what the next call answers by writing there or by emptying the list they are
 * given.
 */
#include "framework/core/extensions/custom_extensions.h"

#include <map>
#include <regex>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/sprites/sprites_data.h"
#include "platform/android/permissions.h"
#include "platform/android/vibrator.h"
#include "support/world_fixture.h"

using namespace Velorn;
using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;
using CE = Velorn::CustomExtensions;

namespace {

class CustomExtensionsTest : public testing_support::WorldTest {
  protected:
    // The wall clock at a universal time, the device `offsetHours` ahead of it.
    static void ClockAt(DateTime utc, int offsetHours = 0) {
        engine::WallClock::UseVirtualClock(utc, TimeSpan(offsetHours, 0, 0));
    }
};

// An empty component, since a delayed call needs a host to run on and to end with.
struct Host : engine::Component {};

enum class Fruit { Apple = 0, Pear = 1 };
// Supplies the names that GetStringEnum compares with. It stands in the enum's own namespace so
// that argument-dependent lookup can find it.
std::string_view EnumName(Fruit f) {
    return f == Fruit::Apple ? "Apple" : "Pear";
}

}  // namespace

TEST(CustomExtensionsCollections, AddAndCoverTellsWhetherTheKeyWasThere) {
    std::map<std::string, int> map;
    // The value is written either way; the result is true when an earlier one was replaced.
    EXPECT_FALSE(CE::AddAndCover(map, std::string("a"), 1));
    EXPECT_TRUE(CE::AddAndCover(map, std::string("a"), 2));
    EXPECT_EQ(map.at("a"), 2);
    // A missing key reads as the value type's default, so an int of 0 may mean absent or a stored
    // 0.
    EXPECT_EQ(CE::GetValue(map, "missing"), 0);
    EXPECT_EQ(CE::TryGetValue(map, "a"), 2);
}

TEST(CustomExtensionsCollections, AddRangeNoRepeatSkipsWhatTheGrowingListHolds) {
    std::vector<int> list{1};
    // True means that nothing was skipped. The second 2 is already in the list by the time it is
    // looked at, so the answer is false even though 2 and 3 were added.
    EXPECT_FALSE(CE::AddRangeNoRepeat(list, {2, 2, 3}));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(CE::AddRangeNoRepeat(list, {4}));
    EXPECT_FALSE(CE::AddNoRepeat(list, 4));
    // The list names values to remove, not positions: 2 and 4 go, and 1 and 3 stay.
    CE::RemoveListRange(list, {2, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 3}));
}

TEST(CustomExtensionsCollections, GetKeyAnswersTheLastMatchInTheMapsOrder) {
    std::map<std::string, int> map{{"a", 1}, {"b", 1}, {"c", 2}};
    // Both "a" and "b" hold 1 and the later one wins. A value that is not found gives an empty
    // key, which looks the same as a key that is empty.
    EXPECT_EQ(CE::GetKey(map, 1), "b");
    EXPECT_EQ(CE::GetKey(map, 9), "");
}

TEST(CustomExtensionsCollections, RandomListsArePermutations) {
    RandomHelper::seed(7);
    std::vector<int> input{1, 2, 3, 4, 5};
    std::vector<int> first = CE::GetRandomList(input);
    // The input is emptied, so a caller that still needs it must copy it first. That is why a new
    // list is built for the second run.
    EXPECT_TRUE(input.empty());
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), std::vector<int>{1, 2, 3, 4, 5}.begin()));
    // The same seed must give the same order, which holds as long as the helper draws its numbers
    // from RandomHelper alone.
    RandomHelper::seed(7);
    std::vector<int> again{1, 2, 3, 4, 5};
    EXPECT_EQ(CE::GetRandomList(again), first);

    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    CE::ShuffleList(shuffled);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CustomExtensionsCollections, SubArrayAndToStr) {
    std::vector<int> array{1, 2, 3, 4};
    EXPECT_EQ(CE::SubArray(array, 1, 2), (std::vector<int>{2, 3}));
    // Starting at the very end is allowed when the length is 0. A start of 3 with length 2 would
    // reach 5 in an array of 4 and throws.
    EXPECT_EQ(CE::SubArray(array, 4, 0), std::vector<int>{});
    EXPECT_THROW(CE::SubArray(array, 3, 2), engine::ArgumentException);
    EXPECT_THROW(CE::SubArray(array, -1, 1), engine::ArgumentException);
    // The elements follow each other with no separator, so the text cannot be split back into
    // them.
    EXPECT_EQ(CE::ToStr(std::vector<int>{1, 2}), "List ToString:12");
}

TEST(CustomExtensionsText, NumbersParseInTheInvariantCulture) {
    // Besides plain numbers, thousands separators, blanks around the text and exponents are
    // accepted. A negative number may also be written in parentheses or with a trailing minus, so
    // "(5)" is -5.
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"1,234.5", 1234.5}, {" -2.5 ", -2.5}, {"(5)", -5}, {"1e3", 1000}, {"3-", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(CE::Parse2Float(c.text), static_cast<float>(c.value));
        EXPECT_DOUBLE_EQ(CE::Parse2Double(c.text), c.value);
    }
    // An empty text is an error like any other bad one, not zero.
    for (const char* bad : {"abc", "", "1.2.3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(CE::Parse2Float(bad), engine::FormatException);
        EXPECT_THROW(CE::Parse2Double(bad), engine::FormatException);
    }
    EXPECT_EQ(CE::ToStringEx(0.1), "0.1");
    EXPECT_EQ(CE::ToStringEx(2.5f), "2.5");
}

TEST(CustomExtensionsText, DatesParseInTheInvariantForms) {
    // With slashes and the year last, the month comes first. A date without a time means midnight,
    // 12:00:00 AM is hour 0 of the same day, and the fraction .25 is 250 milliseconds.
    struct Case {
        const char* text;
        DateTime value;
    } cases[] = {
        {"2026-06-15", DateTime(2026, 6, 15)},
        {"2026-06-15T10:30:05", DateTime(2026, 6, 15, 10, 30, 5)},
        {"2026-06-15 10:30:05.25", DateTime(2026, 6, 15, 10, 30, 5, 250)},
        {"06/15/2026", DateTime(2026, 6, 15)},
        {"6/5/2026 9:07:00 PM", DateTime(2026, 6, 5, 21, 7, 0)},
        {"12/31/2026 12:00:00 AM", DateTime(2026, 12, 31)},
        {" 2026/06/15 ", DateTime(2026, 6, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CE::Parse2DateTime(c.text), c.value);
    }
    // Nothing is adjusted to fit: 30 February does not roll over into March, and 13/01 is not
    // tried again with the day first.
    for (const char* bad :
         {"", "yesterday", "2026-02-30", "13/01/2026", "2026-06-15 25:00", "06/15/2026 x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(CE::Parse2DateTime(bad), engine::FormatException);
    }
    DateTime moment(2026, 6, 5, 21, 7, 3);
    EXPECT_EQ(CE::ToStringEx(moment), "06/05/2026 21:07:03");
    // The text stops at seconds, so the round trip is exact because the moment has no
    // milliseconds.
    EXPECT_EQ(CE::Parse2DateTime(CE::ToStringEx(moment)), moment);
}

TEST(CustomExtensionsText, TrimHeadCharRemovesOnlyASingleCharactersRun) {
    EXPECT_EQ(CE::TrimHeadChar("000123", "0"), "123");
    // A trim text longer than one character changes nothing, even where the input starts with it.
    EXPECT_EQ(CE::TrimHeadChar("000123", "00"), "000123");
    EXPECT_EQ(CE::TrimHeadChar("000", "0"), "");
    EXPECT_EQ(CE::TrimHeadChar("", "0"), "");
}

TEST(CustomExtensionsText, EnumsByNameOrNumber) {
    auto members = {Fruit::Apple, Fruit::Pear};
    EXPECT_EQ(CE::GetStringEnum<Fruit>("Pear", members), Fruit::Pear);
    // Digits are read as the member's value, so "0" is Apple. Names must match in case.
    EXPECT_EQ(CE::GetStringEnum<Fruit>("0", members), Fruit::Apple);
    EXPECT_THROW(CE::GetStringEnum<Fruit>("pear", members), engine::ArgumentException);
}

TEST_F(CustomExtensionsTest, LocalStampsIncludeTheTimeZoneAndUniversalOnesDoNot) {
    ClockAt(DateTime(2026, 6, 15, 10, 0, 0, 0, engine::DateTimeKind::Utc), 2);
    int64_t unixMs = 1781517600000LL;
    EXPECT_EQ(CE::GetTimeStampUni(), std::to_string(unixMs));
    EXPECT_EQ(CE::GetTimeStampUniSec(), std::to_string(unixMs / 1000));
    // The local stamp counts the device's own clock time, so two hours ahead adds 7,200,000 ms.
    // Local and universal stamps must not be mixed in one subtraction.
    EXPECT_EQ(CE::GetTimeStamp(), std::to_string(unixMs + 7200000));
    EXPECT_EQ(CE::GetTimeStampSec(), std::to_string(unixMs / 1000 + 7200));
    EXPECT_EQ(CE::CurrentTimeMillis(), unixMs);
}

TEST_F(CustomExtensionsTest, StampTextsRoundHalfToEvenAndIntegersTruncate) {
    // A millisecond is 10,000 ticks. 25000 is 2.5 and goes to the even 2, 35000 is 3.5 and goes to
    // the even 4, and 34999 is just below the half and gives 3.
    struct Case {
        int64_t ticks;
        const char* text;
    } cases[] = {{25000, "2"}, {35000, "4"}, {35001, "4"}, {34999, "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        ClockAt(DateTime(DateTime::UnixEpochTicks + c.ticks, engine::DateTimeKind::Utc));
        EXPECT_EQ(CE::GetTimeStampUni(), c.text);
    }
    // The integer form drops the fraction: 3.9999 ms is 3, where rounding would say 4.
    EXPECT_EQ(CE::CurrentTimeMillis(DateTime::UnixEpochTicks + 39999), 3);
    // Given a moment, the text keeps the fraction instead of rounding it.
    EXPECT_EQ(CE::GetTimeStamp(DateTime(DateTime::UnixEpochTicks + 15000)), "1.5");
}

TEST_F(CustomExtensionsTest, StampsConvertBackAndMove) {
    EXPECT_EQ(CE::GetTimeFromTimestamp("1000"), DateTime(1970, 1, 1, 0, 0, 1));
    EXPECT_THROW(CE::GetTimeFromTimestamp("soon"), engine::FormatException);
    // The stamp is in milliseconds and the amount in seconds: 1000 + 2 x 1000 = 3000.
    EXPECT_EQ(CE::GetTimeStampAfterSec("1000", 2), "3000");
    ClockAt(DateTime(2026, 6, 15, 10, 0, 0, 0, engine::DateTimeKind::Utc), 2);
    // The two difference helpers measure against the local clock, so the base has to be a local
    // stamp. A universal one would be 7200 seconds off here.
    int64_t localNowMs = std::stoll(CE::GetTimeStamp());
    // 100.5 seconds is cut to 100, and below, -100.5 to -100: towards zero in both directions.
    EXPECT_EQ(CE::GetSecFromTimestamps(std::to_string(localNowMs - 100500)), 100);
    EXPECT_EQ(CE::GetSecToTimestamps(std::to_string(localNowMs + 100500)), 100);
    EXPECT_EQ(CE::GetSecToTimestamps(std::to_string(localNowMs - 100500)), -100);
}

// Stamps come from stored or received texts: one whose moment lies outside the years 1 to 9999 is
// an error, not a wrapped date.
TEST_F(CustomExtensionsTest, StampsOutsideTheCalendarAreRefused) {
    EXPECT_EQ(CE::GetTimeFromTimestamp("-62135596800000"), DateTime::MinValue());
    EXPECT_EQ(CE::GetTimeFromTimestamp("253402300799999"), DateTime(9999, 12, 31, 23, 59, 59, 999));
    // Two of these are one millisecond outside the limits accepted above. 922337203685477 ms still
    // fits in 64 bits as ticks, but no longer once the ticks up to 1970 are added, so the range
    // has to be checked before that sum.
    for (const char* stamp : {"9223372036854775807", "922337203685477", "253402300800000", "-62135596800001",
                              "-9223372036854775808"}) {
        SCOPED_TRACE(stamp);
        EXPECT_THROW(CE::GetTimeFromTimestamp(stamp), engine::ArgumentOutOfRangeException);
        EXPECT_THROW(CE::GetSecFromTimestamps(stamp), engine::ArgumentOutOfRangeException);
        EXPECT_THROW(CE::GetSecToTimestamps(stamp), engine::ArgumentOutOfRangeException);
        EXPECT_THROW(CE::GetTimeStampAfterSec(stamp, 1), engine::ArgumentOutOfRangeException);
    }
    // The stamp itself is valid, the last millisecond of 9999; adding a second is what leaves the
    // calendar.
    EXPECT_THROW(CE::GetTimeStampAfterSec("253402300799999", 1), engine::ArgumentOutOfRangeException);
}

TEST_F(CustomExtensionsTest, TheDayCheckCountsWholeDaysOnce) {
    ClockAt(DateTime(2026, 6, 15, 23, 0, 0, 0, engine::DateTimeKind::Utc));
    // With nothing stored the answer is a value of its own and today's date is saved. That is why
    // the second call gives 0.
    EXPECT_EQ(CE::CheckIsNewDay("sign"), CE::kFirstDay);
    EXPECT_EQ(PlayerPrefs::GetString("sign"), "2026-06-15");
    EXPECT_EQ(CE::CheckIsNewDay("sign"), 0);
    StepSeconds(3600, 60);  // past midnight
    // One hour has passed, but the date has changed, so it counts as one day. Dates are compared,
    // not spans of 24 hours.
    EXPECT_EQ(CE::CheckIsNewDay("sign"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("sign"), "2026-06-16");
    EXPECT_EQ(CE::CheckIsNewDay("sign"), 0);
}

TEST_F(CustomExtensionsTest, TheDayCheckRepairsADamagedDateAndReadsOlderForms) {
    ClockAt(DateTime(2026, 6, 15, 10, 0, 0, 0, engine::DateTimeKind::Utc));
    // The stored text is rewritten when the answer is not 0: 12 to 15 June gives 3 and saves
    // today. An answer of 0 leaves it as it was, so 06/15/2026 keeps its older form.
    struct Case {
        const char* stored;
        int answer;
        const char* after;
    } cases[] = {
        {"not a date", CE::kDamagedDay, "2026-06-15"},
        {"2026-06-12", 3, "2026-06-15"},
        {"06/14/2026", 1, "2026-06-15"},
        {"06/15/2026", 0, "06/15/2026"},
        // A date in the future (the device clock was set back) counts as today and is kept.
        {"2026-06-20", 0, "2026-06-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString("day", c.stored);
        EXPECT_EQ(CE::CheckIsNewDay("day"), c.answer);
        EXPECT_EQ(PlayerPrefs::GetString("day"), c.after);
    }
}

TEST_F(CustomExtensionsTest, BuzzFollowsTheSetting) {
    // Nothing is stored yet, so buzzing counts as switched on. After the 0 is set, the call with
    // 50 leaves no trace in the history.
    CE::DoBuzz(40);
    PlayerPrefs::SetInt("BuzzState", 0);
    CE::DoBuzz(50);
    EXPECT_EQ(platform::Vibrator::history(), std::vector<int64_t>{40});
}

TEST_F(CustomExtensionsTest, DeviceFacts) {
    // Without a stored attribution the answer is no. Blanks around the stored text are ignored.
    EXPECT_FALSE(CE::IsAfNonOrganic());
    PlayerPrefs::SetString("AppsFlyerAttr", "  Non-Organic ");
    EXPECT_TRUE(CE::IsAfNonOrganic());
    EXPECT_TRUE(CE::GetInternetState());
    engine::Application::internetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(CE::GetInternetState());
    EXPECT_EQ(CE::GetSDKChannel(), "googleplay");
}

TEST_F(CustomExtensionsTest, PermissionsAreAskedOnlyWhenNotGranted) {
    std::vector<std::string> answers;
    auto record = [&answers](const char* tag) {
        return Velorn::Run<std::string>(
            [&answers, tag](std::string p) { answers.push_back(std::string(tag) + p); });
    };
    platform::Permissions::SetAnswer("camera", platform::Permissions::Answer::Denied);
    CE::RequestPermissions({"mic", "camera"}, record("yes:"), record("no:"), record("never:"));
    // The answers are read once the platform has finished and a frame has been stepped, so that
    // the callbacks have had the chance to run.
    platform::Permissions::WaitIdle();
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"yes:mic", "no:camera"}));
    EXPECT_TRUE(CE::IsPermissionGranted("mic"));
    CE::RequestPermission("mic", record("yes:"), record("no:"), record("never:"));
    CE::RequestSensitivePermissions();
    Step();
    const auto requests = platform::Permissions::requests();
    // The microphone and camera were asked for together as the first request. The phone state
    // already comes second, so the separate call for the granted microphone made none.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1], std::vector<std::string>{"android.permission.READ_PHONE_STATE"});
    EXPECT_EQ(requests[3], std::vector<std::string>{"android.permission.ACCESS_COARSE_LOCATION"});
}

namespace {

struct Handler {
    virtual ~Handler() = default;
    // The two texts show whether the derived object was really made: "base" would mean that a
    // plain Handler came back.
    virtual std::string Hello() const { return "base"; }
};
struct GameHandler : Handler {
    std::string Hello() const override { return "game"; }
};
struct Unrelated {};
// Its constructor throws, to show what creation does when it fails halfway.
struct Broken {
    Broken() { throw engine::InvalidOperationException("cannot be made"); }
};

}  // namespace

TEST_F(CustomExtensionsTest, ClassesByNameComeOnlyFromTheRegistry) {
    // The second type names the base under which the class may be created. Unrelated is registered
    // without one, so asking for it as a Handler gives null below.
    TypeRegistry::Register<GameHandler, Handler>("Halvane.Game.GameHandler");
    TypeRegistry::Register<Unrelated>("Velorn.Unrelated");
    TypeRegistry::Register<Broken>("Velorn.Broken");

    ASSERT_NE(CE::GetTypeByName("Halvane.Game.GameHandler"), nullptr);
    // The type lookup also accepts the name without its namespace, unlike CreateHandler.
    EXPECT_EQ(CE::GetTypeByName("GameHandler"), CE::GetTypeByName("Halvane.Game.GameHandler"));
    EXPECT_EQ(CE::GetTypeByName("std.string"), nullptr);

    auto handler = CE::CreateHandler<Handler>("Halvane.Game.GameHandler");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Hello(), "game");
    EXPECT_EQ(CE::CreateHandler<Handler>("Velorn.Unrelated"), nullptr);
    // The lookup of CreateHandler is by full name only.
    EXPECT_EQ(CE::CreateHandler<Handler>("GameHandler"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Handler Class:GameHandler"));
    // The constructor's exception does not reach the caller, who gets null and finds the message
    // in the error log.
    EXPECT_EQ(CE::CreateHandler<Broken>("Velorn.Broken"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "cannot be made"));
    EXPECT_EQ(CE::CreateHandler<Handler>(""), nullptr);
}

TEST_F(CustomExtensionsTest, ADelayedCallWaitsOnRealTime) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int soon = 0, later = 0;
    CE::CallWithDelay(host, Velorn::Run<>([&soon] { ++soon; }), 0);
    engine::Time::timeScale(0);
    CE::CallWithDelay(host, Velorn::Run<>([&later] { ++later; }), 1);
    CE::CallWithDelay(host, nullptr, 0);
    // Even a delay of 0 does not run inside the call itself; it waits for the next frame.
    EXPECT_EQ(soon, 0);
    Step(0.5f);
    EXPECT_EQ(soon, 1);
    EXPECT_EQ(later, 0);
    // 0.5 + 0.49 = 0.99 is just short of the second, and the next 0.02 passes it. Game time stands
    // still throughout, so the delay must be counting real time.
    Step(0.49f);
    EXPECT_EQ(later, 0);
    Step(0.02f);
    EXPECT_EQ(later, 1);
    // Further frames show that neither call is repeated and that the null callback was harmless.
    StepFrames(3);
    EXPECT_EQ(soon + later, 2);
}

TEST_F(CustomExtensionsTest, ADelayedCallEndsWithItsHost) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    CE::CallWithDelay(host, Velorn::Run<>([&calls] { ++calls; }), 1);
    engine::Object::Destroy(host->gameObject());
    // Two seconds is well past the delay of one, so the call would have run by now had it outlived
    // its host.
    StepSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(CustomExtensionsTest, RunTimeIsLoggedWithItsTag) {
    bool ran = false;
    CE::ProcessFuncRunTime("load", [&ran] { ran = true; });
    EXPECT_TRUE(ran);
    ASSERT_EQ(log().Messages(engine::LogType::Log).size(), 1u);
    // The duration differs from run to run, so only its form is checked. The E and the signs allow
    // for very short times written with an exponent.
    EXPECT_TRUE(
        std::regex_match(log().Messages(engine::LogType::Log)[0], std::regex("load 运行用时 : [0-9.E+-]+ ")))
        << log().Messages(engine::LogType::Log)[0];
}

TEST_F(CustomExtensionsTest, SpritesAreFoundByNameOrInTheirAtlas) {
    auto single = engine::Sprite::Create("single", 1, 1);
    auto inAtlas = engine::Sprite::Create("icon", 2, 2);
    engine::Resources::RegisterAsset("Sprites/single", single);
    engine::Resources::RegisterAsset(
        "Atlas/ui", std::make_shared<SpritesData>("ui", "ui", std::vector<SpritesData::SpritePtr>{inAtlas}));
    auto loader = ResLoader::Allocate("sprites");
    // The name is itself the path of a sprite, so it is found without the atlas. Assets are
    // registered without the leading "Resources/" that the lookups carry.
    EXPECT_EQ(CE::FindSprite(loader.get(), "Resources/Atlas/ui", "Resources/Sprites/single"), single);
    // No asset is registered as "icon", so it is looked up among the sprites of the atlas.
    EXPECT_EQ(CE::FindSprite(loader.get(), "Resources/Atlas/ui", "icon"), inAtlas);
    // The path given as the atlas holds a single sprite and not a set, so there is nothing to
    // search and the answer is null.
    EXPECT_EQ(CE::FindSprite(loader.get(), "Resources/Sprites/single", "icon"), nullptr);
    loader->Recycle2Cache();
}
