/*
 * Checks three helpers that sit on top of the loading code: the holder that keeps resources and
 * shaders, the render texture settings that allocate from the engine's pool, and the finder that
 * looks shaders up by name or by resource. Fake resources get their assets set by hand, so the
 * finder is tested without any load. Errors are read from the log, because the finder also reports
 * problems there when it still returns a shader.
 */
#include "framework/resources/loading/res_holder.h"

#include "engine/assets/asset.h"
#include "fake_res.h"
#include "framework/resources/dormant/scenes/render_texture_config.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/dormant/scenes/shader_finder.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {
class ResHolderTest : public testing_support::WorldTest {};
}  // namespace

TEST_F(ResHolderTest, HeldResourcesLoadWithTheLoadersNextLoad) {
    // This only queues the name; nothing is loaded until the holder's loader runs below.
    ResHolder::S()->AddRes("Resources/Config/AppConfig");
    EXPECT_EQ(ResHolder::S()->loader()->loaderName(), "ResHolder");
    ResHolder::S()->loader()->LoadSync();
    EXPECT_TRUE(ResHolder::S()->loader()->IsAllResLoadSuccess());
    EXPECT_EQ(ResHolder::S()->loader()->heldCount(), 1u);
}

TEST_F(ResHolderTest, FirstShaderOfANameStaysAndUnknownNamesAskTheEngine) {
    auto first = std::make_shared<engine::Shader>("Sprite");
    ResHolder::S()->AddShader(first);
    // Another object with the same name: comparing pointers below shows that the first one was
    // kept.
    ResHolder::S()->AddShader(std::make_shared<engine::Shader>("Sprite"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Already all Shader:Sprite"));
    EXPECT_EQ(ResHolder::S()->FindShader("Sprite"), first);
    auto builtIn = std::make_shared<engine::Shader>("UI/Default");
    // Registered with the engine but not added to the holder, so finding it proves the fallback.
    engine::Shader::Register(builtIn);
    EXPECT_EQ(ResHolder::S()->FindShader("UI/Default"), builtIn);
    EXPECT_EQ(ResHolder::S()->FindShader("None"), nullptr);
}

TEST_F(ResHolderTest, RenderTargetComesFromThePoolWithTheRecordsSettings) {
    RenderTextureConfig config;
    config.m_Size = {256, 128};
    config.m_Depth = 24;
    config.m_FilterMode = engine::FilterMode::Point;
    config.m_WrapMode = engine::TextureWrapMode::Clamp;
    // Not set above, so this is the record's default format.
    EXPECT_EQ(config.m_Format, engine::RenderTextureFormat::ARGBHalf);
    auto target = config.Allocate();
    EXPECT_EQ(target->width(), 256);
    EXPECT_EQ(target->height(), 128);
    EXPECT_EQ(target->depth(), 24);
    EXPECT_EQ(target->filterMode, engine::FilterMode::Point);
    EXPECT_EQ(target->wrapMode, engine::TextureWrapMode::Clamp);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 1);
    engine::RenderTexture::ReleaseTemporary(target);
    EXPECT_EQ(engine::RenderTexture::temporaryInUse(), 0);
    // The released target went back to the pool, and equal settings get the same object again
    // instead of a new one.
    EXPECT_EQ(config.Allocate(), target);
}

TEST_F(ResHolderTest, ShadersAreFoundByNameOrByTheResourceThatHoldsThem) {
    auto cached = std::make_shared<engine::Shader>("Cached");
    ResHolder::S()->AddShader(cached);
    EXPECT_EQ(ShaderFinder::FindShader("Cached"), cached);

    testing_support::FakeRes::Register();
    IResPtr holder = ResMgr::S()->GetRes("Fake:shader.file", true);
    // The asset is put in place by hand; the finder uses what the resource holds, although it was
    // never loaded.
    holder->asset(std::make_shared<engine::Shader>("FromFile"));
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("Fake:shader.file"), holder->asset());
    // Checked before the cases below, which log errors on purpose.
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());

    IResPtr old = ResMgr::S()->GetRes("Fake:old.file", true);
    // The second argument marks the shader as unsupported. The finder logs an error but still
    // returns it, so a caller cannot take a result as proof of support.
    old->asset(std::make_shared<engine::Shader>("Old", false));
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("Fake:old.file"), old->asset());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Shader Not Support:Fake:old.file"));

    IResPtr notShader = ResMgr::S()->GetRes("Fake:text.file", true);
    // An asset that is not a shader is treated like a resource that does not exist: null and the
    // same message.
    notShader->asset(std::make_shared<engine::TextAsset>("text", "x"));
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("Fake:text.file"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Shader:Fake:text.file"));
    EXPECT_EQ(ShaderFinder::FindShaderByFileName("Fake:none"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Shader:Fake:none"));
}
