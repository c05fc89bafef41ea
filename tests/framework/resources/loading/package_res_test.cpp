/*
 * Ships a small configuration table and two package files into a test folder, then checks how
 * table names turn into package, asset and scene resources. The set-up writes the files before it
 * initialises the resource manager. The tests then load by name through a loader, which pulls in
 * the packages a name needs, or take a resource straight from the manager to see what happens
 * without them. A recording strategy shows the order in which things opened, and a static counter
 * shows how many packages are open.
 */
#include <filesystem>

#include "fake_res.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/loading/asset_res.h"
#include "framework/resources/loading/internal_res.h"
#include "framework/resources/loading/res_factory.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/loading/scene_res.h"
#include "../shipped_folder.h"
#include "../table_files.h"

using namespace Velorn;

namespace {

// Asset names are written lower-case by the build, since the unit lookup compares them exactly.
class PackageResTest : public testing_support::ShippedFolderTest {
  protected:
    void SetUp() override {
        ShippedFolderTest::SetUp();
        AssetDataPackage::SerializeData d;
        d.m_Key = "ui";
        d.m_BuildTime = 1;
        // The panel package needs the common one, which itself has no dependencies. The order
        // matters, since the asset entries below refer to these units by index.
        d.m_ABUnitArray =
            std::vector<ABUnit>{ABUnit("ui/panel.ab", std::vector<std::string>{"ui/common.ab"}, "", 1, 1),
                                ABUnit("ui/common.ab", std::nullopt, "", 1, 1)};
        // The second value selects the kind (0 package, 1 asset, 2 scene) and the third is the
        // index of the unit: "logo" is an asset in unit 0, ui/panel.ab. "missing" is listed here
        // but not packed below, so its load gets as far as an open package and fails there.
        d.m_AssetDataArray = std::vector<AssetData>{AssetData("ui/panel.ab", 0, 0),
                                                    AssetData("ui/common.ab", 0, 1), AssetData("logo", 1, 0),
                                                    AssetData("missing", 1, 0), AssetData("title", 2, 0)};
        testing_support::WriteTable(shippedDir() + "/config/asset_bindle_config.bin", d);
        // Tests ask for this asset as "logo", so the folder, the extension and the capital letter
        // of the packed path do not take part in the match.
        ShipPackage(shippedDir() + "/Assets/ui/panel.ab", {{"panels/Logo.txt", "logo text"}});
        ShipPackage(shippedDir() + "/Assets/ui/common.ab", {{"common/Font.txt", "font"}});
        ResMgr::S()->InitResMgr();
        // The counter is static and outlives a test, so it is set to zero for the counts checked
        // below.
        AssetBundleRes::s_ActiveCount = 0;
    }
    testing_support::RecordingStrategy strategy;
};

}  // namespace

TEST_F(PackageResTest, TableNamesChooseThePackageKinds) {
    auto loader = ResLoader::Allocate("t", &strategy);
    loader->Add2Load("logo");
    loader->Add2Load("title");
    EXPECT_NE(ResMgr::S()->GetRes<AssetRes>("logo"), nullptr);
    EXPECT_NE(ResMgr::S()->GetRes<SceneRes>("title"), nullptr);
    EXPECT_NE(ResMgr::S()->GetRes<AssetBundleRes>("ui/panel.ab"), nullptr);
    // Adding "logo" brings in its package, and that package's own dependency before it. "title"
    // lives in the same package, which is already held, so it adds only itself.
    EXPECT_EQ(loader->heldNames(),
              (std::vector<std::string>{"ui/common.ab", "ui/panel.ab", "logo", "title"}));
}

TEST_F(PackageResTest, SyncLoadOpensPackagesBeforeTheAsset) {
    auto loader = ResLoader::Allocate("t", &strategy);
    auto text = loader->LoadSync<engine::TextAsset>("logo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "logo text");
    EXPECT_EQ(strategy.calls, (std::vector<std::string>{"sync-bundle:ui/common.ab", "sync-bundle:ui/panel.ab",
                                                        "sync-asset:logo", "all"}));
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 2);
    // Giving the loader back closes both packages and destroys the asset, even though the test
    // still has a pointer to it.
    loader->Recycle2Cache();
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 0);
    EXPECT_TRUE(text->IsDestroyed());
}

TEST_F(PackageResTest, AsyncLoadWaitsForThePackageThenLoadsTheAsset) {
    auto loader = ResLoader::Allocate("t", &strategy);
    bool done = false;
    loader->Add2Load("logo");
    loader->LoadAsync(Velorn::Run<>([&] { done = true; }));
    // Each of the three resources starts only when the one before it has finished, so the chain
    // needs several frames.
    StepFrames(6);
    ASSERT_TRUE(done);
    EXPECT_EQ(strategy.calls,
              (std::vector<std::string>{"async-bundle:ui/common.ab", "async-bundle:ui/panel.ab",
                                        "async-asset:logo", "all"}));
    EXPECT_EQ(
        std::dynamic_pointer_cast<engine::TextAsset>(ResMgr::S()->GetRes("logo", false)->asset())->text(),
        "logo text");
}

TEST_F(PackageResTest, UnloadImageFalseKeepsLoadedAssetsAlive) {
    auto loader = ResLoader::Allocate("t");
    auto text = loader->LoadSync<engine::TextAsset>("logo");
    ASSERT_NE(text, nullptr);
    // With false the loader lets go of the packages but keeps the assets loaded from them, unlike
    // Recycle2Cache, which destroys the text.
    loader->UnloadImage(false);
    EXPECT_EQ(loader->heldNames(), std::vector<std::string>{"logo"});
    EXPECT_FALSE(text->IsDestroyed());
    EXPECT_EQ(AssetBundleRes::s_ActiveCount, 0);
}

TEST_F(PackageResTest, SceneIsReadyAsSoonAsItsPackageIsOpen) {
    auto loader = ResLoader::Allocate("t");
    // Opens the package first: the scene is taken straight from the manager below, so no loader
    // would queue its package for it.
    loader->LoadSync("ui/panel.ab");
    IResPtr scene = ResMgr::S()->GetRes("title", true);
    scene->AddRef();
    EXPECT_TRUE(scene->LoadSync());
    EXPECT_EQ(scene->resState(), eResState::kReady);
    scene->SubRef();
}

TEST_F(PackageResTest, AssetWithoutItsPackageOpenFailsQuietlyWhenSync) {
    IResPtr logo = ResMgr::S()->GetRes("logo", true);
    // Held without a loader, which would have queued ui/panel.ab ahead of the asset.
    logo->AddRef();
    EXPECT_FALSE(logo->LoadSync());
    EXPECT_EQ(logo->resState(), eResState::kWaiting);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Failed to Load Asset, Not Find AssetBundleImage:ui/panel.ab"));
    logo->SubRef();
}

TEST_F(PackageResTest, MissingAssetOrPackageFailsWithItsMessage) {
    auto loader = ResLoader::Allocate("t");
    EXPECT_EQ(loader->LoadSync("missing"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed Load Asset:missing"));
    // The packages must be closed and forgotten by the manager before the file is removed;
    // otherwise the second loader would find ui/common.ab already open and the load could not
    // fail.
    loader->Recycle2Cache();
    Step();
    std::filesystem::remove(shippedDir() + "/Assets/ui/common.ab");
    auto other = ResLoader::Allocate("other");
    bool done = false;
    other->Add2Load("ui/common.ab");
    other->LoadAsync(Velorn::Run<>([&] { done = true; }));
    StepFrames(3);
    // The completion runs although the package failed: it means that the work is over, not that it
    // succeeded.
    EXPECT_TRUE(done);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed Load AssetBundle:ui/common.ab"));
}

TEST_F(PackageResTest, NameMissingFromTheTableIsReportedAtCreation) {
    // The kind is given directly, because a name that is not in the table could not select it. The
    // resource is still created, without dependencies, and its load fails.
    IResPtr res = ResFactory::Create("Unlisted", eResType::kABAsset);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find AssetData For Asset:Unlisted"));
    EXPECT_EQ(res->GetDependResList(), nullptr);
    EXPECT_FALSE(res->LoadSync());
}

TEST_F(PackageResTest, MissingBuiltInResourceTellsTheListenersFalse) {
    auto loader = ResLoader::Allocate("t");
    // Starts as true, so false can only have come from the listener.
    bool heard = true;
    loader->Add2Load("Resources/Config/None", ResListener([&](bool ok, IRes*) { heard = ok; }));
    loader->LoadSync();
    EXPECT_FALSE(heard);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Failed to Load Asset From Resources:Config/None"));
}
