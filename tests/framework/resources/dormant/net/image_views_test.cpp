/*
 * Checks the components that show pictures, either fetched from a local web server or loaded from
 * registered resources, and the sprite lookup by name. The fixtures build each view on an inactive
 * object and activate it once its settings are in place, since activation starts the load. Many
 * loads finish in later frames, so tests step until the element shows the expected picture.
 * Reference counts read from the resource manager tell whether a view still holds a picture. The
 * sprite tests at the end need no world and run without stepping.
 */
#include "engine/assets/resources.h"
#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "framework/resources/dormant/net/async_sprite_renderer.h"
#include "framework/resources/dormant/net/async_texture.h"
#include "framework/resources/net/net_image_view.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/loading/res_state.h"
#include "framework/resources/sprites/sprites_handler.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using namespace Velorn;
using engine::GameObject;

namespace {

class NetImageViewTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Skipping in SetUp keeps the test body from running, so the addresses below may stay
        // empty in that case.
        if (!server.running()) GTEST_SKIP() << "python3 could not start the local test server";
        png = server.url() + "/files/img/two_pixels.png";
        jpg = server.url() + "/files/img/blue_16x8.jpg";
    }

    // A view on a raw image, set up as a builder would before the object wakes.
    NetImageView* View(const std::string& url, bool hideWhenLoading = true) {
        GameObject* go = GameObject::Create("view");
        go->SetActive(false);
        go->AddComponent<engine::RawImage>();
        auto* view = go->AddComponent<NetImageView>();
        view->m_Url = url;
        view->m_HideWhenLoading = hideWhenLoading;
        // Registered before activation, because a picture that is already loaded shows during the
        // activation call and its callback would otherwise be missed.
        view->RegisterShowCallback(Velorn::Run<>([this] { ++shown; }));
        go->SetActive(true);
        return view;
    }
    // Gives -1 without a texture, a value no real width can have.
    static int Width(NetImageView* v) {
        return v->RawImage()->texture ? v->RawImage()->texture->width() : -1;
    }
    // Fetched pictures are kept under their address with this prefix. The false argument makes it
    // a pure lookup, so asking for a count does not itself create the resource.
    IResPtr Res(const std::string& url) { return ResMgr::S()->GetRes("NetImage:" + url, false); }
    // The width identifies the picture: 2 for the png, 16 for the jpg. Being enabled is not
    // enough, since a view that does not hide stays enabled with the old picture.
    bool ShowsWidth(NetImageView* v, int width) {
        return testing_support::StepUntil([&] { return v->RawImage()->enabled() && Width(v) == width; });
    }

    std::string png, jpg;
    int shown = 0;
    // One server serves all tests of the fixture, so its hit counts run on from test to test.
    static inline testing_support::LocalHttpServer server;
};

}  // namespace

TEST_F(NetImageViewTest, ShowsTheFetchedPictureAndCallsTheShowCallback) {
    NetImageView* view = View(png);
    EXPECT_FALSE(view->RawImage()->enabled());
    ASSERT_TRUE(ShowsWidth(view, 2));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Res(png)->refCount(), 1);
}

TEST_F(NetImageViewTest, HidesWhileANewPictureLoads) {
    NetImageView* view = View(png);
    ASSERT_TRUE(ShowsWidth(view, 2));
    view->imageUrl(jpg);
    EXPECT_FALSE(view->RawImage()->enabled());
    // With hiding on, the old picture is released within the call, before the new one has arrived.
    // Its resource can still be looked up here, with a count of 0.
    EXPECT_EQ(Res(png)->refCount(), 0);
    ASSERT_TRUE(ShowsWidth(view, 16));
}

TEST_F(NetImageViewTest, KeepsTheOldPictureUntilTheNewOneHasLoaded) {
    NetImageView* view = View(png, false);
    ASSERT_TRUE(ShowsWidth(view, 2));
    view->imageUrl(jpg);
    EXPECT_TRUE(view->RawImage()->enabled());
    EXPECT_EQ(Width(view), 2);
    // The view keeps its reference while the old picture is on screen. Releasing it earlier could
    // free a texture still being shown; the count drops to 0 once the new one has taken over.
    EXPECT_EQ(Res(png)->refCount(), 1);
    ASSERT_TRUE(ShowsWidth(view, 16));
    EXPECT_EQ(Res(png)->refCount(), 0);
    EXPECT_EQ(shown, 2);
}

TEST_F(NetImageViewTest, AFailedNewPictureStillFreesTheOldOneAndLeavesTheElement) {
    NetImageView* view = View(png, false);
    ASSERT_TRUE(ShowsWidth(view, 2));
    std::string missing = server.url() + "/status/404";
    view->imageUrl(missing);
    // A failed fetch puts the resource back to waiting, which serves here as the sign that the
    // request is over.
    ASSERT_TRUE(testing_support::StepUntil([&] { return Res(missing)->resState() == eResState::kWaiting; }));
    EXPECT_EQ(Res(png)->refCount(), 0);
    // The failure neither hides the element nor calls the show callback, so the count stays at 1
    // from the first picture.
    EXPECT_TRUE(view->RawImage()->enabled());
    EXPECT_EQ(shown, 1);
}

TEST_F(NetImageViewTest, TheSameAddressDoesNothingAndAnEmptyOneLoadsNothing) {
    NetImageView* view = View(png);
    ASSERT_TRUE(ShowsWidth(view, 2));
    view->imageUrl(png);
    // This view hides while loading, so a repeated request would have disabled the image at once.
    EXPECT_TRUE(view->RawImage()->enabled());
    EXPECT_EQ(Res(png)->refCount(), 1);
    view->imageUrl("");
    EXPECT_FALSE(view->RawImage()->enabled());
    EXPECT_EQ(Res(png)->refCount(), 0);

    NetImageView* keeper = View(jpg, false);
    ASSERT_TRUE(ShowsWidth(keeper, 16));
    // Unlike the first view, one that does not hide keeps both its picture and its reference when
    // the address becomes empty.
    keeper->imageUrl("");
    EXPECT_TRUE(keeper->RawImage()->enabled());
    EXPECT_EQ(Res(jpg)->refCount(), 1);
}

TEST_F(NetImageViewTest, AReadyPictureShowsWithinTheSameCall) {
    NetImageView* first = View(png);
    ASSERT_TRUE(ShowsWidth(first, 2));
    // No frame is stepped between creating this view and the checks, so the picture has to be set
    // during activation. Each view holds its own reference, hence a count of 2.
    NetImageView* second = View(png);
    EXPECT_TRUE(second->RawImage()->enabled());
    EXPECT_EQ(Width(second), 2);
    EXPECT_EQ(Res(png)->refCount(), 2);
}

TEST_F(NetImageViewTest, DestroyingOneOfTwoViewsKeepsThePictureOfTheOther) {
    // The query makes this a separate address, so the hit count below covers this test alone: two
    // views, one request.
    std::string url = png + "?shared";
    NetImageView* first = View(url);
    NetImageView* second = View(url);
    ASSERT_TRUE(ShowsWidth(second, 2));
    EXPECT_EQ(server.Hits("/files/img/two_pixels.png?shared"), 1);
    engine::Object::Destroy(first->gameObject());
    // The step lets the destruction take effect before the count is read. It falls from 2 to 1,
    // and the texture must survive for the other view.
    Step();
    EXPECT_EQ(Res(url)->refCount(), 1);
    EXPECT_EQ(Res(url)->resState(), eResState::kReady);
    EXPECT_FALSE(second->RawImage()->texture->IsDestroyed());
}

TEST_F(NetImageViewTest, TheEditorSwitchRequestsAgain) {
    NetImageView* view = View(png);
    ASSERT_TRUE(ShowsWidth(view, 2));
    // Without the switch set, validation must not reload. With it, the switch resets itself and
    // the same address is requested again, which hides the image and later calls the callback a
    // second time.
    view->OnValidate();
    EXPECT_TRUE(view->RawImage()->enabled());
    view->m_Refresh = true;
    view->OnValidate();
    EXPECT_FALSE(view->m_Refresh);
    EXPECT_FALSE(view->RawImage()->enabled());
    ASSERT_TRUE(ShowsWidth(view, 2));
    EXPECT_EQ(shown, 2);
}

namespace {

class LocalImageViewTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::RegisterAsset("Tex/a", std::make_shared<engine::Texture>("a", 4, 4));
        engine::Resources::RegisterAsset("Tex/b", std::make_shared<engine::Texture>("b", 8, 8));
        engine::Resources::RegisterAsset("Spr/s", engine::Sprite::Create("s", 3, 3));
        // Registered to have an asset of the wrong type for the sprite loader.
        engine::Resources::RegisterAsset("Text/t", std::make_shared<engine::TextAsset>("t", "not a sprite"));
    }
    AsyncTexture* Texture(const std::string& path) {
        GameObject* go = GameObject::Create("texture");
        go->SetActive(false);
        go->AddComponent<engine::RawImage>();
        auto* view = go->AddComponent<AsyncTexture>();
        view->m_TexturePath = path;
        go->SetActive(true);
        return view;
    }
    AsyncSpriteRenderer* Renderer(const std::string& name, bool async) {
        GameObject* go = GameObject::Create("renderer");
        go->SetActive(false);
        go->AddComponent<engine::SpriteRenderer>();
        auto* view = go->AddComponent<AsyncSpriteRenderer>();
        view->m_SpriteName = name;
        // Has to be set before activation, which starts the load: a synchronous view has its
        // sprite by the time this helper returns.
        view->m_IsAsync = async;
        go->SetActive(true);
        return view;
    }
};

}  // namespace

TEST_F(LocalImageViewTest, AsyncTextureShowsOnlyTheLastPathAsked) {
    AsyncTexture* view = Texture("Resources/Tex/a");
    auto* image = view->GetComponent<engine::RawImage>();
    EXPECT_FALSE(image->enabled());
    // Asked before any frame has run, while the first path is still loading. The late result for
    // "a" must not replace "b".
    view->texturePath("Resources/Tex/b");
    StepFrames(3);
    ASSERT_NE(image->texture, nullptr);
    EXPECT_EQ(image->texture->name(), "b");
    EXPECT_TRUE(image->enabled());
}

TEST_F(LocalImageViewTest, AsyncTextureTakesASpriteDirectly) {
    // The empty path starts no load, so what the image shows comes from the sprite calls alone.
    // Passing null clears the texture and hides the element.
    AsyncTexture* view = Texture("");
    auto* image = view->GetComponent<engine::RawImage>();
    auto sprite = engine::Sprite::Create("direct", 5, 5);
    view->sprite(sprite);
    EXPECT_EQ(image->texture, sprite->texture());
    EXPECT_TRUE(image->enabled());
    view->sprite(nullptr);
    EXPECT_EQ(image->texture, nullptr);
    EXPECT_FALSE(image->enabled());
}

TEST_F(LocalImageViewTest, AsyncTextureLetsGoOfItsResourcesWhenDestroyed) {
    AsyncTexture* view = Texture("Resources/Tex/a");
    StepFrames(2);
    ASSERT_EQ(ResMgr::S()->GetRes("Resources/Tex/a", false)->refCount(), 1);
    engine::Object::Destroy(view->gameObject());
    StepFrames(2);
    // The lookup gives null, so the resource itself is gone and not merely down to a count of 0.
    EXPECT_EQ(ResMgr::S()->GetRes("Resources/Tex/a", false), nullptr);
}

TEST_F(LocalImageViewTest, SpriteRendererLoadsSynchronouslyUnlessAskedOtherwise) {
    AsyncSpriteRenderer* sync = Renderer("Resources/Spr/s", false);
    auto* renderer = sync->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name(), "s");
    // Loading an asset that is not a sprite clears the renderer and does not leave the previous
    // sprite standing.
    sync->Load("Resources/Text/t");
    EXPECT_EQ(renderer->sprite, nullptr);

    AsyncSpriteRenderer* later = Renderer("Resources/Spr/s", true);
    auto* laterRenderer = later->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(laterRenderer->sprite, nullptr);
    StepFrames(3);
    EXPECT_NE(laterRenderer->sprite, nullptr);
}

TEST(SpritesData, KeepsTheFirstSpriteOfANameAndFindsByName) {
    SpritesData atlas;
    auto first = engine::Sprite::Create("a", 1, 1);
    atlas.AddSprite(first);
    // The second "a" is dropped and null is ignored, which leaves one sprite in the list. Clearing
    // must empty the lookup as well, or "a" would still be found.
    atlas.AddSprite(engine::Sprite::Create("a", 2, 2));
    atlas.AddSprite(nullptr);
    EXPECT_EQ(atlas.spritesList().size(), 1u);
    EXPECT_EQ(atlas.Find("a"), first);
    EXPECT_EQ(atlas.Find("b"), nullptr);
    EXPECT_EQ(atlas.Find(""), nullptr);
    atlas.ClearAllSprites();
    EXPECT_EQ(atlas.Find("a"), nullptr);
}

// A stored atlas has its list but no map yet: adding a sprite must not lose the stored ones.
TEST(SpritesData, AddingToAStoredAtlasKeepsItsSprites) {
    auto stored = engine::Sprite::Create("stored", 1, 1);
    // The stored list is taken as it is, null included, so after one addition it holds 3 entries:
    // stored, null and new.
    SpritesData atlas("atlas", "ui", {stored, nullptr});
    atlas.AddSprite(engine::Sprite::Create("new", 1, 1));
    EXPECT_EQ(atlas.Find("stored"), stored);
    EXPECT_NE(atlas.Find("new"), nullptr);
    EXPECT_EQ(atlas.spritesList().size(), 3u);
}

TEST(SpritesData, OfTwoStoredSpritesOfOneNameTheLaterIsFound) {
    auto early = engine::Sprite::Create("x", 1, 1);
    auto late = engine::Sprite::Create("x", 2, 2);
    // The opposite of AddSprite, which keeps the first sprite of a name: among stored sprites the
    // later one wins.
    SpritesData atlas("atlas", "ui", {early, late});
    EXPECT_EQ(atlas.Find("x"), late);
}

TEST(SpritesHandler, PrefersTheLastAtlasOfTheArray) {
    auto inFirst = engine::Sprite::Create("shared", 1, 1);
    auto inLast = engine::Sprite::Create("shared", 2, 2);
    auto only = engine::Sprite::Create("only", 1, 1);
    SpritesHandler handler;
    EXPECT_EQ(handler.FindSprite("shared"), nullptr);
    // The null atlas between the two must be skipped. "shared" is in both and comes from the last,
    // while "only" is still found in the first.
    handler.SetData(
        {std::make_shared<SpritesData>("1", "first", std::vector<SpritesData::SpritePtr>{inFirst, only}),
         nullptr, std::make_shared<SpritesData>("2", "last", std::vector<SpritesData::SpritePtr>{inLast})});
    EXPECT_EQ(handler.FindSprite("shared"), inLast);
    EXPECT_EQ(handler.FindSprite("only"), only);
    EXPECT_EQ(handler.FindSprite("none"), nullptr);
}
