/*
 * Covers the helper calls that need a real call stack or live game objects. One test reads the
 * stack text from inside a named function. The others run on the WorldTest fixture: each builds a
 * small tree under a root, makes one recursive call and checks which components it reached.
 */
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "framework/core/extensions/helper.h"
#include "support/world_fixture.h"

using testing_support::WorldTest;

std::string NamedCaller();

// External linkage: only exported names can be seen on the stack.
__attribute__((noinline)) std::string NamedCaller() {
    // Being kept out of line gives this function its own frame; merged into the test body, its
    // name could not end the path.
    return Velorn::Helper::GetStackTraceModelName();
}

TEST(HelperStackTrace, NamesTheCallPathOutermostFirstEndingWithTheCaller) {
    std::string path = NamedCaller();
    EXPECT_NE(path.find("::NamedCaller()"), std::string::npos) << path;
    EXPECT_EQ(path.substr(path.size() - 2), "()") << path;
    EXPECT_LT(path.find("TestBody()"), path.find("::NamedCaller()")) << "outer frames come first: " << path;
}

TEST_F(WorldTest, ShaderGoesToEveryRendererMaterialButNotToParticleEffects) {
    auto* root = engine::GameObject::Create("root");
    auto* plain = root->AddComponent<engine::Renderer>();
    plain->material = std::make_shared<engine::Material>("a");
    // This object has both a particle system and a renderer, so its material must keep a null
    // shader.
    auto* fx = engine::GameObject::Create("fx", root);
    fx->AddComponent<engine::ParticleSystem>();
    auto* fxRenderer = fx->AddComponent<engine::Renderer>();
    fxRenderer->material = std::make_shared<engine::Material>("b");
    // A renderer without a material must be passed over, not given one.
    auto* bare = engine::GameObject::Create("bare", root)->AddComponent<engine::Renderer>();
    auto shader = std::make_shared<engine::Shader>("Custom/Grey");
    Velorn::Helper::SetShaderRecursively(root->transform(), shader);
    EXPECT_EQ(plain->material->shader, shader);
    EXPECT_EQ(fxRenderer->material->shader, nullptr);
    EXPECT_EQ(bare->material, nullptr);
}

TEST_F(WorldTest, ColliderSwitchReachesActiveChildrenOnly) {
    auto* root = engine::GameObject::Create("root");
    auto* a = root->AddComponent<engine::Collider>();
    auto* hidden = engine::GameObject::Create("hidden", root);
    auto* b = hidden->AddComponent<engine::Collider>();
    // Deactivated before the call, so its collider stays enabled, while the root's own collider is
    // switched off.
    hidden->SetActive(false);
    Velorn::Helper::SetCollider(root, false);
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(b->enabled());
}
