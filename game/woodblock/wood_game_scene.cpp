/*
 * Builds the wooden-block scene in code and registers it under its name. RegisterWoodGameScene
 * prepares the layer names, the block shader and the store panel's template, and hands BuildScene
 * to the scene manager. BuildScene makes the templates, the camera and the HUD first, then the
 * board, and wires them into the board controller. The render camera comes last because it needs
 * one of the controller's anchors.
 */
#include "game/woodblock/wood_game_scene.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/time/timer.h"
#include "game/woodblock/map_camera_init.h"
#include "game/woodblock/pop_store_panel.h"
#include "game/woodblock/render_cam_mgr.h"
#include "game/woodblock/wood_main_panel.h"
#include "game/woodblock/wood_main_panel_template.h"
#include "game/woodblock/wooden_block_base.h"
#include "game/woodblock/wooden_block_bomb.h"
#include "game/woodblock/wooden_block_ground.h"
#include "game/woodblock/wooden_block_puzzle.h"
#include "game/woodblock/woodenblock_matrix_ctrl.h"

namespace Halvane::Game {

namespace {

using engine::GameObject;
using engine::Vector3;

// The board object is put on the ground layer. Both numbers get their names in
// RegisterWoodGameScene, and other code can then find the layers by name.
constexpr int kGroundLayer = 8;
constexpr int kBlockLayer = 9;

// Where the board lies: its lower-left corner, and the camera in front of its middle.
constexpr Vector3 kBoardOrigin{-5, -3, 0};
constexpr Vector3 kCameraPosition{0, 0.5f, MapCameraInit::kNearestZ};
// The anchors: the three slots under the board, the pieces left at game over above it, the spare
// pieces of the lose view on the slots.
constexpr std::array<Vector3, WoodenblockMatrixCtrl::kAnchorCount> kAnchors = {{
    {-3.4f, -6.4f, 0},
    {0, -6.4f, 0},
    {3.4f, -6.4f, 0},
    {-3.4f, 8.9f, 0},
    {0, 8.9f, 0},
    {3.4f, 8.9f, 0},
    {-3.4f, -6.4f, 0},
    {0, -6.4f, 0},
    {3.4f, -6.4f, 0},
}};

// The render camera films the pieces left at game over, around the middle one.
constexpr size_t kFilmedAnchor = 4;

// How long the bomb's explosion shows.
constexpr float kBlastSeconds = 0.5f;

// Higher orders are drawn on top. The scene uses -1 for the frame, 0 for ground tiles, 1 for their
// highlight, 2 for shadows, 3 for blocks, 4 for the bomb and 5 for the aim and the explosion.
engine::SpriteRenderer* SpriteOn(GameObject* go, const std::string& sprite, int order) {
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Resources::Load<engine::Sprite>("Wood/" + sprite);
    r->sortingOrder = order;
    return r;
}

// The position is relative to the parent, and without one given the child sits on the parent's
// origin.
GameObject* Child(GameObject* parent, const std::string& name, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(local);
    return go;
}

// Each call makes a new material, so the block and its loose look do not share one. The shader
// must have been registered before the lookup.
std::shared_ptr<engine::Material> BlockMaterial() {
    return std::make_shared<engine::Material>(engine::Shader::Find(WoodenBlockBase::kShaderName));
}

// A block view: the block as it sits, its loose look, and its shadow. Its collider stays off, so
// that a touch on a piece reaches the piece's own collider.
void BuildBlock(GameObject* root) {
    auto* view = root->AddComponent<WoodenBlockBase>();
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Kinematic, so that forces and gravity do not move the block; its place is set through its
    // transform.
    body->isKinematic = true;
    root->AddComponent<engine::BoxCollider>()->enabled(false);
    GameObject* block = Child(root, "Block");
    SpriteOn(block, "Block", 3)->material = BlockMaterial();
    GameObject* loose = Child(root, "Loose");
    SpriteOn(loose, "BlockLoose", 3)->material = BlockMaterial();
    loose->SetActive(false);
    // Shifted a little right and down, so that the shadow shows at the block's edge, and drawn one
    // order below the block.
    GameObject* shadow = Child(root, "Shadow", {0.08f, -0.08f, 0.1f});
    SpriteOn(shadow, "Shadow", 2);
    // The order matters to whoever indexes the list: 0 is the block as it sits, 1 is the loose
    // look.
    view->m_Blocks = {block, loose};
    view->m_ShadowObj = shadow;
}

void BuildGround(GameObject* root) {
    auto* ground = root->AddComponent<WoodenBlockGround>();
    SpriteOn(root, "Ground", 0);
    GameObject* light = Child(root, "HighLight", {0, 0, -0.01f});
    // The renderer kept here is the highlight's, not that of the tile itself, which sits on the
    // root.
    ground->m_Ground = SpriteOn(light, "GroundLight", 1);
    light->SetActive(false);
    GameObject* fx = Child(root, "Fx");
    fx->SetActive(false);
    ground->m_Fx = fx;
}

void BuildPuzzle(GameObject* root) {
    auto* piece = root->AddComponent<WoodenBlockPuzzle>();
    // The whole 5 x 5 mask area takes the touch.
    root->AddComponent<engine::BoxCollider>()->size = {5, 5, 1};
    // The piece carries a block view of its own as a child, built the same way as the separate
    // block template.
    piece->WoodenBlockBase = GameObject::Instantiate("WoodBlock", BuildBlock, root, false);
}

void BuildBomb(GameObject* root) {
    root->AddComponent<WoodenBlockBomb>();
    // The bomb is touched through this 2 by 2 collider on its root; the body and the fuse have
    // none.
    root->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
    SpriteOn(Child(root, "Body"), "Bomb", 4);
    Child(root, "Fuse")->AddComponent<engine::Animator>();
}

void BuildScene(engine::Scene&) {
    GameObject* templates = GameObject::Create("Templates");
    // The holder is switched off before the templates go in, so they are inactive in the scene
    // from the start and serve as models for copies.
    templates->SetActive(false);
    GameObject* ground = GameObject::Instantiate("WoodGround", BuildGround, templates);
    GameObject* puzzle = GameObject::Instantiate("WoodenBlockPuzzle", BuildPuzzle, templates);
    GameObject* block = GameObject::Instantiate("WoodBlock", BuildBlock, templates);
    GameObject* bomb = GameObject::Instantiate("WoodenBlockBomb", BuildBomb, templates);

    GameObject* cameraObject = GameObject::Create("BoardCamera");
    // The tag makes this the main camera, the one TouchX::GetTouchBegan casts its ray from.
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->position(kCameraPosition);
    cameraObject->AddComponent<engine::Camera>();
    auto* boardCamera = cameraObject->AddComponent<MapCameraInit>();

    // Built before the controller, which receives the HUD as a reference further down.
    WoodMainPanel* hud = BuildWoodMainPanel();

    GameObject* board = GameObject::Create("WoodenblockMatrixCtrl");
    board->layer = kGroundLayer;
    board->transform()->position(kBoardOrigin);
    auto* collider = board->AddComponent<engine::BoxCollider>();
    // Centre 5 and size 10 cover 0 to 10 from the board's corner. With the corner at (-5, -3) that
    // is x from -5 to 5 and y from -3 to 7 in the world.
    collider->center = {5, 5, 0};
    collider->size = {10, 10, 0.2f};
    SpriteOn(Child(board, "Frame", {5, 5, 0.6f}), "Board", -1)->transform()->localScale({10.4f, 10.4f, 1});

    GameObject* anchors = GameObject::Create("PuzzleParents");
    GameObject* aim = Child(board, "BoomFx");
    SpriteOn(aim, "Aim", 5)->transform()->localScale({2, 2, 1});
    // The aim stays hidden until something switches it on; the controller gets its transform
    // below.
    aim->SetActive(false);
    GameObject* blast = Child(board, "BoomExplodeFx");
    SpriteOn(blast, "Aim", 5)->transform()->localScale({4, 4, 1});
    // The explosion plays once and is gone, rather than staying over the board like the aim.
    blast->AddComponent<Velorn::AutoDisableBehaviour>()->delayTime(kBlastSeconds);
    blast->SetActive(false);

    // Added once the collider and both effects exist, so that the references can be filled in
    // right after it.
    auto* ctrl = board->AddComponent<WoodenblockMatrixCtrl>();
    ctrl->m_GroundObj = ground;
    ctrl->m_WoodenBlockPuzzlPre = puzzle;
    ctrl->m_BombPre = bomb;
    ctrl->m_WoodBlockPre = block;
    ctrl->m_MainGamePanel = hud;
    ctrl->m_MapCameraInit = boardCamera;
    ctrl->m_BoomFx = aim->transform();
    ctrl->m_BoomExplodeFx = blast->transform();
    for (size_t i = 0; i < kAnchors.size(); ++i) {
        GameObject* anchor = Child(anchors, "Anchor" + std::to_string(i));
        // World positions, independent of the board's own offset. The index is the anchor's
        // meaning, so kAnchors and m_PuzzleParents must keep the same order.
        anchor->transform()->position(kAnchors[i]);
        ctrl->m_PuzzleParents[i] = anchor->transform();
    }
    // Must follow the loop that fills the anchors: index 4 is the middle one above the board, at
    // (0, 8.9).
    RenderCamMgr::Build(ctrl->m_PuzzleParents[kFilmedAnchor].get());
}

}  // namespace

const std::string& WoodGameSceneName() {
    // A local static is made at the first call, so the name can be used during start-up too, and
    // the returned reference stays valid.
    static const std::string name = "WoodGameScene";
    return name;
}

// Has to run before the scene is loaded: the blocks look up their shader by name, and masks look
// up the layers by name.
void RegisterWoodGameScene() {
    engine::LayerMask::SetLayerName(kGroundLayer, "WoodenGround");
    engine::LayerMask::SetLayerName(kBlockLayer, "WoodenBlock");
    WoodenBlockBase::RegisterShader();
    // Nothing is built yet; BuildScene is handed over for the scene manager to run.
    engine::SceneManager::RegisterScene(WoodGameSceneName(), BuildScene);
    RegisterPopStorePanelTemplate();
}

}  // namespace Halvane::Game
