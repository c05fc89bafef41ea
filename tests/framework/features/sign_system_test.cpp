/*
 * Checks a sign-in cycle stored in two PlayerPrefs entries, the last signed index and the day of
 * signing. A state reads that record when it is made and again on Check(), compares the day with
 * today and works out the index that can be signed; Sign() writes both entries. The tests move the
 * calendar with a virtual clock, and a state made earlier needs Check() to notice. The last test
 * leaves that to the timer and listens for the event instead.
 */
#include "framework/features/sign_system.h"

#include <limits>

#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "support/world_fixture.h"

namespace {

using namespace Velorn;
using engine::DateTime;
using engine::PlayerPrefs;

// Both keys contain week, the name the tests pass to SignState, so the name and the keys have to
// change together.
constexpr const char* kIndexKey = "signindex_key_week_1298";
constexpr const char* kDayKey = "sign_key_week_1298";

class SignSystemTest : public testing_support::WorldTest {
  protected:
    // Local noon of that day (the fixture's clock has no offset from universal time).
    static void SetToday(int year, int month, int day) {
        // Noon is twelve hours away from either midnight, so the seconds a test steps through
        // cannot change the day.
        engine::WallClock::UseVirtualClock(
            DateTime(year, month, day, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    }
    static void Store(int index, const std::string& day) {
        PlayerPrefs::SetInt(kIndexKey, index);
        PlayerPrefs::SetString(kDayKey, day);
    }
};

TEST_F(SignSystemTest, TheStoredRecordDecidesWhatIsSignableToday) {
    // A record from yesterday goes on at index + 1, so 3 gives 4. One from today or later blocks
    // signing, and a gap, an unreadable day or a finished cycle starts again at 0. The top of int
    // has to be refused before 1 is added, as the sum would overflow.
    struct Case {
        const char* name;
        std::optional<int> index;
        // Null when there is no index; it must not reach Store() then, since a std::string cannot
        // be made from null.
        const char* day;
        // -1 means that nothing can be signed today.
        int signable;
        // -1 means that nothing counts as signed in the current cycle.
        int last;
    } cases[] = {
        {"no record", std::nullopt, nullptr, 0, -1},
        {"yesterday at 3", 3, "2026-06-14", 4, 3},
        {"yesterday at 0", 0, "2026-06-14", 1, 0},
        {"yesterday at the last day", 6, "2026-06-14", 0, -1},
        {"two days ago", 2, "2026-06-13", 0, -1},
        {"a month ago at 5", 5, "2026-05-15", 0, -1},
        {"today", 2, "2026-06-15", -1, 2},
        {"a day ahead of the clock", 1, "2026-06-16", -1, 1},
        {"written by another region", 2, "14.06.2026", 0, -1},
        {"not a date", 2, "yesterday", 0, -1},
        {"the invariant form of earlier versions", 3, "06/14/2026", 4, 3},
        {"yesterday at the top of int", std::numeric_limits<int>::max(), "2026-06-14", 0, -1},
        {"yesterday at a negative index", -5, "2026-06-14", 0, -1},
        {"today at a negative index", -5, "2026-06-15", -1, -1},
        {"yesterday at an index past the cycle", 9, "2026-06-14", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        SetToday(2026, 6, 15);
        if (c.index) Store(*c.index, c.day);
        SignSystem::SignState state("week", 6);
        EXPECT_EQ(state.signAbleIndex(), c.signable);
        EXPECT_EQ(state.isSignAble(), c.signable >= 0);
        EXPECT_EQ(state.lastSignIndex(), c.last);
        EXPECT_EQ(state.maxSignIndex(), 6);
        // -1 is within the range and brings no warning. The index alone decides: -5 warns whether
        // the day is yesterday or today.
        const bool damaged = c.index && (*c.index < -1 || *c.index > 6);
        EXPECT_EQ(log().Contains(engine::LogType::Warning, "The stored sign-in index"), damaged);
        log().Clear();
    }
}

TEST_F(SignSystemTest, SigningStoresTheIndexAndTodayInAFixedFormatOncePerDay) {
    SetToday(2026, 1, 5);
    SignSystem::SignState state("week", 6);
    ASSERT_TRUE(state.Sign());
    // The default -9 is no valid index, so a missing entry cannot pass for a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(kIndexKey, -9), 0);
    EXPECT_EQ(PlayerPrefs::GetString(kDayKey), "2026-01-05");
    EXPECT_EQ(state.lastSignIndex(), 0);
    EXPECT_FALSE(state.isSignAble());
    EXPECT_FALSE(state.Sign()) << "a second sign the same day";
    EXPECT_EQ(PlayerPrefs::GetInt(kIndexKey, -9), 0);

    // A week of daily signs runs through the cycle; the day after the last one starts it again.
    for (int day = 6; day <= 11; ++day) {
        SetToday(2026, 1, day);
        state.Check();
        // January 5 signed index 0, so day 6 offers 6 - 5 = 1 and day 11 offers 6, the last of the
        // cycle.
        ASSERT_EQ(state.signAbleIndex(), day - 5);
        ASSERT_TRUE(state.Sign());
    }
    EXPECT_EQ(state.lastSignIndex(), 6);
    SetToday(2026, 1, 12);
    state.Check();
    EXPECT_EQ(state.signAbleIndex(), 0);
    EXPECT_EQ(state.lastSignIndex(), -1);
}

TEST_F(SignSystemTest, NothingSignableWritesNothing) {
    // No date is set here: the test relies on the fixture's clock standing on 2026-06-15, which
    // makes this record one of today.
    Store(2, "2026-06-15");
    SignSystem::SignState state("week", 6);
    // Changed after the state has read its record, so a write by Sign() would replace this text
    // and show up.
    PlayerPrefs::SetString(kDayKey, "kept");
    EXPECT_FALSE(state.Sign());
    EXPECT_EQ(PlayerPrefs::GetString(kDayKey), "kept");
    EXPECT_EQ(PlayerPrefs::GetInt(kIndexKey), 2);
}

// A restarted cycle is read the same way by every later load: on the same day (a new start of the
// game) index 0 is still signable and nothing counts as signed.
TEST_F(SignSystemTest, ARestartedCycleStaysUnsignedAcrossLoads) {
    Store(6, "2026-06-14");
    SignSystem::SignState first("week", 6);
    ASSERT_EQ(first.signAbleIndex(), 0);
    SignSystem::SignState again("week", 6);
    EXPECT_EQ(again.signAbleIndex(), 0);
    EXPECT_EQ(again.lastSignIndex(), -1);
    SetToday(2026, 6, 16);
    again.Check();
    EXPECT_EQ(again.signAbleIndex(), 0);
}

TEST_F(SignSystemTest, ResetToNextSignDayWaitsForTomorrowAndKeepsTheIndex) {
    Store(2, "2026-06-14");
    SignSystem::SignState state("week", 6);
    ASSERT_EQ(state.signAbleIndex(), 3);
    // The index stays at 2 while today counts as used, so 3 is withdrawn now and offered again on
    // June 16.
    state.Reset2NextSignDay();
    EXPECT_FALSE(state.isSignAble());
    EXPECT_EQ(PlayerPrefs::GetInt(kIndexKey), 2);
    SetToday(2026, 6, 16);
    state.Check();
    EXPECT_EQ(state.signAbleIndex(), 3);
}

TEST_F(SignSystemTest, ADateChangeWhileTheGameRunsReadsTheCycleAgainAndAnnouncesIt) {
    // Makes sure the timer exists, so that the two frames can run it before the date changes.
    Timer::S();
    StepFrames(2);
    SignSystem* system = SignSystem::S();
    system->InitSignSystem();
    ASSERT_TRUE(system->weekSignState()->Sign());
    int announced = 0;
    OnEvent counter = [&](int, const engine::ObjectArray& args) {
        ++announced;
        EXPECT_TRUE(args.empty());
    };
    EventSystem::S()->Register(EngineEventID::OnSignStateChange, counter);
    SetToday(2026, 6, 16);
    // The timer looks at the calendar once a minute.
    StepSeconds(61, 0.5f);
    // The test never calls Check(): index 0 was signed the day before, and the system itself has
    // moved on to 1.
    EXPECT_EQ(system->weekSignState()->signAbleIndex(), 1);
    EXPECT_EQ(announced, 1);
}

}  // namespace
