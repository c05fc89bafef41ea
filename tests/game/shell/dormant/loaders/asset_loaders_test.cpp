/*
 * Runs the preloader manager, the sprite loader and the bundle, addressable and scene loaders
 * against assets, templates and scenes registered in memory under a path. A load that answers
 * through a callback delivers only once frames are stepped, so a test starts the load, steps the
 * world and then looks at what the callback stored. The fixture supplies the world, its frames and
 * the log in which the loaders' messages are looked up.
 */
#include "engine/assets/resources.h"
#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/shell/dormant/loaders/asset_addressable_loader.h"
#include "game/shell/dormant/loaders/asset_bundle_loader.h"
#include "game/shell/gameplay/asset_preloader_mgr.h"
#include "game/shell/loaders/sprite_loader.h"
#include "support/world_fixture.h"

using namespace Halvane::Game;

namespace {

class AssetLoadersTest : public testing_support::WorldTest {
  protected:
    // The component on the root is a mark: an instance that carries it must have been built from
    // this template.
    static void RegisterTemplate(const std::string& path) {
        engine::Resources::RegisterTemplate(
            path, [](engine::GameObject* root) { root->AddComponent<CustomShaderFinder>(); });
    }
};

// Never reports back on its own, so the test decides when preloading ends by calling OnLoadDone
// itself.
class CountingPreloader : public IAssetPreloader {
  public:
    void StartPreload() override { ++starts; }
    int starts = 0;
};

TEST_F(AssetLoadersTest, ThePreloaderIsDoneAtOnceWithoutPreloadersAndWhenEveryOneHasReported) {
    AssetPreloaderMgr* mgr = AssetPreloaderMgr::S();
    mgr->Init();
    EXPECT_TRUE(log().Contains("Asset preloader start........"));
    EXPECT_TRUE(mgr->IsPreloaderDone());
    auto preloader = std::make_shared<CountingPreloader>();
    mgr->AddAssetPreloader(preloader);
    // Adding the same preloader twice starts it once, and the single OnLoadDone below is enough to
    // finish, so a duplicate is not waited for either.
    mgr->AddAssetPreloader(preloader);
    EXPECT_EQ(preloader->starts, 1);
    EXPECT_FALSE(mgr->IsPreloaderDone());
    mgr->OnLoadDone();
    EXPECT_TRUE(mgr->IsPreloaderDone());
}

TEST_F(AssetLoadersTest, ATextureBecomesAWholeTextureSpriteWithItsPivotInTheMiddle) {
    engine::Resources::RegisterAsset("Tex/Banner", std::make_shared<engine::Texture>("Banner", 256, 128));
    std::shared_ptr<engine::Sprite> sprite = SpriteLoader::S()->GetSpriteByName("Resources/Tex/Banner");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 256);
    EXPECT_EQ(sprite->rect().height, 128);
    // The pivot is a fraction of the rect, not pixels: 0.5 of 256 by 128 is the point (128, 64).
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_TRUE(log().Contains("loaded init upgrade panel"));
    EXPECT_EQ(SpriteLoader::S()->GetSpriteByName("Resources/Tex/Missing"), nullptr);

    auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    SpriteLoader::S()->ResetImageSprite("Resources/Tex/Banner", image);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->rect().width, 256);
}

TEST_F(AssetLoadersTest, TheBundleLoaderHandsOverATemplateOrAnInstanceAndRefusesOtherAssets) {
    RegisterTemplate("Prefabs/Chest");
    engine::Resources::RegisterAsset("Tex/Banner", std::make_shared<engine::Texture>("Banner", 4, 4));
    AssetBundleLoader loader("ChestLoader");
    engine::GameObject* instance = nullptr;
    loader.InstantiateAsync("Resources/Prefabs/Chest", [&](engine::GameObject* obj) { instance = obj; });
    StepFrames(3);
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance->GetComponent<CustomShaderFinder>(), nullptr);

    AssetBundleLoader wrong("WrongLoader");
    bool called = false;
    // The path holds a texture but a template is asked for. The callback is then left out
    // altogether rather than called with null, and the error ends with the name given to the
    // loader.
    wrong.LoadAssetAsync("Resources/Tex/Banner",
                         [&](const std::shared_ptr<engine::PrefabAsset>&) { called = true; });
    StepFrames(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "not a valid scene-object template: WrongLoader"));
}

TEST_F(AssetLoadersTest, TheAddressableLoaderKeepsItsLastHandleUntilRelease) {
    RegisterTemplate("Prefabs/Hint");
    AssetAddressableLoader loader;
    engine::GameObject* instance = nullptr;
    loader.InstantiateAsync("Prefabs/Hint", [&](engine::GameObject* obj) { instance = obj; });
    // The callback does not run inside InstantiateAsync, so a caller must not use the result
    // straight after the call.
    EXPECT_EQ(instance, nullptr);
    Step();
    ASSERT_NE(instance, nullptr);
    // The Ref reads as null once its object is destroyed. It has to be taken before Release,
    // because the raw pointer would then dangle.
    engine::Ref<engine::GameObject> made(instance);
    loader.Release();
    Step();
    EXPECT_EQ(made.get(), nullptr);

    std::shared_ptr<engine::PrefabAsset> prefab;
    // Release does not use the loader up: the same one can load again.
    loader.LoadAssetAsync("Prefabs/Hint", [&](const std::shared_ptr<engine::PrefabAsset>& p) { prefab = p; });
    Step();
    EXPECT_NE(prefab, nullptr);
}

TEST_F(AssetLoadersTest, TheSceneLoaderLoadsAdditivelyAndUnloadsOnRelease) {
    engine::SceneManager::RegisterScene("WoodGameScene",
                                        [](engine::Scene&) { engine::GameObject::Create("Board"); });
    AssetAddressableSceneLoader loader;
    engine::Scene* loaded = nullptr;
    loader.LoadSceneAsync("WoodGameScene", [&](engine::Scene* scene) { loaded = scene; });
    StepFrames(3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("WoodGameScene"), loaded);
    // Unloading takes frames as well, so the scene is looked up by name only after more steps.
    loader.Release();
    StepFrames(3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("WoodGameScene"), nullptr);
}

}  // namespace
