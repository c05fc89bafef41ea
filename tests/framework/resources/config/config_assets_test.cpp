/*
 * Checks where the program's two configuration singletons, AppConfig and ProjectPathConfig, get
 * their values: from the named asset, else from the default asset, else from values built into the
 * code. Each test writes JSON files into a data folder of its own and then calls S() or a static
 * getter, which loads on first use and keeps the result until Reset. The files therefore have to
 * be written before the first access. The log is part of what is checked, since it tells which
 * step of the fallback was reached.
 */
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/io/application.h"
#include "framework/resources/config/app_config.h"
#include "framework/resources/files/project_path_config.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/loading/res_loader.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

// A shipped folder of the test's own, holding only the configuration files a test writes.
class ConfigAssetsTest : public testing_support::WorldTest {
  protected:
    // The old data path has to be read before it is replaced, because TearDown puts it back and
    // one test returns to it. The folder is made here since Ship's output stream creates files but
    // no directories.
    void SetUp() override {
        WorldTest::SetUp();
        saved_ = engine::Application::dataPath();
        shipped_ = dataDir() + "-config";
        std::filesystem::create_directories(shipped_ + "/Resources/Config");
        engine::Application::dataPath(shipped_);
    }
    void TearDown() override {
        engine::Application::dataPath(saved_);
        WorldTest::TearDown();
        std::filesystem::remove_all(shipped_);
    }
    // The stream is a temporary, so the file is closed and complete when Ship returns. A second
    // call with the same name replaces the old content.
    void Ship(const std::string& name, const std::string& json) {
        std::ofstream(shipped_ + "/Resources/Config/" + name + ".json") << json;
    }
    std::string saved_, shipped_;
};

}  // namespace

TEST_F(ConfigAssetsTest, ShippedAssetsOfTheProgramAreComplete) {
    // Back to the path from before SetUp, as this test reads the program's own assets and not the
    // empty folder.
    engine::Application::dataPath(saved_);
    ASSERT_NE(AppConfig::S(), nullptr);
    EXPECT_EQ(AppConfig::S()->name(), "AppConfig");
    EXPECT_EQ(ProjectPathConfig::S()->name(), "ProjectConfig");
    // S() gives an object even when no asset can be read, so the checks above need the log as
    // well: a fall back to built-in values would leave an error here.
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty());
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
}

TEST_F(ConfigAssetsTest, MissingProjectConfigFallsBackToTheDefaultAsset) {
    Ship("DefaultProjectConfig", R"({"m_UIRootPath": "Resources/UI/Other", "m_ABRelativePath": "Bundles/"})");
    EXPECT_EQ(ProjectPathConfig::uiRootPath(), "Resources/UI/Other");
    // The shipped JSON does not set this name, so a field left out keeps its built-in value.
    EXPECT_EQ(ProjectPathConfig::abConfigfileName(), "asset_bindle_config.bin");
    // Two getters have run by now, yet the message appears once: the first one loaded the
    // configuration and the second used what was kept.
    EXPECT_EQ(log().Count("Not Find Project Config File, Try Load Default Config."), 1u);
    // The one relative path "Bundles/" is put below several roots from here on, and
    // AssetBundleUrl2Name takes root and folder off again, which leaves "ui/panel.ab".
    EXPECT_EQ(ProjectPathConfig::exportRootFolder(), "StreamingAssets/Bundles/");
    EXPECT_EQ(ProjectPathConfig::AssetBundleUrl2Name(FilePath::streamingAssetsPath() + "Bundles/ui/panel.ab"),
              "ui/panel.ab");
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2ExterUrl("ui/a.ab"), dataDir() + "/Res/Bundles/ui/a.ab");
    EXPECT_EQ(ProjectPathConfig::AssetBundleName2Url("ui/a.ab"), shipped_ + "/Bundles/ui/a.ab");
    EXPECT_EQ(ProjectPathConfig::absExportRootFolder(), shipped_ + "/Bundles/");
}

TEST_F(ConfigAssetsTest, MissingOrDamagedAssetsEndInBuiltInDefaultsWithAnError) {
    // The empty string stands for no file at all; the second text cannot be parsed, and the third
    // is valid JSON with a number where text belongs.
    for (std::string damaged :
         {std::string(), std::string("{not json"), std::string(R"({"m_UIRootPath": 3})")}) {
        SCOPED_TRACE(damaged);
        // S() keeps its object, so without a reset the second and third round would see the result
        // of the first.
        testing_support::ResetEverything();
        engine::Application::persistentDataPath(dataDir());
        std::filesystem::remove_all(shipped_ + "/Resources/Config");
        std::filesystem::create_directories(shipped_ + "/Resources/Config");
        if (!damaged.empty()) {
            // Both files get the damaged text, because a readable default would end the fallback
            // before the built-in values.
            Ship("ProjectConfig", damaged);
            Ship("DefaultProjectConfig", damaged);
        }
        log().Clear();
        ProjectPathConfig* config = ProjectPathConfig::S();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->m_UIRootPath, "Resources/UI/UIRoot");
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Default Project Config File!"));
        if (!damaged.empty()) {
            EXPECT_TRUE(log().Contains(engine::LogType::Error, "Damaged Project Config File:"));
        }
        // The built-in result is kept like a loaded one: asking again gives the same object.
        EXPECT_EQ(ProjectPathConfig::S(), config);
    }
}

TEST_F(ConfigAssetsTest, ResetReadsTheAssetAgain) {
    Ship("ProjectConfig", R"({"m_TableFolder": "one/"})");
    EXPECT_EQ(ProjectPathConfig::tableFolder(), "one/");
    Ship("ProjectConfig", R"({"m_TableFolder": "two/"})");
    // The file already says "two/", but the value read first stays until Reset drops it.
    EXPECT_EQ(ProjectPathConfig::tableFolder(), "one/");
    ProjectPathConfig::Reset();
    EXPECT_EQ(ProjectPathConfig::tableFolder(), "two/");
    EXPECT_EQ(ProjectPathConfig::ResourcesPath2Path("Resources/UI/UIRoot"), "UI/UIRoot");
}

TEST_F(ConfigAssetsTest, AppConfigFallsBackToDefaultThenToBuiltIns) {
    Ship("DefaultAppConfig", R"({"m_LogLevel": 2, "m_IsGuideActive": true})");
    EXPECT_EQ(AppConfig::S()->m_LogLevel, LogLevel::Error);
    EXPECT_TRUE(AppConfig::S()->isGuideActive());
    EXPECT_EQ(log().Count("Not Find App Config, Will Use Default App Config."), 1u);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), 0);

    AppConfig::Reset();
    // The default file goes, and the resources are reset along with AppConfig, so that nothing
    // loaded earlier can answer in place of the built-in values.
    std::filesystem::remove(shipped_ + "/Resources/Config/DefaultAppConfig.json");
    engine::Resources::Reset();
    log().Clear();
    AppConfig* builtIn = AppConfig::S();
    ASSERT_NE(builtIn, nullptr);
    EXPECT_EQ(builtIn->m_LogLevel, LogLevel::Max);
    EXPECT_TRUE(builtIn->dumpToFile());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Default App Config File!"));
    EXPECT_EQ(AppConfig::S(), builtIn);
}

TEST_F(ConfigAssetsTest, AppConfigReadsEveryFieldAndAppliesItsLogLevel) {
    Ship("AppConfig",
         R"({"m_ServerIp": "live", "m_TestServerIp": "test", "m_AppMode": 1, "m_ServerPort": 8080,
        "m_DebugSetting": {"m_DumpPath": "/tmp/d", "m_DumpToScreen": true}, "m_LogLevel": 3,
        "m_CloudUtl": "https://cloud", "m_IsCloudLevel": true, "m_ResUpdateVersion": "v2"})");
    AppConfig* c = AppConfig::S();
    // The file sets mode 1, for which serverIp() gives the test address; after the switch to
    // ReleaseMode the same getter gives the live one.
    EXPECT_EQ(c->serverIp(), "test");
    c->appMode(APP_MODE::ReleaseMode);
    EXPECT_EQ(c->serverIp(), "live");
    c->serverIp("changed");
    EXPECT_EQ(c->m_ServerIp, "changed");
    EXPECT_EQ(c->serverPort(), 8080u);
    EXPECT_EQ(c->dumpPath(), "/tmp/d");
    EXPECT_TRUE(c->dumpToScreen());
    // m_DebugSetting is given without this switch, so defaults also hold inside a nested object
    // that is partly filled in.
    EXPECT_TRUE(c->dumpToFile());
    EXPECT_EQ(c->cloudUrl(), "https://cloud");
    EXPECT_TRUE(c->isCloudLevel());
    EXPECT_FALSE(c->isCloudLanguage());
    EXPECT_EQ(c->resUpdateVersion(), "v2");
    c->InitAppConfig();
    EXPECT_TRUE(log().Contains("Init[AppConfig]"));
    // The 3 in the file is LogLevel::Warning, and after InitAppConfig it is the level of the
    // global Log.
    EXPECT_EQ(Log::Level(), LogLevel::Warning);
}
