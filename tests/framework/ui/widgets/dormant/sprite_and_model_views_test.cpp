/*
 * Exercises two display widgets in a simulated world: an animation that steps a sprite renderer
 * through named sprites, and a model preview that draws through its own camera into a texture for
 * a UI image. Both fixtures build their objects inside the Instantiate callback, so the fields are
 * set by the time a test reads the result. Time moves only when a test steps the world. The checks
 * on sprite loaders and temporary textures compare with a count taken beforehand, so that objects
 * left behind by a widget show up as a difference.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/ui/widgets/dormant/model_show_3d.h"
#include "framework/ui/widgets/dormant/model_show_3d_mgr.h"
#include "framework/ui/widgets/dormant/sprite_anim.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;

namespace {

constexpr float kFrame = 0.05f;

class SpriteAnimTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const char* name : {"F0", "F1", "F2"}) {
            auto sprite = Sprite::Create(name, 8, 8);
            Resources::RegisterAsset(std::string("Anim/") + name, sprite);
            sprites.push_back(sprite);
        }
        // Taken before a coin exists, so a test can tell the coin's own loader from those that
        // were already active.
        baseLoaders = ResLoader::activeResLoaderCount();
    }
    // A coin that turns through `names` every half second.
    SpriteAnim* Coin(std::vector<std::string> names) {
        GameObject* go = GameObject::Instantiate("Coin", [&](GameObject* root) {
            root->AddComponent<SpriteRenderer>();
            auto* anim = root->AddComponent<SpriteAnim>();
            anim->m_Duration = 0.5f;
            anim->m_SpritesNames = names;
        });
        return go->GetComponent<SpriteAnim>();
    }
    // Compared by raw pointer with the entries of `sprites`, which the fixture keeps alive for the
    // whole test.
    static Sprite* Shown(const SpriteAnim* anim) {
        return anim->GetComponent<SpriteRenderer>()->sprite.get();
    }

    std::vector<std::shared_ptr<Sprite>> sprites;
    int baseLoaders = 0;
};

}  // namespace

TEST_F(SpriteAnimTest, ItStartsOnTheSecondNameAndTurnsAFrameEveryDuration) {
    SpriteAnim* anim = Coin({"Resources/Anim/F0", "Resources/Anim/F1", "Resources/Anim/F2"});
    EXPECT_EQ(Shown(anim), sprites[1].get());
    // The steps stay one frame clear of each half-second mark: 0.45 s is just before the first
    // turn, 0.55 s just after it and 1.05 s just after the second. Landing on the mark itself
    // would leave the result to float rounding.
    StepSeconds(0.45f, kFrame);
    EXPECT_EQ(Shown(anim), sprites[1].get()) << "not before half a second";
    StepSeconds(0.1f, kFrame);
    EXPECT_EQ(Shown(anim), sprites[2].get());
    StepSeconds(0.5f, kFrame);
    EXPECT_EQ(Shown(anim), sprites[0].get()) << "round again";
}

TEST_F(SpriteAnimTest, ASingleNameShowsItsSpriteOnEveryTick) {
    SpriteAnim* anim = Coin({"Resources/Anim/F2"});
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(Shown(anim), sprites[2].get());
        // With one name the next index wraps to 0 again, so the sprite has to stay across turns
        // instead of going blank.
        EXPECT_EQ(anim->currentIndex(), 0);
        StepSeconds(0.5f, kFrame);
    }
}

TEST_F(SpriteAnimTest, NewNamesRebuildOnOneTimerAndDestroyingReleasesTheSprites) {
    SpriteAnim* anim = Coin({"Resources/Anim/F0", "Resources/Anim/F1"});
    // F1 is shown at this point, at index 1 of the two names.
    ASSERT_TRUE(anim->ticking());
    // Both timers would be due in the same frame: a second one left running turns two frames a tick.
    anim->spriteNames({"Resources/Anim/F2", "Resources/Anim/F0", "Resources/Anim/F1"});
    // The index moves on from 1 to 2, and in the new list that is F1 again, hence sprites[1].
    EXPECT_EQ(Shown(anim), sprites[1].get()) << "the frame after the one shown goes on";
    EXPECT_TRUE(anim->ticking());
    // The rebuild must give back the loader of the first list: one coin holds one loader, however
    // often its names change.
    EXPECT_EQ(ResLoader::activeResLoaderCount(), baseLoaders + 1);
    StepSeconds(0.55f, kFrame);
    // One turn wraps index 2 to 0, which is F2. A surviving first timer would have turned once
    // more, to F0 at index 1.
    EXPECT_EQ(Shown(anim), sprites[2].get()) << "one frame a tick: the old timer is cancelled";

    Object::Destroy(anim->gameObject());
    Step();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), baseLoaders);
    // Two further periods pass with the coin gone, so a timer that outlived it would fire here.
    StepSeconds(1, kFrame);
}

TEST_F(SpriteAnimTest, WithoutNamesOrARendererItShowsNothing) {
    SpriteAnim* anim = Coin({});
    StepSeconds(1, kFrame);
    EXPECT_EQ(Shown(anim), nullptr);
    auto* bare = GameObject::Create("Bare")->AddComponent<SpriteAnim>();
    EXPECT_FALSE(bare->ticking());
}

class ModelShowTest : public testing_support::WorldTest {
  protected:
    // A model with its own preview camera, shown in a raw image of 256 x 128.
    ModelShow3D* Model(RawImage* image) {
        GameObject* go = GameObject::Instantiate("Hero", [&](GameObject* root) {
            GameObject::Create("Body", root);
            auto* camera = GameObject::Create("PreviewCamera", root)->AddComponent<Camera>();
            auto* show = root->AddComponent<ModelShow3D>();
            show->m_Camera = camera;
            show->m_Image = image;
            // The size sets both the texture and the camera's shape: 256 / 128 gives the aspect of
            // 2 checked below.
            show->m_Config.m_Size = {256, 128};
        });
        return go->GetComponent<ModelShow3D>();
    }
};

TEST_F(ModelShowTest, APreviewDrawsIntoATextureTheImageShowsAndStandsApartOnItsOwnLayer) {
    Canvas* canvas = ui_test::MakeCanvas();
    auto* image = ui_test::MakeRect("Portrait", canvas->gameObject(), {100, 50})
                      ->gameObject()
                      ->AddComponent<RawImage>();
    int texturesBefore = RenderTexture::temporaryInUse();
    ModelShow3D* hero = Model(image);
    ASSERT_NE(hero->renderTexture(), nullptr);
    EXPECT_EQ(image->texture, hero->renderTexture());
    Camera* camera = hero->m_Camera.get();
    EXPECT_EQ(camera->targetTexture, hero->renderTexture());
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(hero->cameraRoot(), camera->transform());

    ModelShow3DMgr* mgr = ModelShow3DMgr::S();
    EXPECT_EQ(hero->gameObject()->parent(), mgr->gameObject());
    // Previews stand 100 units apart along x, the first at 100 and the second at 200, so that one
    // camera does not catch a neighbouring model.
    EXPECT_EQ(hero->transform()->localPosition(), (Vector3{100, 0, 0}));
    EXPECT_EQ(hero->gameObject()->FindChild("Body")->layer, ModelShow3DMgr::MODEL_LAYER);
    EXPECT_EQ(camera->gameObject()->layer, ModelShow3DMgr::MODEL_LAYER);
    ModelShow3D* second = Model(image);
    EXPECT_EQ(second->transform()->localPosition(), (Vector3{200, 0, 0}));
    EXPECT_EQ(RenderTexture::temporaryInUse(), texturesBefore + 2);

    Object::Destroy(hero->gameObject());
    Object::Destroy(second->gameObject());
    Step();
    EXPECT_EQ(RenderTexture::temporaryInUse(), texturesBefore);
    // With both previews destroyed the next one gets 100 again, not 300.
    EXPECT_EQ(Model(image)->transform()->localPosition(), (Vector3{100, 0, 0}))
        << "alone again: counting restarts";
}

// The camera here is not a child of the preview, so it cannot go merely because its parent went;
// the preview has to destroy the camera it was given.
TEST_F(ModelShowTest, DestroyingAPreviewDestroysItsCameraWhereverItIs) {
    GameObject* cameraObject = GameObject::Create("SharedCamera");
    auto* camera = cameraObject->AddComponent<Camera>();
    GameObject* go = GameObject::Instantiate(
        "Prop", [&](GameObject* root) { root->AddComponent<ModelShow3D>()->m_Camera = camera; });
    Object::Destroy(go);
    Step();
    EXPECT_EQ(GameObject::Find("SharedCamera"), nullptr);
}
