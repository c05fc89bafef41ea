/*
 * Update lets Recount run once more than half a second has passed since the stamp in
 * f_LastInterval, and OnGUI draws whatever totals the last count left. Start sets that stamp, so
 * the first count comes half a second later. The totals are static, so several instances would
 * write and show the same two numbers.
 */
#include "game/shell/dormant/debug/calculate_verts_and_tris.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/render/mesh_filter.h"
#include "framework/core/format/string_format.h"
#include "game/shell/dormant/debug/debug_tools.h"

namespace Halvane::Game {

void CalculateVertsAndTris::Start() {
    if (!DebugTools::Active()) {
        enabled(false);
        return;
    }
    f_LastInterval = engine::Time::realtimeSinceStartup();
    myStyle = {36, engine::Color::white()};
}

void CalculateVertsAndTris::Update() {
    float now = engine::Time::realtimeSinceStartup();
    if (now > f_LastInterval + 0.5f) {
        f_LastInterval = now;
        Recount();
    }
}

void CalculateVertsAndTris::Recount() {
    verts = 0;
    tris = 0;
    // Needs no capture, because the totals it adds to are static members.
    auto count = [](engine::GameObject* go) {
        if (go->IsDestroyed() || !go->activeInHierarchy()) return;
        for (engine::MeshFilter* filter : go->GetComponentsInChildren<engine::MeshFilter>()) {
            if (!filter->mesh) continue;
            // Three indices make one triangle, so a list of 36 adds 12.
            tris += static_cast<int>(filter->mesh->triangles.size()) / 3;
            verts += filter->mesh->vertexCount();
        }
    };
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            root->ForEachDescendant(count);
    }
}

void CalculateVertsAndTris::OnGUI() {
    // Keeps the labels off after Start has disabled the component.
    if (!isActiveAndEnabled()) return;
    float h = static_cast<float>(engine::Screen::height());
    engine::GUI::Label(engine::Rect(200, h - 36, 200, 200), Velorn::ToText(verts, "#,##0 verts"), myStyle);
    engine::GUI::Label(engine::Rect(200, h - 72, 200, 200), Velorn::ToText(tris, "#,##0 tris"), myStyle);
}

}  // namespace Halvane::Game
