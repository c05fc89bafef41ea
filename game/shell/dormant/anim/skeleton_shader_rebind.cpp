/*
 * Looks up material shaders again by name and assigns what the engine finds. Start launches a
 * coroutine for the timed passes, while Update offers the same pass on a key; both end in
 * RebindShader, which can be repeated at will.
 */
#include "game/shell/dormant/anim/skeleton_shader_rebind.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace Halvane::Game {

void SkeletonShaderRebind::Start() {
    StartCoroutine(BindLater());
}

void SkeletonShaderRebind::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::O)) RebindShader();
}

engine::Routine SkeletonShaderRebind::BindLater() {
    co_await engine::WaitForFrame{};
    // Setting m_IsBind beforehand skips this first pass but not the delayed one below. A pass
    // started by the key does not set it.
    if (!m_IsBind) {
        RebindShader();
        m_IsBind = true;
    }
    if (m_NeedBindAgain) {
        co_await engine::WaitForSeconds{2};
        RebindShader();
    }
}

void SkeletonShaderRebind::RebindShader() {
    for (engine::SkeletonAnimation* animation : GetComponentsInChildren<engine::SkeletonAnimation>()) {
        auto* renderer = animation->GetComponent<engine::MeshRenderer>();
        if (!renderer) continue;
        // These are the shared materials, so a new shader shows on every renderer that uses them.
        for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials()) {
            if (!material) continue;
            std::string shaderName = material->shader ? material->shader->name() : std::string();
            if (std::shared_ptr<engine::Shader> shader = engine::Shader::Find(shaderName)) {
                material->shader = shader;
            } else {
                // The material keeps the shader it had.
                engine::Debug::LogWarning("unable to refresh shader: " + shaderName + " in material " +
                                          material->name());
            }
        }
    }
}

}  // namespace Halvane::Game
