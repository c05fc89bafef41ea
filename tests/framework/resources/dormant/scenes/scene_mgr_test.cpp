/*
 * Checks how the scene manager turns a scene name into a package, opens that package for the load
 * and gives its loader back. SetUp writes a table and one package to disk, starts the resource
 * manager on them and registers scenes with the engine, so a name can be known to the table, to
 * the engine, to both or to neither. Synchronous loads answer by return value, asynchronous ones
 * through a callback whose answers are collected as text. Frames must be stepped between an
 * asynchronous load of a listed scene and its answer.
 */
#include "framework/resources/dormant/scenes/scene_mgr.h"

#include <filesystem>
#include <optional>

#include "engine/core/game_object.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "../../shipped_folder.h"
#include "../../table_files.h"

using namespace Velorn;
using engine::LoadSceneMode;

namespace {

// The shipped table lists the package scene "level" in "scenes/level.ab" (shipped), "orphan" in a
// package that is missing, and "broken" under a unit index its package does not have. The engine
// knows the scenes "level", "orphan" and "menu".
class SceneMgrTest : public testing_support::ShippedFolderTest {
  protected:
    void SetUp() override {
        ShippedFolderTest::SetUp();
        AssetDataPackage::SerializeData d;
        d.m_Key = "scenes";
        d.m_BuildTime = 1;
        // The last argument of AssetData below is the index into this array: "level" points to 0,
        // "orphan" to 1.
        d.m_ABUnitArray = std::vector<ABUnit>{ABUnit("scenes/level.ab", std::nullopt, "", 1, 1),
                                              ABUnit("scenes/gone.ab", std::nullopt, "", 1, 1)};
        d.m_AssetDataArray =
            std::vector<AssetData>{AssetData("scenes/level.ab", 0, 0), AssetData("scenes/gone.ab", 0, 1),
                                   AssetData("level", 2, 0), AssetData("orphan", 2, 1)};
        testing_support::WriteTable(shippedDir() + "/config/asset_bindle_config.bin", d);
        // Table and package are on disk before InitResMgr runs. scenes/gone.ab is listed but not
        // shipped, which is what makes opening the package of "orphan" fail.
        ShipPackage(shippedDir() + "/Assets/scenes/level.ab", {{"level.txt", "scene data"}});
        ResMgr::S()->InitResMgr();
        // A table file cannot name a unit it lacks (its reader refuses it); added afterwards.
        AssetDataTable::S()->AddAssetData("scenes", AssetData("broken", 2, 7));
        // This count is static; starting from 0 lets a later check for 0 show that the opened
        // packages were closed again.
        AssetBundleRes::s_ActiveCount = 0;
        // "broken" is left out on purpose: it serves the name lookup, and no test loads it.
        for (const char* name : {"level", "orphan", "menu"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
    }
    static SceneMgr* mgr() { return SceneMgr::S(); }
    static std::string Active() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene ? scene->name() : std::string();
    }
    // The callback of an asynchronous load, as "name:result".
    SceneMgr::LoadCallback Record() {
        // The callback holds the fixture's pointer, so it must not run after the test has ended.
        return SceneMgr::LoadCallback([this](const std::string& name, bool ok) {
            answers.push_back(name + ":" + (ok ? "true" : "false"));
        });
    }
    std::vector<std::string> answers;
};

}  // namespace

TEST_F(SceneMgrTest, APackageSceneNamesItsUnitOrLogsWhyNot) {
    EXPECT_EQ(mgr()->GetSceneAssetBundleName("level"), "scenes/level.ab");
    EXPECT_EQ(mgr()->GetSceneAssetBundleName("nowhere"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find AssetData For Asset:nowhere"));
    // "broken" is in the table, so the first lookup succeeds; the step from unit index 7 to a
    // package fails, and the message names the index instead of the scene.
    EXPECT_EQ(mgr()->GetSceneAssetBundleName("broken"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find AssetBundle In Config:7"));
    auto loader = ResLoader::Allocate("probe");
    EXPECT_FALSE(mgr()->AddSceneAB2Loader("nowhere", loader));
    // A failed lookup must leave the loader as it was, without a half-made entry.
    EXPECT_EQ(loader->heldCount(), 0u);
    EXPECT_TRUE(mgr()->AddSceneAB2Loader("level", loader));
    EXPECT_EQ(loader->heldNames(), std::vector<std::string>{"scenes/level.ab"});
    // The test allocated this loader itself, so the manager will not give it back.
    loader->Recycle2Cache();
}

// The package opens for the load and is let go of as soon as the engine has the scene; the empty
// loader stays until the next scene load gives it back.
TEST_F(SceneMgrTest, APackageSceneLoadsThenLetsItsPackageGo) {
    // Loaders that are already active are counted in, so the checks below compare against this
    // number instead of 0.
    int loaders = ResLoader::activeResLoaderCount();
    EXPECT_TRUE(mgr()->LoadABSceneFromSync("level", LoadSceneMode::Single));
    ASSERT_NE(mgr()->currentLoader(), nullptr);
    EXPECT_EQ(mgr()->currentLoader()->loaderName(), "SceneMgr");
    EXPECT_EQ(mgr()->currentLoader()->heldCount(), 0u);
    // The call has already answered true, but the active scene is looked at after a frame has run.
    Step();
    EXPECT_EQ(Active(), "level");
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 0);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders + 1);

    // A scene load without a package still gives back the loader of the load before: the count
    // falls from loaders + 1 to loaders.
    EXPECT_TRUE(mgr()->LoadBuildInSceneSync("menu", LoadSceneMode::Single));
    EXPECT_EQ(mgr()->currentLoader(), nullptr);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
    Step();
    EXPECT_EQ(Active(), "menu");
}

TEST_F(SceneMgrTest, ASceneTheEngineDoesNotKnowFailsWithItsName) {
    EXPECT_FALSE(mgr()->LoadBuildInSceneSync("unknown", LoadSceneMode::Single));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "SceneManager LoadBuildInSceneSysn Failed! SceneName:unknown"));
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "ArgumentException"));
    // An unlisted scene must not leave a current loader behind, even though the call got as far as
    // looking for its package.
    EXPECT_FALSE(mgr()->LoadABSceneFromSync("nowhere", LoadSceneMode::Single));
    EXPECT_EQ(mgr()->currentLoader(), nullptr);
}

TEST_F(SceneMgrTest, AnUnlistedPackageSceneAnswersFalseAtOnceAndKeepsNoLoader) {
    int loaders = ResLoader::activeResLoaderCount();
    mgr()->LoadABSceneAsync("nowhere", Record(), LoadSceneMode::Single);
    // No frame has run yet, so the answer came from inside the call. Callers must be ready for
    // their callback before LoadABSceneAsync returns.
    EXPECT_EQ(answers, std::vector<std::string>{"nowhere:false"});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find AssetData For Asset:nowhere"));
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
    // A null callback is allowed, and the loader is given back on this path as well.
    mgr()->LoadABSceneAsync("nowhere", nullptr, LoadSceneMode::Single);
    EXPECT_EQ(ResLoader::activeResLoaderCount(), loaders);
}

TEST_F(SceneMgrTest, AsynchronousLoadsAnswerOnceTheEngineHasTheScene) {
    mgr()->LoadABSceneAsync("level", Record(), LoadSceneMode::Single);
    // Unlike the unlisted scene, a listed one is not answered inside the call.
    EXPECT_TRUE(answers.empty());
    StepFrames(6);
    EXPECT_EQ(answers, std::vector<std::string>{"level:true"});
    EXPECT_EQ(Active(), "level");
    EXPECT_EQ(mgr()->currentLoader()->heldCount(), 0u);

    mgr()->LoadBuildInSceneAsync("menu", Record(), LoadSceneMode::Additive);
    EXPECT_EQ(mgr()->currentLoader(), nullptr);
    StepFrames(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"level:true", "menu:true"}));
    // Looked up by name because the load was additive; the test makes no claim about which scene
    // is active now.
    EXPECT_NE(engine::SceneManager::GetSceneByName("menu"), nullptr);

    mgr()->LoadBuildInSceneAsync("unknown", Record(), LoadSceneMode::Single);
    StepFrames(3);
    // An unknown built-in scene also answers through the callback, after frames have run, and not
    // by throwing at the caller.
    EXPECT_EQ(answers.back(), "unknown:false");
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "SceneManager LoadBuindInSceneAsync Not Done! SceneName:unknown"));
}

// The scene load is still tried when its package does not open, and reports its own result.
TEST_F(SceneMgrTest, APackageThatFailsToOpenStillLetsTheSceneLoadBeTried) {
    mgr()->LoadABSceneAsync("orphan", Record(), LoadSceneMode::Single);
    StepFrames(6);
    // True although the package is missing: SetUp registered "orphan" with the engine, and the
    // answer reports the scene load alone. The package failure shows up in the log line only.
    EXPECT_EQ(answers, std::vector<std::string>{"orphan:true"});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed Load AssetBundle:scenes/gone.ab"));
    EXPECT_EQ(Active(), "orphan");
}
