// The link-line scene: a camera over the world and two levels as its variants. The first pairs
// three boxes on the left with three on the right in a crossed order; the second four boxes, one
// of them on the right a decoy that has no partner on the left. The level shown carries the hand
// hint of its first link: from the top box on the left to its partner.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider_2d.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/hand_hint.h"
#include "game/levels/smallgames/link_line_manager.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/world_scene_parts.h"

namespace Halvane::Game {
namespace {

constexpr engine::Vector2 kBoxSize{1.2f, 1.2f};
constexpr engine::Vector2 kFrameSize{1.4f, 1.4f};
constexpr float kColumnX = 2.2f;
constexpr float kLineWidth = 0.12f;
constexpr int kDecoyColour = 4;
constexpr const char* kFirstLinkHint = "LinkLine_1";
const std::vector<engine::Color> kPalette = {{0.93f, 0.30f, 0.30f},
                                             {0.25f, 0.55f, 0.95f},
                                             {0.35f, 0.80f, 0.40f},
                                             {0.95f, 0.80f, 0.25f},
                                             {0.6f, 0.6f, 0.6f}};

std::shared_ptr<engine::Material> LineMaterial(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(name);
    material->color(color);
    return material;
}

const std::vector<std::shared_ptr<engine::Material>>& LineMaterials() {
    static const std::vector<std::shared_ptr<engine::Material>> materials = {
        LineMaterial("LinkLine_Normal", {1, 1, 1}), LineMaterial("LinkLine_Right", {0.3f, 0.85f, 0.35f}),
        LineMaterial("LinkLine_Wrong", {0.95f, 0.25f, 0.25f})};
    return materials;
}

engine::GameObject* Frame(engine::GameObject* box, const std::string& name, engine::Color color) {
    engine::GameObject* frame = WorldParts::Object(name, box, {0, 0});
    WorldParts::Sprite(frame, kFrameSize, color);
    return frame;
}

LinkLine_Box* Box(engine::GameObject* column, const std::string& name, float y, int colour,
                  bool startsLines) {
    float x = startsLines ? -kColumnX : kColumnX;
    engine::GameObject* go = WorldParts::Object(name, column, {x, y});
    go->tag = "Grid";
    go->AddComponent<engine::BoxCollider2D>()->size(kBoxSize);
    auto* box = go->AddComponent<LinkLine_Box>();
    box->isCanGeneratingLine = startsLines;
    box->m_WinFrame = Frame(go, "WinFrame", {1, 0.9f, 0.4f, 0.8f});
    box->m_WrongFrame = Frame(go, "WrongFrame", {1, 0.2f, 0.2f, 0.8f});
    WorldParts::Sprite(WorldParts::Object("Face", go, {0, 0}), kBoxSize, kPalette[colour]);
    engine::GameObject* line = WorldParts::Object("Line", go, {0, 0});
    line->layer = WorldParts::kLineLayer;
    box->m_LineRenderer = line->AddComponent<engine::LineRenderer>();
    box->m_LineRenderer->widthMultiplier(kLineWidth);
    box->materials = LineMaterials();
    box->m_LineRenderer->material = box->materials[0];
    return box;
}

// `partners[i]` is the row on the right of the left box in row i; a right row no left box names
// is a decoy.
engine::GameObject* Level(engine::GameObject* root, const std::string& name, const std::vector<int>& partners,
                          int rightRows) {
    engine::GameObject* level = WorldParts::Object(name, root, {0, 0});
    auto* mgr = level->AddComponent<LinkLine_Manager>();
    engine::GameObject* left = WorldParts::Object("Start", level, {0, 0});
    engine::GameObject* right = WorldParts::Object("End", level, {0, 0});
    mgr->LeftContent = left;
    auto rowY = [](int row, int rows) {
        return (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * 1.8f;
    };
    int rows = static_cast<int>(partners.size());
    std::vector<int> colourOfRight(static_cast<size_t>(rightRows), kDecoyColour);
    for (int row = 0; row < rows; ++row)
        colourOfRight[static_cast<size_t>(partners[static_cast<size_t>(row)])] = row;
    std::vector<LinkLine_Box*> ends;
    for (int row = 0; row < rightRows; ++row)
        ends.push_back(Box(right, "Right" + std::to_string(row + 1), rowY(row, rightRows),
                           colourOfRight[static_cast<size_t>(row)], false));
    for (int row = 0; row < rows; ++row) {
        LinkLine_Box* start = Box(left, "Left" + std::to_string(row + 1), rowY(row, rows), row, true);
        LinkLine_Box* end = ends[static_cast<size_t>(partners[static_cast<size_t>(row)])];
        start->WifeBox = end;
        end->WifeBox = start;
        if (row == 0) start->guideName = kFirstLinkHint;
    }
    return level;
}

// The hand draws the hinted link of `level`, from its box to the partner.
std::vector<HandHintStep> Hints(const engine::GameObject* level) {
    std::vector<HandHintStep> steps;
    if (!level) return steps;
    for (const LinkLine_Box* box : level->GetComponentsInChildren<LinkLine_Box>(true)) {
        if (box->guideName.empty() || !box->WifeBox) continue;
        const engine::Vector3 from = box->transform()->position(), to = box->WifeBox->transform()->position();
        steps.push_back(
            {box->guideName, {HandHint::OverWorld({from.x, from.y}), HandHint::OverWorld({to.x, to.y})}});
    }
    return steps;
}

void BuildScene(engine::Scene&) {
    WorldParts::MainCamera();
    auto* mgr = engine::GameObject::Create("LinkLine")->AddComponent<LinkLine_SceneMgr>();
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, std::nullopt);
    engine::GameObject* root = engine::GameObject::Create("Levels");
    mgr->goList.emplace_back(Level(root, "Level1", {2, 0, 1}, 3));
    mgr->goList.emplace_back(Level(root, "Level2", {1, 3, 0, 2}, 5));
    HandHint::Build(canvas, Hints(HandHint::ShownVariant(*mgr)));
}

}  // namespace

void RegisterLinkLineScene() {
    WorldParts::NameGameLayers();
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::LinkLine)), BuildScene);
}

}  // namespace Halvane::Game
