/*
 * Checks how the SDK configuration and the A/B test configuration are loaded from JSON assets, and
 * what they fall back to when an asset is missing or damaged. A test either uses the shipped
 * package or points the application at one of its own through UsePackage. Both singletons load on
 * the first call of S() and keep the result, so a package or environment variable has to be in
 * place before that call, or Reset has to come in between. Further tests cover the variant lookup,
 * table replacement and keys taken from deployment settings.
 */
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/tables/ab_remote_key_value_config.h"
#include "framework/tables/ab_test_mgr_chs.h"
#include "framework/tables/sdk_config.h"
#include "framework/tables/table_class_registry.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

class ConfigAssetTest : public testing_support::WorldTest {
  protected:
    // The base set-up runs first; the path is saved afterwards, before a test can change it.
    void SetUp() override {
        WorldTest::SetUp();
        m_ShippedPath = engine::Application::dataPath();
    }
    // The shipped package is a process-wide fact that the world reset keeps.
    void TearDown() override {
        // Put back before the base tear-down, so that the next test finds the shipped package
        // again.
        engine::Application::dataPath(m_ShippedPath);
        WorldTest::TearDown();
    }
    std::string m_ShippedPath;

    // A package of built-in resources of the test's own, holding the given files.
    void UsePackage(const std::vector<std::pair<std::string, std::string>>& files) {
        std::string root = dataDir() + "/package";
        for (const auto& [path, text] : files) {
            std::string full = root + "/Resources/" + path;
            // Asset paths such as Config/SDKConfig.json have folders of their own, which must
            // exist before the write.
            engine::FileIo::MakeFolders(std::filesystem::path(full).parent_path().string());
            ASSERT_TRUE(engine::FileIo::WriteAtomic(full, text));
        }
        // Needed for the empty list, where the loop creates no folder.
        engine::FileIo::MakeFolders(root + "/Resources");
        engine::Application::dataPath(root);
    }
};

TEST_F(ConfigAssetTest, TheShippedSdkConfigurationFillsEveryBlock) {
    SDKConfig* c = SDKConfig::S();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->bundleID(), engine::Application::identifier());
    EXPECT_FALSE(c->adsConfig.applovinMaxConfig.sdk_key.empty());
    EXPECT_FALSE(c->adsConfig.tradPlusConfig.sdk_key.empty());
    EXPECT_FALSE(c->adsConfig.isRemote);
    EXPECT_FALSE(c->dataAnalysisConfig.thinkingDataConfig.serverUrl.empty());
    EXPECT_FALSE(c->dataAnalysisConfig.plexasdkConfig.afAppKey.empty());
    EXPECT_FALSE(c->socialConfig.fbConfig.shareLink.empty());
    EXPECT_EQ(c->dataAnalysisConfig.thinkingDataConfig.priority, 2);
    EXPECT_EQ(c->firebaseConfig.remoteInter, "-1|22|-1|-1");
    // A second call returns the same object, so callers may compare or keep the pointer until a
    // Reset.
    EXPECT_EQ(SDKConfig::S(), c);
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
}

TEST_F(ConfigAssetTest, EachBlockNamesItsAdapterClass) {
    SDKConfig c;
    EXPECT_EQ(c.adsConfig.applovinMaxConfig.adapterClassName(), "Velorn.ApplovinMaxAdsAdapter");
    EXPECT_EQ(c.adsConfig.tradPlusConfig.adapterClassName(), "Velorn.TradPlusAdsAdapter");
    EXPECT_EQ(c.dataAnalysisConfig.appsflyerConfig.adapterClassName(), "Velorn.AppsflyerDataAdapter");
    EXPECT_EQ(c.dataAnalysisConfig.thinkingDataConfig.adapterClassName(), "Velorn.ThinkingDataAdapter");
    EXPECT_EQ(FirebaseDataConfig().adapterClassName(), "Velorn.FirebaseDataAdapter");
    EXPECT_EQ(TTEvtConfig().adapterClassName(), "Velorn.TTEvtAdapter");
    // The base type has no adapter, which it shows by an empty name.
    EXPECT_EQ(SDKAdapterConfig().adapterClassName(), "");
}

TEST_F(ConfigAssetTest, AMissingSdkConfigurationIsReportedAndEveryMemberKeepsItsDefault) {
    UsePackage({});
    SDKConfig* c = SDKConfig::S();
    // S() never answers null here: without the asset it still builds an object from the member
    // defaults.
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find SDK Config, Will Use Default App Config."));
    EXPECT_TRUE(c->adsConfig.isEnable);
    EXPECT_TRUE(c->adsConfig.applovinMaxConfig.sdk_key.empty());
    EXPECT_EQ(c->dataAnalysisConfig.appsflyerConfig.priority, 1);
    EXPECT_EQ(c->firebaseConfig.description, "Ecpm_bonus_events");
    EXPECT_EQ(c->firebaseConfig.remoteName, "Ecpm_bonus");
    // The default object is kept as well, so the search for the asset is not repeated on each
    // call.
    EXPECT_EQ(SDKConfig::S(), c);
}

TEST_F(ConfigAssetTest, ADamagedSdkConfigurationIsReportedAndTreatedAsMissing) {
    // A string where a bool is expected makes the whole asset fail, not just this member, so two
    // errors are logged: one for the damage and one for the missing configuration.
    UsePackage({{"Config/SDKConfig.json", "{\"adsConfig\": {\"isRemote\": \"yes\"}}"}});
    SDKConfig* c = SDKConfig::S();
    EXPECT_FALSE(c->adsConfig.isRemote);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Damaged configuration asset Resources/Config/SDKConfig"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find SDK Config"));
}

TEST_F(ConfigAssetTest, AbValuesAreTheDefaultsOfTestsThatListVariants) {
    // The pair has a default of "7" but an empty list of variants, so it is not taken in and its
    // key answers with an empty string, like a key that is absent.
    UsePackage({{"ABRemoteConfig.json",
                 R"({"keyValuePair": [{"key": "special_event", "defaultValue": "7", "values": []}],
                     "tableRemotePair": []})"}});
    ABTestMgr_CHS* ab = ABTestMgr_CHS::S();
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "ABTestMgr_CHS init"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Init[ABRemoteConfig]"));
    EXPECT_EQ(ab->GetValueString("special_event"), "");
    EXPECT_EQ(ab->GetValueString("other"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "not contain this key: other"));
}

TEST_F(ConfigAssetTest, TheShippedAbConfigurationServesItsDefault) {
    EXPECT_EQ(ABTestMgr_CHS::S()->GetValueString("special_event"), "0");
}

TEST_F(ConfigAssetTest, AMissingAbConfigurationHasNoKeys) {
    UsePackage({});
    // The lookup still works without the asset and answers with an empty string.
    EXPECT_EQ(ABTestMgr_CHS::S()->GetValueString("special_event"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find  ABRemoteConfig, Will Use Default Config."));
}

TEST_F(ConfigAssetTest, AKeyListedTwiceKeepsItsFirstPair) {
    // A key may be written as a number or as a name. Here 20 and "special_event" are the same key,
    // so the second pair is a duplicate: it is reported, and the value stays "a".
    UsePackage({{"ABRemoteConfig.json",
                 R"({"keyValuePair": [{"key": 20, "defaultValue": "a", "values": ["a"]},
                                      {"key": "special_event", "defaultValue": "b", "values": ["b"]}]})"}});
    EXPECT_EQ(ABTestMgr_CHS::S()->GetValueString("special_event"), "a");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "special_event twice"));
}

TEST_F(ConfigAssetTest, CheckAbRemoteInitAnswersTrueOnceInItsFirstStep) {
    int calls = 0;
    bool answer = false;
    ABTestMgr_CHS* ab = ABTestMgr_CHS::S();
    // The routine runs up to its first pause inside StartCoroutine, so the callback has already
    // been called when this returns, before any frame.
    engine::RoutineHandle handle = ab->StartCoroutine(ab->CheckABRemoteInit([&](bool ok) {
        ++calls;
        answer = ok;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(answer);
    // Further frames must not repeat the answer, and the handle must no longer be running.
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine::World::Get().routines().IsRunning(handle));
}

// The default "levels_b" is not the first variant, "levels", so the table is to be read from
// another file. The returned entry joins that file name with the store registered for the class.
TEST_F(ConfigAssetTest, ReloadTableNamesTheFilesOfTablePairsOffTheirFirstVariant) {
    UsePackage({{"ABRemoteConfig.json",
                 R"({"tableRemotePair": [{"key": "special_event", "tableClassName": "TDDemoTable",
                                          "defaultValue": "levels_b", "values": ["levels", "levels_b"]}]})"}});
    // Static because the registry holds a bare pointer to it, which may outlive this test. The
    // methods are stubs: the test compares the address and reads no table.
    static struct Store : ITableStore {
        uint64_t ReserveRead() override { return 1; }
        TableParseResult ParseFresh(TableBytes, uint64_t) override { return {}; }
        void InstallRead(const std::shared_ptr<void>&, uint64_t) override {}
    } store;
    // Registered under the full name, while the asset gives just "TDDemoTable"; the lookup has to
    // match the two.
    TableClassRegistry::Register("Halvane.Game.TDDemoTable", &store);
    auto tables = ABTestMgr_CHS::S()->ReloadTable(nullptr);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].tableName, "levels_b");
    EXPECT_EQ(tables[0].onParse(), &store);
}

TEST_F(ConfigAssetTest, TheAnalyticsKeysAreDeploymentSettingsThatTheEnvironmentOverrides) {
    std::string shipped =
        engine::FileIo::ReadAll(engine::Application::dataPath() + "/Resources/Config/SDKConfig.json")
            .value_or("");
    // An unreadable file gives an empty string, in which the searches below would find nothing and
    // pass. This check stops the test first.
    ASSERT_NE(shipped.find("dataAnalysisConfig"), std::string::npos);
    for (const char* key : {"appKey", "appToken", "appId", "afAppKey", "serverUrl"})
        EXPECT_EQ(shipped.find(std::string("\"") + key + "\""), std::string::npos)
            << key << " is in the asset";
    // A reference into the current instance, so it is used only before the Reset further down.
    const DataAnalysisConfig& d = SDKConfig::S()->dataAnalysisConfig;
    EXPECT_EQ(d.thinkingDataConfig.appId, DeploySettings::Get(ThinkingDataConfig::AppIdSetting));
    EXPECT_FALSE(d.appsflyerConfig.appKey.empty());
    EXPECT_FALSE(d.adjustConfig.appToken.empty());

    std::string variable = DeploySettings::EnvironmentName(AppsflyerConfig::AppKeySetting);
    // The variable name is the setting name in capitals with underscores, after the program's
    // prefix.
    EXPECT_EQ(variable, "WENDRIX_APPSFLYER_APP_KEY");
    setenv(variable.c_str(), "from-the-environment", 1);
    // The instance above was built without the variable, so it has to be dropped before the new
    // value can be seen.
    SDKConfig::Reset();
    // A copy, so the value can still be compared after the variable is removed.
    std::string fromEnvironment = SDKConfig::S()->dataAnalysisConfig.appsflyerConfig.appKey;
    unsetenv(variable.c_str());
    EXPECT_EQ(fromEnvironment, "from-the-environment");
}

}  // namespace

namespace {

TEST_F(ConfigAssetTest, TheMediationKeyIsADeploymentSettingThatTheEnvironmentOverrides) {
    std::string shipped =
        engine::FileIo::ReadAll(engine::Application::dataPath() + "/Resources/Config/SDKConfig.json")
            .value_or("");
    // The search is limited to the line on which this block starts, because tradPlusConfig has a
    // field called sdk_key too and a search of the whole file could find that one.
    size_t block = shipped.find("\"applovinMaxConfig\"");
    ASSERT_NE(block, std::string::npos);
    std::string line = shipped.substr(block, shipped.find('\n', block) - block);
    EXPECT_EQ(line.find("sdk_key"), std::string::npos) << "the key is not in the asset";
    // Refers to a member of the current instance, so both checks on it come before the Reset.
    const std::string& key = SDKConfig::S()->adsConfig.applovinMaxConfig.sdk_key;
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(key, DeploySettings::Get(ApplovinMaxConfig::SdkKeySetting));

    std::string variable = DeploySettings::EnvironmentName(ApplovinMaxConfig::SdkKeySetting);
    setenv(variable.c_str(), "key-from-the-environment", 1);
    SDKConfig::Reset();
    std::string fromEnvironment = SDKConfig::S()->adsConfig.applovinMaxConfig.sdk_key;
    unsetenv(variable.c_str());
    // Drops the instance that was built from the variable, so the test key does not stay in the
    // shared configuration.
    SDKConfig::Reset();
    EXPECT_EQ(fromEnvironment, "key-from-the-environment");
}

}  // namespace
