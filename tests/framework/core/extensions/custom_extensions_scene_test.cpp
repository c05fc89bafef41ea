/*
 * Runs the scene helpers against a simulated world: transforms, object walks and searches, physics
 * bodies, cameras, animation, colours, textures and renderer bounds. Most tests build a few game
 * objects, call a helper and read the result back from the engine objects. Expected positions are
 * worked out by hand from parent offsets, scales and camera sizes, so changing a set-up number
 * means working them out again.
 */
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/texture_2d.h"
#include "engine/core/game_object.h"
#include "engine/io/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_camera.h"
#include "framework/core/extensions/custom_extensions.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Vector3;
using testing_support::WorldTest;
using Velorn::CustomExtensions;

namespace {

// Compares with a tolerance because positions and angles pass through float arithmetic. Checks on
// angles pass the looser 1e-3. The checks are EXPECTs, so a mismatch in x still lets y and z be
// reported.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// root with children A (with child A1) and B.
struct SmallTree {
    // Members are initialised in the order they are declared, so a parent has to be declared
    // before its children. A comes before B, which fixes the child order that the walk test relies
    // on.
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* a1 = GameObject::Create("A1", a);
};

}  // namespace

TEST_F(WorldTest, TransformHelpersSetOnlyWhatTheyName) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->position({10, 0, 0});
    GameObject* go = GameObject::Create("go", parent);
    engine::Transform* t = go->transform();
    CustomExtensions::SetPos(go, {1, 2, 3});
    // SetPos works in world space: world x 1 under a parent at x 10 is local 1 - 10 = -9.
    ExpectNear(t->localPosition(), {-9, 2, 3});
    CustomExtensions::SetX(t, 12);
    CustomExtensions::SetY(t, 5);
    CustomExtensions::SetZ(t, 6);
    ExpectNear(t->position(), {12, 5, 6});
    CustomExtensions::SetLocalX(t, 1);
    CustomExtensions::SetLocalY(t, 1);
    CustomExtensions::SetLocalZ(t, 1);
    // The local setters are relative to the parent, so local x 1 reads as world 10 + 1 = 11.
    ExpectNear(t->position(), {11, 1, 1});
    CustomExtensions::SetAngle(go, {0, 90, 0});
    ExpectNear(t->localEulerAngles(), {0, 90, 0}, 1e-3f);
    CustomExtensions::ResetTrans(t, 2, false);
    ExpectNear(t->localPosition(), Vector3::zero());
    ExpectNear(t->localEulerAngles(), Vector3::zero());
    // The 2 passed to ResetTrans becomes the scale on all three axes, while position and angles go
    // to zero.
    ExpectNear(t->localScale(), {2, 2, 2});
    // Position and angle are moved off zero first, so that the two resets below have something to
    // undo.
    CustomExtensions::SetLocalPos(go, {4, 4, 4});
    CustomExtensions::SetAngle(go, {10, 0, 0});
    CustomExtensions::ResetLocalPos(go);
    CustomExtensions::ResetLocalAngle(go);
    ExpectNear(t->localPosition(), Vector3::zero());
    ExpectNear(t->localEulerAngles(), Vector3::zero());
    CustomExtensions::ResetTrs(go);
    // The scale was still 2 from ResetTrans, as the resets in between leave it alone. ResetTrs is
    // what brings it back to one.
    ExpectNear(t->localScale(), Vector3::one());
}

TEST_F(WorldTest, LookAtXZTurnsAboutTheVerticalOnly) {
    engine::Transform* t = GameObject::Create("turret")->transform();
    t->position({0, 5, 0});
    CustomExtensions::LookAtXZ(t, {1, 100, 1});
    // The target's height of 100 is ignored. What remains is the direction (1, 0, 1), a turn of 45
    // degrees with no tilt.
    ExpectNear(t->eulerAngles(), {0, 45, 0}, 1e-3f);
    ExpectNear(t->TransformDirection(Vector3::forward()), {0.70710678f, 0, 0.70710678f});
    // A target straight below changes nothing.
    CustomExtensions::LookAtXZ(t, {0, -3, 0});
    ExpectNear(t->eulerAngles(), {0, 45, 0}, 1e-3f);
}

TEST(CustomExtensionsScene, RotatingAPointAboutAnother) {
    // A positive angle turns +x towards +z here, the opposite way to a positive turn about y in
    // eulerAngles, which takes forward (+z) towards +x. The height stays that of the point.
    ExpectNear(CustomExtensions::RotatePosAroundPos({1, 5, 0}, {0, 0, 0}, 90), {0, 5, 1});
    // The offset from the pivot is (1, 0) in x and z; half a turn makes it (-1, 0), so x becomes 2
    // - 1 = 1. The pivot's height of 9 plays no part.
    ExpectNear(CustomExtensions::RotatePosAroundPos({3, 1, 2}, {2, 9, 2}, 180), {1, 1, 2});
    Vector3 p{0.1f, 0.2f, 0.3f};
    Vector3 same = CustomExtensions::RotatePosAroundPos(p, {7, 7, 7}, 0);
    // These are exact comparisons: at 0 degrees the point must not pick up rounding from
    // subtracting and adding the pivot.
    EXPECT_EQ(same.x, p.x);
    EXPECT_EQ(same.z, p.z);
}

TEST_F(WorldTest, TheWalkVisitsLevelByLevelInChildOrderAndLayersReachEveryObject) {
    SmallTree tree;
    // A1 is switched off to show that the walk and the layer change reach inactive objects too.
    tree.a1->SetActive(false);
    std::vector<std::string> visited;
    CustomExtensions::IterateSceneObject(tree.root, [&](GameObject* go) { visited.push_back(go->name()); });
    // A1 comes after B because a whole level is finished before the next one starts; going depth
    // first would put it before B.
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "A", "B", "A1"}));
    // A null callback is accepted and the walk does nothing.
    CustomExtensions::IterateSceneObject(tree.root, nullptr);
    CustomExtensions::SetAllLayer(tree.root, 9);
    for (GameObject* go : {tree.root, tree.a, tree.b, tree.a1})
        EXPECT_EQ(go->layer, 9) << go->name();
    // Direct children alone are listed, so A1 is left out.
    EXPECT_EQ(CustomExtensions::GetChildTrsList(tree.root->transform()),
              (std::vector<engine::Transform*>{tree.a->transform(), tree.b->transform()}));
}

TEST_F(WorldTest, FindingByNameIsExactWhateverTheFlagsSay) {
    SmallTree tree;
    GameObject* deep = GameObject::Create("Price", tree.a1);
    auto* collider = deep->AddComponent<engine::Collider>();
    EXPECT_EQ(
        CustomExtensions::FindWithSubString<engine::Collider>(tree.root->transform(), "Price", false, true),
        collider);
    // A path with slashes is followed from the given transform, beside the plain name search that
    // reaches any depth.
    EXPECT_EQ(CustomExtensions::FindFunc(tree.root->transform(), "A/A1", true, false), tree.a1->transform());
    // Neither part of a name nor a different case is a match, under the flags passed here.
    EXPECT_EQ(CustomExtensions::FindFunc(tree.root->transform(), "Pri", false, false), nullptr);
    EXPECT_EQ(CustomExtensions::FindFunc(tree.root->transform(), "price", false, true), nullptr);
    // The object is found by name but carries no Renderer, so the answer is null rather than a
    // component from elsewhere in the tree.
    EXPECT_EQ(
        CustomExtensions::FindWithSubString<engine::Renderer>(tree.root->transform(), "Price", true, false),
        nullptr);
    EXPECT_EQ(
        CustomExtensions::FindWithSubString<engine::Collider>(tree.root->transform(), "Nothing", true, false),
        nullptr);
}

TEST_F(WorldTest, AddMissingComponentKeepsOneAndTheActiveToggleIsTheGroupsFirstOn) {
    GameObject* go = GameObject::Create("go");
    auto* first = CustomExtensions::AddMissingComponent<engine::Collider>(go);
    // The second call hands back the existing component instead of adding another.
    EXPECT_EQ(CustomExtensions::AddMissingComponent<engine::Collider>(go), first);
    EXPECT_EQ(go->GetComponents<engine::Collider>().size(), 1u);

    auto* group = GameObject::Create("group")->AddComponent<engine::ToggleGroup>();
    EXPECT_EQ(CustomExtensions::GetActive(group), nullptr);
    // The toggle that is off joins the group first, so the answer below depends on state and not
    // merely on the order of joining.
    auto* off = GameObject::Create("off")->AddComponent<engine::Toggle>();
    auto* on = GameObject::Create("on")->AddComponent<engine::Toggle>();
    off->group(group);
    on->group(group);
    off->isOn(false);
    on->isOn(true);
    EXPECT_EQ(CustomExtensions::GetActive(group), on);
}

TEST_F(WorldTest, BodyHelpersReachActiveBodiesAndKeepStayKinematicOnes) {
    SmallTree tree;
    auto* free = tree.a->AddComponent<engine::Rigidbody>();
    auto* staying = tree.b->AddComponent<engine::Rigidbody>();
    // The tag takes effect when kinematic is being cleared: the first call below makes both active
    // bodies kinematic, and the second releases just the untagged one.
    tree.b->tag = "StayKinematic";
    GameObject* hidden = GameObject::Create("hidden", tree.root);
    auto* hiddenBody = hidden->AddComponent<engine::Rigidbody>();
    auto* hiddenCollider = hidden->AddComponent<engine::Collider>();
    auto* collider = tree.a1->AddComponent<engine::Collider>();
    hidden->SetActive(false);

    CustomExtensions::SetRigidBodiesKinematic(tree.root, true);
    EXPECT_TRUE(free->isKinematic);
    CustomExtensions::SetRigidBodiesKinematic(tree.root, false);
    EXPECT_FALSE(free->isKinematic);
    EXPECT_TRUE(staying->isKinematic);
    EXPECT_FALSE(hiddenBody->isKinematic) << "inactive objects are not searched";

    CustomExtensions::SetColliderEnable(tree.root, false);
    EXPECT_FALSE(collider->enabled());
    // Colliders follow the same rule as bodies: one on an inactive object keeps its state.
    EXPECT_TRUE(hiddenCollider->enabled());

    CustomExtensions::SetRigidBodiesDrag(tree.root, 0.5f);
    CustomExtensions::SetRigidBodiesAngularDrag(tree.root, 0.25f);
    EXPECT_EQ(free->drag, 0.5f);
    EXPECT_EQ(free->angularDrag, 0.25f);
    EXPECT_EQ(hiddenBody->drag, 0);
    free->mass = 2;
    CustomExtensions::AddRigidBodiesForce(tree.root, {4, 0, 0}, engine::ForceMode::Impulse);
    // An impulse changes the velocity at once by force over mass: 4 / 2 = 2.
    ExpectNear(free->velocity, {2, 0, 0});
    ExpectNear(staying->velocity, Vector3::zero());  // a kinematic body takes no force
    CustomExtensions::AddRigidBodiesForce(tree.root, {0, 1, 0}, engine::ForceMode::Acceleration);
    // An acceleration is multiplied by the mass, 1 x 2 = 2, and waits as pending force. The
    // velocity does not change until a physics step uses it.
    ExpectNear(free->pendingForce(), {0, 2, 0});
}

TEST_F(WorldTest, PositionsMoveBetweenTheSceneCameraAndTheUICamera) {
    // 800 x 400 gives aspect 2. An orthographic size is half the view's height, so the scene
    // camera sees 10 units to each side of x 100 and 5 up and down, and the UI camera 2 and 1.
    engine::Screen::SetResolution(800, 400);
    auto* sceneCamera = GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    sceneCamera->orthographic = true;
    sceneCamera->transform()->position({100, 0, -10});
    sceneCamera->orthographicSize = 5;
    auto* uiCamera = GameObject::Create("UICamera")->AddComponent<engine::UICamera>();
    uiCamera->orthographicSize = 1;
    GameObject* canvas = GameObject::Create("Canvas");
    // The canvas lies at z 3 so that a marker with local z 0 shows up at world z 3, which tells
    // the two apart.
    canvas->transform()->position({0, 0, 3});
    engine::Transform* marker = GameObject::Create("Marker", canvas)->transform();

    // The scene camera's top-right corner (aspect 2: 10 units right, 5 up) is the UI camera's.
    CustomExtensions::ScenePosition2UIPosition(sceneCamera, uiCamera, {110, 5, 0}, marker);
    ExpectNear(marker->position(), {2, 1, 3});
    EXPECT_EQ(marker->localPosition().z, 0);
    CustomExtensions::ScreenPosition2UIPosition(sceneCamera, uiCamera, {400, 100, 7}, marker);
    // Pixel (400, 100) is the middle across and a quarter of the way up: y = -1 + 2 x 100 / 400 =
    // -0.5. The 7 given as z is dropped.
    ExpectNear(marker->position(), {0, -0.5f, 3});
    // The UI view's bottom-left corner maps to the scene view's: 100 - 10 = 90 and -5. The given
    // depth of 4 does not carry over.
    ExpectNear(CustomExtensions::UIPosToScenePos(sceneCamera, uiCamera, {-2, -1, 4}), {90, -5, 0});
    // UI x 1 is half of the 2 units to the right, so the scene x is 100 + 5 = 105. The depth is
    // that of the last argument, 6.
    ExpectNear(CustomExtensions::UIScreenToWorldPoint(sceneCamera, uiCamera, {1, 0, 0}, {0, 0, 6}),
               {105, 0, 6});
    // Depth is kept as distance from the camera: z 6 is 16 in front of the scene camera at z -10,
    // and becomes 16 in front of the UI camera at z 0.
    ExpectNear(CustomExtensions::ScenePosToUIPos(sceneCamera, uiCamera, {105, 0, 6}), {1, 0, 16});
}

TEST_F(WorldTest, ScreenUnitsAndOrientation) {
    // Two pixels make one dp in this set-up, and the two helpers undo each other.
    EXPECT_FLOAT_EQ(CustomExtensions::Pixel2DP(320), 160);
    EXPECT_FLOAT_EQ(CustomExtensions::DP2Pixel(160), 320);
    auto* scaler = GameObject::Create("Root")->AddComponent<engine::CanvasScaler>();
    // False means landscape: rotation stays automatic but is limited to two directions, and the
    // reference resolution is wider than tall. True fixes portrait and swaps the two numbers.
    CustomExtensions::SetGameOrientatio(false, scaler);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_EQ(engine::Screen::autorotate(), (engine::Screen::AutoRotate{false, false, true, true}));
    EXPECT_EQ(scaler->referenceResolution.x, 1334);
    EXPECT_EQ(scaler->referenceResolution.y, 750);
    CustomExtensions::SetGameOrientatio(true, scaler);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(scaler->referenceResolution.x, 750);
    EXPECT_EQ(scaler->referenceResolution.y, 1334);
}

TEST_F(WorldTest, SamplingShowsOneMomentOfAState) {
    auto* animator = GameObject::Create("a")->AddComponent<engine::Animator>();
    // The last argument is the animator layer, so the state has to be read back from layer 1.
    CustomExtensions::SampleAnim(animator, "Open", 0.25f, 1);
    EXPECT_TRUE(animator->isInPlaybackMode());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "Open");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);

    auto* legacy = GameObject::Create("l")->AddComponent<engine::Animation>();
    legacy->AddClip("Spin");
    CustomExtensions::SampleAnim(legacy, "Spin", 0.5f);
    ASSERT_NE(legacy->state("Spin"), nullptr);
    EXPECT_EQ(legacy->state("Spin")->normalizedTime, 0.5f);
    EXPECT_EQ(legacy->state("Spin")->speed, 0) << "frozen there";
    // Sampling left the speed at 0, so playing has to set it back to 1 or the clip would stay
    // frozen.
    CustomExtensions::PlayAnim(legacy, "Spin");
    EXPECT_EQ(legacy->state("Spin")->speed, 1);
    EXPECT_TRUE(legacy->isPlaying());
    // A clip that was never added must be passed over without an exception; returning is all that
    // is tested.
    CustomExtensions::SampleAnim(legacy, "Missing", 0.5f);
}

TEST(CustomExtensionsScene, HexColoursWithAndWithoutAlpha) {
    // The flag decides whether the fourth pair is read as alpha: hex 80 is 128, and 128 / 255 =
    // 0.502. Without the flag the pair is ignored and alpha is 1.
    engine::Color red = CustomExtensions::HexToColor("FF000080", true);
    EXPECT_EQ(red.r, 1);
    EXPECT_EQ(red.g, 0);
    EXPECT_NEAR(red.a, 0.502f, 0.001f);
    EXPECT_EQ(CustomExtensions::HexToColor("FF000080", false).a, 1);
    engine::Color mixed = CustomExtensions::HexToColor("0a80fF", false);
    EXPECT_NEAR(mixed.r, 10 / 255.0f, 1e-6f);
    EXPECT_NEAR(mixed.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(mixed.b, 1);
    // The error tells the cause. A text too short for the pairs it needs is out of range: "FF00"
    // has no blue, and "FF0000" has no alpha. A text that is long enough but holds something other
    // than hex digits is a format error.
    EXPECT_THROW(CustomExtensions::HexToColor("FF00", false), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(CustomExtensions::HexToColor("FF0000", true), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(CustomExtensions::HexToColor("#FF000", false), engine::FormatException);
    EXPECT_THROW(CustomExtensions::HexToColor("GG0000", false), engine::FormatException);
}

TEST_F(WorldTest, ARenderTextureIsReadIntoANewSquareTexture) {
    auto target = std::make_shared<engine::RenderTexture>(4, 2, 0, engine::RenderTextureFormat::ARGB32);
    std::shared_ptr<engine::Texture2D> texture = CustomExtensions::toTexture2D(target, 8);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_EQ(texture->height(), 8);
    EXPECT_EQ(texture->format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(texture->mipmapCount(), 1);
    EXPECT_EQ(texture->applyCount(), 1);
    // The helper does not put the earlier active target back, so code that draws afterwards has to
    // set its own.
    EXPECT_EQ(engine::RenderTexture::active(), target) << "the render texture stays active";
    // The target's 4 x 2 pixels land in the bottom-left corner; the rest keeps the new texture's white.
    EXPECT_EQ(texture->GetPixel32(0, 7), (engine::Color32{0, 0, 0, 0}));
    // Row 7 is the bottom one in this numbering, so the copy covers columns 0 to 3 of rows 6 and
    // 7. The pixels (4, 7) and (0, 5) are the first ones outside it.
    EXPECT_EQ(texture->GetPixel32(3, 6), (engine::Color32{0, 0, 0, 0}));
    EXPECT_EQ(texture->GetPixel32(4, 7), (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(texture->GetPixel32(0, 5), (engine::Color32{255, 255, 255, 255}));
}

TEST_F(WorldTest, MeshSizeAndCentreComeFromRendererBounds) {
    SmallTree tree;
    // With no renderer in the tree, size and centre are zero rather than an error.
    EXPECT_EQ(CustomExtensions::GetMeshSize(tree.root), Vector3::zero());
    EXPECT_EQ(CustomExtensions::GetMeshCenter(tree.root), Vector3::zero());
    tree.root->transform()->localScale({2, 2, 2});
    auto* own = tree.root->AddComponent<engine::Renderer>();
    own->localBounds = engine::Bounds({0, 0, 0}, {1, 2, 3});
    // The size is in world units: (1, 2, 3) under a scale of 2.
    ExpectNear(CustomExtensions::GetMeshSize(tree.root), {2, 4, 6});
    tree.a->transform()->localPosition({5, 0, 0});
    tree.a->AddComponent<engine::Renderer>()->localBounds = engine::Bounds({0, 1, 0}, {1, 1, 1});
    // Centres (0, 0, 0) and (10, 2, 0): the second in the parent's doubled space.
    ExpectNear(CustomExtensions::GetMeshCenter(tree.root), {5, 1, 0});
    // A1 has no renderer of its own, and its parent's is not used for it.
    EXPECT_EQ(CustomExtensions::GetMeshSize(tree.a1), Vector3::zero());
}
