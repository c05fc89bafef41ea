// The UI pool and loader strategies.
#include <zip.h>

#include "engine/assets/asset_bundle.h"
#include "engine/core/game_object.h"
#include "framework/resources/loading/asset_bundle_res.h"
#include "framework/ui/dormant/ui_loader_strategy.h"
#include "framework/ui/ui_pool_strategy.h"
#include "framework/ui/ui_tools.h"
#include "support/panel_fixture.h"

using namespace Velorn;

namespace {

// Records what a strategy asks a loader to load.
class RecordingLoader : public IResLoader {
  public:
    std::vector<std::string> added;
    // Folds the arguments into one string, so that order, queue end and listener are compared
    // together: "Icon" added at the front without a listener becomes "Icon@front".
    bool Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) override {
        added.push_back(name + (lastOrder ? "@back" : "@front") + (listener ? "+listener" : ""));
        return true;
    }
    void ReleaseAllRes() override {}
    void UnloadImage(bool) override {}
};

class UIStrategiesTest : public testing_support::PanelTest {
  protected:
    // Writes a zip archive with one byte per entry, which the engine loads as an asset bundle. A
    // second call in the same test replaces the file, as the path is fixed and the archive is
    // truncated.
    std::string WriteBundle(const std::vector<std::string>& entries) {
        std::string path = dataDir() + "/ui.ab";
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        EXPECT_NE(archive, nullptr);
        // libzip reads the buffer when the archive is closed, not when the entry is added, so the
        // bytes must still exist then. The final 0 passed with them keeps libzip from freeing
        // them.
        static const char kBytes[] = "x";
        for (auto& name : entries)
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, kBytes, 1, 0), ZIP_FL_OVERWRITE);
        EXPECT_EQ(zip_close(archive), 0);
        return path;
    }
};

}  // namespace

// The strategy switches the layer of a whole subtree, inactive children included, and leaves the
// active flags alone. Allocating affects the item and what is below it, so the container stays
// hidden.
TEST_F(UIStrategiesTest, APooledUIObjectIsOnTheUILayerExactlyWhileItIsHandedOut) {
    engine::GameObject* container = engine::GameObject::Create("Pool");
    engine::GameObject* item = engine::GameObject::Create("Item", container);
    engine::GameObject* child = engine::GameObject::Create("Child", item);
    child->SetActive(false);
    IGameObjectPoolStrategy* strategy = UIPoolStrategy::S();
    strategy->ProcessContainer(container);
    EXPECT_EQ(container->layer, UITools::HIDE_LAYER);
    EXPECT_EQ(child->layer, UITools::HIDE_LAYER);
    strategy->OnAllocate(item);
    EXPECT_EQ(item->layer, UITools::UI_LAYER);
    EXPECT_EQ(child->layer, UITools::UI_LAYER);
    EXPECT_EQ(container->layer, UITools::HIDE_LAYER);
    strategy->OnRecycle(item);
    EXPECT_EQ(item->layer, UITools::HIDE_LAYER);
    EXPECT_EQ(child->layer, UITools::HIDE_LAYER);
    EXPECT_TRUE(child->activeSelf() == false && item->activeSelf());
}

TEST_F(UIStrategiesTest, ALoadedUIBundleQueuesEveryAssetAtTheFrontInTheBundlesOrder) {
    auto bundle =
        engine::AssetBundle::LoadFromFile(WriteBundle({"ui/panels/Shop.prefab", "ui/Icon.png", "Plain"}));
    ASSERT_NE(bundle, nullptr);
    IResPtr res = AssetBundleRes::Allocate("ui.ab");
    // Hands the bundle over directly, so the strategy sees a finished load without a loader having
    // run.
    res->asset(bundle);
    RecordingLoader sync, async;
    UILoaderStrategy::S()->OnSyncLoadFinish(&sync, static_cast<AssetBundleRes*>(res.get()));
    UILoaderStrategy::S()->OnAsyncLoadFinish(&async, static_cast<AssetBundleRes*>(res.get()));
    // Names lose their directory and extension, so "ui/panels/Shop.prefab" is asked for as "Shop".
    // The order is the one the bundle lists, which differs from the order the entries were written
    // in.
    const std::vector<std::string> expected{"Plain@front", "Icon@front", "Shop@front"};
    EXPECT_EQ(sync.added, expected);
    EXPECT_EQ(async.added, expected);
    bundle->Unload(false);
}

// One loader collects the calls for a resource with no bundle, for one whose bundle has been
// unloaded, and for one passed as a plain IRes, so a single addition from any of them fails the
// test.
TEST_F(UIStrategiesTest, ABundleThatDidNotLoadAddsNothing) {
    IResPtr res = AssetBundleRes::Allocate("none.ab");
    RecordingLoader loader;
    UILoaderStrategy::S()->OnSyncLoadFinish(&loader, static_cast<AssetBundleRes*>(res.get()));
    auto bundle = engine::AssetBundle::LoadFromFile(WriteBundle({"a.txt"}));
    // Unloaded before it is handed over: the resource then holds a bundle that is already gone. If
    // it were still listed, "a.txt" would be queued as "a".
    bundle->Unload(false);
    res->asset(bundle);
    UILoaderStrategy::S()->OnAsyncLoadFinish(&loader, static_cast<AssetBundleRes*>(res.get()));
    // The other resource kinds are not its business.
    UILoaderStrategy::S()->OnSyncLoadFinish(&loader, static_cast<IRes*>(res.get()));
    EXPECT_TRUE(loader.added.empty());
}
