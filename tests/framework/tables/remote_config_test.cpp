/*
 * Runs the remote configuration refresh against a local HTTP server and checks the files, tables,
 * time stamp, hooks and log it leaves behind. Start hands a listener to the checker, which
 * downloads when the stored stamp is old enough, reads the tables again if all files arrived, and
 * calls the listener after a wait. The fixture's counters record the hook and listener calls, and
 * checkIndex shows the stage: 0 during downloads, 1 during the wait, -1 when the refresh is
 * switched off. The remaining tests cover addresses, store pages, version comparison and the JSON
 * answer type.
 */
#include "framework/tables/remote_config_mgr.h"

#include <cstdlib>

#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "engine/io/player_prefs.h"
#include "framework/resources/config/app_config.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/resources/files/file_path.h"
#include "framework/tables/dormant/remote_conf_response.h"
#include "framework/tables/remote_config_hooks.h"
#include "framework/tables/table_hooks.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/tables/td_remote_config_table.h"
#include "support/http_server.h"
#include "support/table_fixture.h"

using namespace Velorn;
using engine::PlayerPrefs;

namespace {

// The files a refresh fetches without any call to AddExtendConfig.
const char* kFiles[] = {"app_config.txt", "remote_config.txt", "ad_config.txt"};

// Gives the tests a server, known starting tables and counted hooks. Tests that need another
// server folder or switch call Prepare again, which overrides what SetUp chose.
class RemoteConfigTest : public testing_support::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // GTEST_SKIP returns from SetUp, so Prepare is not reached and the test body does not run;
        // TearDown still does.
        if (!server.running()) GTEST_SKIP() << "python3 could not start the local test server";
        Prepare("/files/remote/ok");
    }
    void TearDown() override {
        // The environment belongs to the process, so a leftover address would reach later tests.
        unsetenv(DeploySettings::EnvironmentName(DeploySettings::RemoteConfigUrl).c_str());
        // The hooks set by Prepare capture this, so they must be gone before the fixture object is
        // destroyed.
        TableHooks::reInitAllAdData = nullptr;
        RemoteConfigHooks::checkRemoteConfig = nullptr;
        RemoteConfigHooks::openMarketDownloadPage = nullptr;
        TableTest::TearDown();
    }
    // The configuration server at `path` of the local server, the refresh switched on, the hooks
    // counted and the shipped remote-value and ad tables read.
    void Prepare(const std::string& path, bool active = true) {
        setenv(DeploySettings::EnvironmentName(DeploySettings::RemoteConfigUrl).c_str(),
               (server.url() + path).c_str(), 1);
        AppConfig::S()->m_IsResUpdateActive = active;
        // Zeroed here because Prepare may run more than once in a test, and the counts must start
        // from the latest call.
        adRebuilds = checks = listenerCalls = 0;
        TableHooks::reInitAllAdData = [this] { ++adRebuilds; };
        RemoteConfigHooks::checkRemoteConfig = [this] { ++checks; };
        // Parsing the shipped text gives known values, so a test can tell old contents ("online")
        // from downloaded ones ("downloaded").
        for (const char* table : {"remote_config", "ad_config"}) {
            auto shipped =
                engine::FileIo::ReadAll(std::string(WENDRIX_ASSETS_DIR) + "/config/" + table + ".txt");
            // A fatal check in a helper leaves just the helper; the calling test goes on.
            ASSERT_TRUE(shipped.has_value());
            if (std::string(table) == "remote_config")
                TDRemoteConfigTable::Parse(*shipped);
            else
                TDAdConfigTable::Parse(*shipped);
        }
    }
    void Start() {
        RemoteConfigMgr::S()->StartChecker(Velorn::Run<>([this] { ++listenerCalls; }));
    }
    // Frames until the downloads are over and the checker waits for the ad configuration.
    bool DownloadsOver() {
        return StepUntil([] { return RemoteConfigMgr::S()->checkIndex() == 1; });
    }
    static std::string Local(const std::string& file) {
        return FilePath::persistentDataPath4Res() + "config/" + file;
    }
    // Empty when no refresh has been recorded.
    static std::string Stamp() { return PlayerPrefs::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME, ""); }
    // A stamp in the stored form, a tick count as decimal text. A negative argument lies ahead:
    // TicksAgo(-3600) is one hour in the future.
    static std::string TicksAgo(double seconds) {
        return std::to_string(engine::WallClock::Now().Ticks() -
                              static_cast<int64_t>(seconds * engine::TimeSpan::TicksPerSecond));
    }

    int adRebuilds = 0, checks = 0, listenerCalls = 0;
    // Static, so one server process is shared by the tests of this fixture instead of being
    // started for each.
    static inline testing_support::LocalHttpServer server;
};

}  // namespace

TEST_F(RemoteConfigTest, TheThreeFilesAreDownloadedAndTheTablesReadAgain) {
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state", ""), "online");
    // Taken before Start, so that the stamp can be bounded from both sides without knowing the
    // exact moment it is written.
    int64_t before = engine::WallClock::Now().Ticks();
    Start();
    // The check hook runs once inside Start, before any frame; the second call counted at the end
    // comes later in the run.
    EXPECT_EQ(checks, 1);
    ASSERT_TRUE(DownloadsOver());
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        EXPECT_EQ(engine::FileIo::ReadAll(Local(file)),
                  engine::FileIo::ReadAll(std::string(WENDRIX_TEST_FIXTURES) +
                                          "/http/files/remote/ok/com.halvane.wendrix/config/" + file));
        EXPECT_TRUE(
            log().Contains(engine::LogType::Log, std::string("Update Config Success:HotUpdateRes:") + file));
    }
    int64_t stamp = std::stoll(Stamp());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, engine::WallClock::Now().Ticks());

    // The rebuild of the ad data follows the reading of the tables, so the new values can be
    // checked once it has been counted.
    ASSERT_TRUE(StepUntil([this] { return adRebuilds == 1; }));
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state", ""), "downloaded");
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("key_new", 0), 42);
    ASSERT_NE(TDAdConfigTable::GetData("Banner0"), nullptr);
    EXPECT_EQ(TDAdConfigTable::GetData("Reward0")->unitIDAndroid(), "downloaded-rewarded");

    ASSERT_TRUE(StepUntil([this] { return listenerCalls == 1; }));
    // Longer than the nine-second wait, to show that neither the listener nor the rebuild comes a
    // second time.
    StepSeconds(12);
    EXPECT_EQ(listenerCalls, 1);
    EXPECT_EQ(adRebuilds, 1);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(log().Count("Config Update Finish."), 1u);
}

TEST_F(RemoteConfigTest, TheListenerComesNineSecondsOfGameTimeAfterTheDownloads) {
    Start();
    ASSERT_TRUE(DownloadsOver());
    // StepSeconds counts unscaled time, so at half speed nine seconds of game time need 18 stepped
    // seconds.
    engine::Time::timeScale(0.5f);
    StepSeconds(17.9f);  // 8.95 s of game time
    EXPECT_EQ(listenerCalls, 0);
    EXPECT_FALSE(log().Contains("Config Update Finish."));
    // Brings the total to 18.1 stepped seconds, or 9.05 s of game time, just past the limit.
    StepSeconds(0.2f);
    EXPECT_EQ(listenerCalls, 1);
}

TEST_F(RemoteConfigTest, AStartOverWaitsItsOwnNineSeconds) {
    // A stamp two hours old is not due, so Start skips the downloads and the wait begins at once.
    PlayerPrefs::SetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME, TicksAgo(7200));
    Start();
    ASSERT_EQ(RemoteConfigMgr::S()->checkIndex(), 1);
    StepSeconds(5);
    // Replaces the first run. The first would have ended at 9 s, but the next step stops at 9.5 s,
    // when the second run is 4.5 s old.
    Start();
    StepSeconds(4.5f);
    EXPECT_EQ(listenerCalls, 0) << "the first run's wait ended, but the second run has waited 4.5 s";
    // The second run is now 9.5 s old and calls the listener; the 12 s after that would show a
    // late call from the first run.
    StepSeconds(5);
    EXPECT_EQ(listenerCalls, 1);
    StepSeconds(12);
    EXPECT_EQ(listenerCalls, 1);
    EXPECT_EQ(log().Count("Config Update Finish."), 1u);
}

// The limit is three hours, compared in whole seconds: an age of 10800.5 s counts as 10800 and is
// not due, while 10801.5 s counts as 10801 and is. A future stamp gives a negative age and is not
// due either. Text or numbers that cannot be a valid stamp count as no stamp at all.
TEST_F(RemoteConfigTest, TheRefreshIsDueOnlyMoreThan10800SecondsAfterTheLastOne) {
    struct Case {
        const char* name;
        // A function rather than a string, so the age is measured when the case runs, not when the
        // array is built. The half seconds leave room for the time between writing the stamp and
        // reading it.
        std::function<std::string()> stamp;
        bool downloads;
    } cases[] = {
        {"two hours ago", [] { return TicksAgo(7200); }, false},
        {"exactly three hours ago", [] { return TicksAgo(10800.5); }, false},
        {"three hours and a second ago", [] { return TicksAgo(10801.5); }, true},
        {"in the future", [] { return TicksAgo(-3600); }, false},
        {"never", [] { return std::string(); }, true},
        // Not a stamp this program wrote: as if never downloaded, instead of failing every start.
        {"damaged", [] { return std::string("12:30 yesterday"); }, true},
        // Numbers no clock of this program could have written: beyond the year 9999, before year 1.
        {"far in the future", [] { return std::string("9223372036854775807"); }, true},
        {"the smallest number", [] { return std::string("-9223372036854775808"); }, true},
        {"the first day of year 1", [] { return std::string("0"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetEverything();
        // Has to follow the reset, which would otherwise undo the address, the switch and the
        // hooks.
        Prepare("/files/remote/ok");
        PlayerPrefs::SetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME, c.stamp());
        Start();
        // Read before any frame is stepped, so it shows which way Start itself decided.
        EXPECT_EQ(RemoteConfigMgr::S()->checkIndex(), c.downloads ? 0 : 1);
        ASSERT_TRUE(DownloadsOver());
        StepSeconds(9.5f);
        EXPECT_EQ(listenerCalls, 1);
        EXPECT_EQ(engine::FileIo::Exists(Local("remote_config.txt")), c.downloads);
        // Without this, files from a case that downloads would make the Exists check fail in a
        // later case that does not.
        std::filesystem::remove_all(FilePath::persistentDataPath4Res() + "config");
    }
}

TEST_F(RemoteConfigTest, OneFailedFileLeavesTheStampAndTheTablesAlone) {
    Prepare("/files/remote/partial");
    ASSERT_TRUE(engine::FileIo::MakeFolders(FilePath::persistentDataPath4Res() + "config"));
    // An older copy shows what a failed download does to an existing file: it is gone afterwards,
    // not kept.
    ASSERT_TRUE(engine::FileIo::WriteAtomic(Local("ad_config.txt"), "ID\told copy"));
    Start();
    ASSERT_TRUE(DownloadsOver());
    EXPECT_TRUE(engine::FileIo::Exists(Local("app_config.txt")));
    EXPECT_TRUE(engine::FileIo::Exists(Local("remote_config.txt")));
    EXPECT_FALSE(engine::FileIo::Exists(Local("ad_config.txt")));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Update Config Error:HotUpdateRes:ad_config.txt"));
    // With no stamp written, the next start finds the refresh due and tries again.
    EXPECT_EQ(Stamp(), "");
    StepSeconds(9.5f);
    EXPECT_EQ(listenerCalls, 1);
    // Two of the three files arrived, yet no table is read again: the refresh takes effect as a
    // whole or not at all.
    EXPECT_EQ(adRebuilds, 0);
    EXPECT_EQ(TDRemoteConfigTable::QueryString("key_app_state", ""), "online");
    EXPECT_FALSE(RemoteConfigMgr::S()->isDownloadRemoteSuccess());
}

// Here the server folder holds a page in place of the ad table. The content check looks for a
// leading "ID", so "<html>" fails, and so do the empty text and "I", which are too short to hold
// it.
TEST_F(RemoteConfigTest, AnErrorPageFailsTheContentCheck) {
    Prepare("/files/remote/errorpage");
    Start();
    ASSERT_TRUE(DownloadsOver());
    EXPECT_FALSE(engine::FileIo::Exists(Local("ad_config.txt")));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Update Config Error:HotUpdateRes:ad_config.txt"));
    EXPECT_EQ(Stamp(), "");
    EXPECT_TRUE(RemoteConfigMgr::CheckConfigFile("ID\tValue"));
    EXPECT_FALSE(RemoteConfigMgr::CheckConfigFile("<html>"));
    EXPECT_FALSE(RemoteConfigMgr::CheckConfigFile(""));
    EXPECT_FALSE(RemoteConfigMgr::CheckConfigFile("I"));
}

// With the switch off there is no download and no wait: the listener is called inside Start and
// the stage stays at -1.
TEST_F(RemoteConfigTest, WithoutTheSwitchTheListenerIsCalledAtOnce) {
    Prepare("/files/remote/ok", false);
    Start();
    EXPECT_EQ(listenerCalls, 1);
    EXPECT_EQ(checks, 1);
    StepSeconds(12);
    EXPECT_EQ(listenerCalls, 1);
    EXPECT_FALSE(log().Contains("Config Update Finish."));
    EXPECT_EQ(RemoteConfigMgr::S()->checkIndex(), -1);
}

// Tables that steer the program are taken only from where nobody on the way can change them.
TEST_F(RemoteConfigTest, APlainNetworkAddressIsRefusedBeforeTheFetch) {
    // Replaces the local server address that SetUp stored.
    setenv(DeploySettings::EnvironmentName(DeploySettings::RemoteConfigUrl).c_str(),
           "http://config.example.com", 1);
    Start();
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   std::string("Download refused, not a secure address: "
                                               "http://config.example.com/com.halvane.wendrix/config/") +
                                       file));
        EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                                   std::string("Update Config Error:HotUpdateRes:") + file));
    }
    // No frame has been stepped yet: refused addresses end the download stage within Start.
    EXPECT_EQ(RemoteConfigMgr::S()->checkIndex(), 1);
    // Failed downloads do not hold back the listener, which still comes after the usual wait.
    StepSeconds(9.5f);
    EXPECT_EQ(listenerCalls, 1);
    EXPECT_EQ(Stamp(), "");
    EXPECT_EQ(adRebuilds, 0);
    EXPECT_EQ(log().Count("Config Update Finish."), 1u);
}

TEST_F(RemoteConfigTest, ExtraFilesAreDownloadedWithTheThree) {
    // Must precede Start, so that the name is on the list when the downloads begin.
    RemoteConfigMgr::S()->AddExtendConfig("extra_config.txt");
    Start();
    ASSERT_TRUE(DownloadsOver());
    EXPECT_TRUE(engine::FileIo::Exists(Local("extra_config.txt")));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Update Config Success:HotUpdateRes:extra_config.txt"));
    // A stamp means that the whole refresh succeeded, the extra file included.
    EXPECT_FALSE(Stamp().empty());
}

TEST_F(RemoteConfigTest, TheAddressNamesTheBundleAndTheVersionWhenThereIsOne) {
    setenv(DeploySettings::EnvironmentName(DeploySettings::RemoteConfigUrl).c_str(),
           "https://cfg.example.com", 1);
    EXPECT_EQ(RemoteConfigMgr::GetDownloadUrl("a.txt"),
              "https://cfg.example.com/com.halvane.wendrix/config/a.txt");
    // The version becomes a path part of its own, with the blanks around it removed. When it is
    // empty, the part and its slash are left out.
    AppConfig::S()->m_ResUpdateVersion = " 2.1 ";
    EXPECT_EQ(RemoteConfigMgr::GetDownloadUrl("a.txt"),
              "https://cfg.example.com/com.halvane.wendrix/2.1/config/a.txt");
    EXPECT_EQ(RemoteConfigMgr::S()->GetLocalPath("a.txt"),
              FilePath::persistentDataPath4Res() + "config/a.txt");
}

// Rows belong to an app by the start of their key: "com.a.download_android" holds the address for
// "com.a". com.a has an https address and opens directly, com.b has none, and com.c and com.d have
// addresses that are refused, so those three go to the market hook.
TEST_F(RemoteConfigTest, AStorePageOpensByAddressOrThroughTheSocialManager) {
    std::vector<std::string> market;
    RemoteConfigHooks::openMarketDownloadPage = [&market](const std::string& id) { market.push_back(id); };
    TDAppConfigTable::Parse(Table({{"ID", "Value"},
                                   {"string", "string"},
                                   {"Id", "Value"},
                                   {"com.a", "Android"},
                                   {"com.a.download_android", "https://store.example.com/a"},
                                   {"com.b", "Android"},
                                   {"com.c", "Android"},
                                   {"com.c.download_android", "http://store.example.com/c.apk"},
                                   {"com.d", "Android"},
                                   {"com.d.download_android", "javascript:alert(1)"}}));
    // Comes after Parse, so the handlers asked for next are made from the new rows.
    TDAppConfigTable::Reset();
    for (const char* id : {"com.a", "com.b", "com.c", "com.d"})
        RemoteConfigMgr::S()->OpenAppDownloadUrl(TDAppConfigTable::GetConfigHandler(id));
    // A null handler opens nothing, as neither list below gains an entry for it.
    RemoteConfigMgr::S()->OpenAppDownloadUrl(nullptr);
    EXPECT_EQ(engine::Application::openedURLs(), std::vector<std::string>{"https://store.example.com/a"});
    // The address comes with the downloaded configuration: one the download rule refuses is not
    // handed to the browser, and the store page stands in for it.
    EXPECT_EQ(market, (std::vector<std::string>{"com.b", "com.c", "com.d"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Download refused, not a secure address: http://store.example.com/c.apk"));
}

// Each number after the first takes two decimal places: in "1.2.3" the 2 becomes 02 and the 3
// becomes 03, giving 1.0203. So "2.5" is 2.05, not 2.5. Text that is not a number throws.
TEST(RemoteConfigVersions, SafetyParseFloatJoinsTheTailDigits) {
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.2.3"), 1.0203f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("2.5"), 2.05f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("3"), 3.0f);
    EXPECT_THROW(RemoteConfigMgr::SafetyParseFloat("x.1"), engine::FormatException);
}

// The parts are compared as integers, so 1.10 is above 1.9 because 10 > 9. Missing parts count as
// 0, which makes "1.0" equal to "1", and blanks around the text are ignored.
TEST(RemoteConfigVersions, VersionsCompareNumberByNumber) {
    struct Case {
        const char *a, *b;
        int order;
    } cases[] = {
        {"1.10", "1.9", 1}, {"1.9", "1.10", -1}, {"1.0", "1", 0}, {"2.0.1", "2.0", 1}, {" 1.2 ", "1.2.0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(RemoteConfigMgr::CompareVersion(c.a, c.b), c.order);
    }
}

TEST_F(RemoteConfigTest, ANewerListedVersionIsFound) {
    const std::string self = engine::Application::identifier();  // running version 1.0.0
    // 1.0.10 is newer because 10 > 0 in the last part. An empty listed version means no update,
    // not an error.
    for (auto [listed, newer] : std::vector<std::pair<std::string, bool>>{
             {"1.0.10", true}, {"1.0.0", false}, {"0.9.9", false}, {"", false}}) {
        SCOPED_TRACE(listed);
        TDAppConfigTable::Parse(Table({{"ID", "Value"},
                                       {"string", "string"},
                                       {"Id", "Value"},
                                       {self, "Android"},
                                       {self + ".version", listed}}));
        TDAppConfigTable::Reset();
        EXPECT_EQ(RemoteConfigMgr::S()->CheckAppHasNewVersion(), newer);
    }
}

TEST(RemoteConfResponse, ReadsTheServiceAnswer) {
    auto answer =
        nlohmann::json::parse(R"({"data":{"app":"w","k":"key","ns":"n","v":"7"},"msg":"ok","success":true})")
            .get<RemoteConfResponse>();
    EXPECT_EQ(answer.data.k, "key");
    EXPECT_EQ(answer.data.v, "7");
    EXPECT_EQ(answer.msg, "ok");
    EXPECT_TRUE(answer.success);
    // A null flag reads as false, and the absent data and msg do not throw.
    auto empty = nlohmann::json::parse(R"({"success":null})").get<RemoteConfResponse>();
    EXPECT_FALSE(empty.success);
    // Writes the answer out and reads it back, so both directions must agree on the field names.
    EXPECT_EQ(nlohmann::json(answer).get<RemoteConfResponse>().data.app, "w");
}
