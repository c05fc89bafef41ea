// The photo scene: a camera looking down on a table and two photos as its variants, each under four
// fingerprints. The first, a house on a hill by day, may be wiped in any strokes; the second, the
// sea by night, must be wiped in one stroke down the middle. The camera's background turns warm for
// the first.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/wipe/p_photo.h"
#include "game/levels/smallgames/wipe/photo_mgr.h"
#include "game/levels/smallgames/wipe/wipe_scene_parts.h"
#include "game/levels/smallgames/wipe/wipe_scenes.h"

namespace Halvane::Game {
namespace {

using Spot = WipeParts::Spot;

constexpr engine::Color kTable{0.36f, 0.25f, 0.20f}, kFrame{0.97f, 0.96f, 0.92f},
    kPrint{0.30f, 0.26f, 0.22f, 0.75f};

PPhoto* Photo(engine::GameObject* root, PhotoMgr* mgr, const char* name, std::vector<Spot> picture) {
    engine::GameObject* variant = engine::GameObject::Create(name, root);
    mgr->goList.emplace_back(variant);
    picture.insert(picture.begin(), {{{0, 0}, {7.5f, 13.4f}, kTable}, {{0, 0.2f}, {5.2f, 6.4f}, kFrame}});
    WipeParts::Picture(engine::GameObject::Create("Picture", variant), picture);
    return variant->AddComponent<PPhoto>();
}

void HouseByDay(engine::GameObject* root, PhotoMgr* mgr) {
    PPhoto* wipe = Photo(root, mgr, "Photo1",
                         {{{0, 1.45f}, {4.6f, 3.1f}, {0.55f, 0.80f, 0.98f}},
                          {{0, -1.3f}, {4.6f, 2.4f}, {0.35f, 0.68f, 0.35f}},
                          {{1.3f, 2.3f}, {0.9f, 0.9f}, {0.99f, 0.85f, 0.25f}},
                          {{-1.0f, -0.6f}, {1.2f, 1.0f}, {0.85f, 0.45f, 0.35f}},
                          {{-1.0f, 0.1f}, {1.5f, 0.4f}, {0.50f, 0.25f, 0.20f}},
                          {{-1.0f, -0.85f}, {0.3f, 0.5f}, {0.35f, 0.22f, 0.15f}}});
    wipe->m_IsChangeCameraColor = true;
    wipe->m_CameraBgColor = {0.98f, 0.90f, 0.78f};
    WipeParts::Fill(wipe, {{{-1.3f, 2.3f}, {1.0f, 0.9f}, kPrint},
                           {{1.2f, 1.0f}, {1.1f, 1.0f}, kPrint},
                           {{-0.6f, -1.4f}, {1.2f, 0.9f}, kPrint},
                           {{1.3f, -1.8f}, {0.9f, 1.1f}, kPrint}});
}

// The prints lie down the line x = 0.2.
void SeaByNight(engine::GameObject* root, PhotoMgr* mgr) {
    PPhoto* wipe = Photo(root, mgr, "Photo2",
                         {{{0, 1.2f}, {4.6f, 3.6f}, {0.10f, 0.14f, 0.35f}},
                          {{0, -1.6f}, {4.6f, 2.0f}, {0.10f, 0.35f, 0.55f}},
                          {{-1.2f, 2.2f}, {0.8f, 0.8f}, {0.95f, 0.95f, 0.85f}},
                          {{0.6f, -1.0f}, {1.6f, 0.1f}, {0.85f, 0.85f, 0.75f}}});
    wipe->isReduction = true;
    WipeParts::Fill(wipe, {{{0.2f, 2.2f}, {1.0f, 0.9f}, kPrint},
                           {{0.2f, 0.8f}, {1.0f, 0.9f}, kPrint},
                           {{0.2f, -0.6f}, {1.0f, 0.9f}, kPrint},
                           {{0.2f, -2.0f}, {1.0f, 0.9f}, kPrint}});
}

void BuildScene(engine::Scene&) {
    WipeParts::TopCamera();
    auto* mgr = engine::GameObject::Create("Photo")->AddComponent<PhotoMgr>();
    engine::GameObject* root = engine::GameObject::Create("Photos");
    HouseByDay(root, mgr);
    SeaByNight(root, mgr);
}

}  // namespace

void RegisterPhotoScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::Photo)), BuildScene);
}

}  // namespace Halvane::Game
