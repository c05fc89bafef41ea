// The wipe-the-phone scene: a camera looking down on a desk and two phones as its variants, each a
// screen of app tiles under four smudges. On the first the smudges lie all over the screen and the
// dull wallpaper turns bright at the win; the second must be wiped in one stroke along a diagonal,
// with a cloth under the finger and a film of dust that goes at the win.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/wipe/wipe_phone.h"
#include "game/levels/smallgames/wipe/wipe_phone_mgr.h"
#include "game/levels/smallgames/wipe/wipe_scene_parts.h"
#include "game/levels/smallgames/wipe/wipe_scenes.h"

namespace Halvane::Game {
namespace {

using Spot = WipeParts::Spot;

constexpr engine::Color kDesk{0.55f, 0.40f, 0.28f}, kBody{0.12f, 0.12f, 0.14f},
    kSmudge{0.42f, 0.31f, 0.20f, 0.85f};
constexpr Spot kScreen{{0, 0.1f}, {3.9f, 7.0f}, {0.55f, 0.78f, 0.95f}};

// The phone under the smudges: body, screen, a grid of app tiles, the home button.
void Phone(engine::GameObject* variant) {
    engine::GameObject* picture = engine::GameObject::Create("Picture", variant);
    std::vector<Spot> spots = {{{0, 0}, {7.5f, 13.4f}, kDesk}, {{0, 0}, {4.4f, 8.2f}, kBody}, kScreen};
    const engine::Color tiles[] = {
        {0.95f, 0.45f, 0.35f}, {0.35f, 0.75f, 0.45f}, {0.98f, 0.80f, 0.30f}, {0.55f, 0.45f, 0.90f}};
    int tile = 0;
    for (float z : {2.4f, 1.2f, 0.0f, -1.2f}) {
        for (float x : {-1.2f, 0.0f, 1.2f})
            spots.push_back({{x, z}, {0.8f, 0.8f}, tiles[tile++ % 4]});
    }
    spots.push_back({{0, -3.75f}, {0.6f, 0.3f}, {0.35f, 0.35f, 0.38f}});
    WipeParts::Picture(picture, spots);
}

void AllOverTheScreen(engine::GameObject* root, WipePhoneMgr* mgr) {
    engine::GameObject* variant = engine::GameObject::Create("Phone1", root);
    mgr->goList.emplace_back(variant);
    Phone(variant);
    auto* wipe = variant->AddComponent<WipePhone>();
    wipe->closeImg =
        WipeParts::Flat("DullWallpaper", variant, {kScreen.at, kScreen.size, {0.2f, 0.2f, 0.25f, 0.45f}},
                        WipeParts::kMaskOrder - 1);
    wipe->replaceImg = WipeParts::Flat("Shine", variant, {{-0.6f, 1.4f}, {1.2f, 3.6f}, {1, 1, 1, 0.35f}},
                                       WipeParts::kTopOrder);
    wipe->replaceImg->SetActive(false);
    WipeParts::Fill(wipe, {{{-1.0f, 2.0f}, {1.2f, 1.0f}, kSmudge},
                           {{1.1f, 0.6f}, {1.0f, 1.2f}, kSmudge},
                           {{-0.8f, -1.0f}, {1.3f, 0.9f}, kSmudge},
                           {{0.9f, -2.4f}, {1.1f, 1.1f}, kSmudge}});
}

// The smudges lie on the line from (-1.8, 2.8) to (1.8, -2.8).
void InOneStroke(engine::GameObject* root, WipePhoneMgr* mgr) {
    engine::GameObject* variant = engine::GameObject::Create("Phone2", root);
    mgr->goList.emplace_back(variant);
    Phone(variant);
    auto* wipe = variant->AddComponent<WipePhone>();
    wipe->isReduction = true;
    wipe->TopSpriteGo = WipeParts::Flat(
        "Dust", variant, {kScreen.at, kScreen.size, {0.6f, 0.6f, 0.6f, 0.35f}}, WipeParts::kMaskOrder - 1);
    engine::GameObject* cloth = engine::GameObject::Create("Cloth", variant);
    cloth->transform()->position({2.9f, 0, 3.9f});
    cloth->transform()->rotation(engine::Quaternion::Euler(0, 30, 0));
    // Flat under the identity turn the finger gives it.
    engine::GameObject* face = WipeParts::Flat(
        "ClothFace", cloth, {{0, 0}, {1.0f, 0.7f}, {0.35f, 0.55f, 0.95f, 0.9f}}, WipeParts::kTopOrder - 1);
    face->transform()->localPosition(engine::Vector3::zero());
    face->transform()->localRotation(engine::Quaternion::Euler(WipePhone::kFlat));
    wipe->followItems = cloth;
    WipeParts::Fill(wipe, {{{-1.4f, 2.2f}, {0.9f, 0.9f}, kSmudge},
                           {{-0.5f, 0.8f}, {0.9f, 0.9f}, kSmudge},
                           {{0.5f, -0.8f}, {0.9f, 0.9f}, kSmudge},
                           {{1.4f, -2.2f}, {0.9f, 0.9f}, kSmudge}});
}

void BuildScene(engine::Scene&) {
    WipeParts::TopCamera();
    auto* mgr = engine::GameObject::Create("WipePhone")->AddComponent<WipePhoneMgr>();
    engine::GameObject* root = engine::GameObject::Create("Phones");
    AllOverTheScreen(root, mgr);
    InOneStroke(root, mgr);
}

}  // namespace

void RegisterWipePhoneScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::WipePhone)), BuildScene);
}

}  // namespace Halvane::Game
