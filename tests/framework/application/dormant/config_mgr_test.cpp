/*
 * Checks how the configuration manager derives its answers from stored preferences and the remote
 * table. The first-open time is read from the preferences, or else taken from the clock and
 * written there, so a test prepares the stored text before it calls S(). The online state and the
 * attribution flag follow later changes of their inputs without a new instance.
 */
#include "framework/application/dormant/config_mgr.h"

#include <string>

#include "engine/core/date_time.h"
#include "engine/io/player_prefs.h"
#include "framework/tables/td_remote_config_table.h"
#include "support/table_fixture.h"

using engine::PlayerPrefs;
using testing_support::TableTest;
using Velorn::ConfigMgr;

namespace {

// Whole seconds, rounded down. firstOpenTimeTicks() is compared with this, so it holds seconds
// too, despite its name.
int64_t NowSeconds() {
    return engine::WallClock::UtcNow().Ticks() / engine::TimeSpan::TicksPerSecond;
}

void RemoteValues(const std::vector<std::vector<std::string>>& rows) {
    // Three heading rows come before the data: two with column names and, between them, one with
    // the column types.
    std::vector<std::vector<std::string>> lines{{"ID", "Value"}, {"string", "string"}, {"Id", "Value"}};
    lines.insert(lines.end(), rows.begin(), rows.end());
    Velorn::TDRemoteConfigTable::Parse(TableTest::Table(lines));
}

}  // namespace

TEST_F(TableTest, TheFirstOpenTimeIsWrittenOnceAndReadBackByLaterRuns) {
    int64_t first = ConfigMgr::S()->firstOpenTimeTicks();
    EXPECT_EQ(first, NowSeconds());
    EXPECT_EQ(PlayerPrefs::GetString(ConfigMgr::STARTTIMEKEY), std::to_string(first));
    // Save() comes before Unload() so that the new manager can read the value back from storage.
    // The three seconds make a time taken anew differ from the first.
    ASSERT_TRUE(PlayerPrefs::Save());
    StepSeconds(3);
    PlayerPrefs::Unload();
    EXPECT_EQ(ConfigMgr::ResetInstance()->firstOpenTimeTicks(), first);
    EXPECT_EQ(PlayerPrefs::GetString(ConfigMgr::STARTTIMEKEY), std::to_string(first));
}

TEST_F(TableTest, ADamagedFirstOpenTimeIsReplacedByNowInsteadOfFailing) {
    // Digits followed by a letter: a parser that stops at the first bad character would accept
    // this as 1717.
    PlayerPrefs::SetString(ConfigMgr::STARTTIMEKEY, "1717x");
    ConfigMgr* mgr = nullptr;
    ASSERT_NO_THROW(mgr = ConfigMgr::S());
    EXPECT_EQ(mgr->firstOpenTimeTicks(), NowSeconds());
    EXPECT_EQ(PlayerPrefs::GetString(ConfigMgr::STARTTIMEKEY), std::to_string(NowSeconds()));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "1717x"));
}

TEST_F(TableTest, TheAppCountsAsOnlineUnlessTheRemoteStateSaysOtherwise) {
    struct Case {
        const char* value;  // nullptr: no row
        bool online;
    } cases[] = {{nullptr, true}, {"online", true}, {"  Online \t", true}, {"offline", false}, {"", false}};
    // The padded "  Online \t" counts as online only once it is trimmed and lower-cased to
    // "online".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(no row)");
        if (c.value)
            RemoteValues({{ConfigMgr::APPSTATEKEY, c.value}});
        else
            RemoteValues({{"other", "x"}});
        EXPECT_EQ(ConfigMgr::S()->isAppOnline(), c.online);
    }
}

TEST_F(TableTest, TheAttributionFlagReadsTheTrimmedLowerCasedPreference) {
    EXPECT_FALSE(ConfigMgr::S()->isBigBoomOpen());
    // Trimmed and lower-cased this is "non-organic", which turns the flag on; "organic" does not.
    PlayerPrefs::SetString("AppsFlyerAttr", " Non-Organic\n");
    EXPECT_TRUE(ConfigMgr::S()->isBigBoomOpen());
    PlayerPrefs::SetString("AppsFlyerAttr", "organic");
    EXPECT_FALSE(ConfigMgr::S()->isBigBoomOpen());
    EXPECT_TRUE(ConfigMgr::S()->GetBigBoomStateByTime(0));
}
