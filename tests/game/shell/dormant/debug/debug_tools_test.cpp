/*
 * Checks the developer tools: on-screen counters, the mesh combiner, the depth switch, the mesh
 * cutter and two panels. Much of it turns on one switch, which is on in a debug build or when an
 * environment setting says so; ReleaseBuild moves a test to the other side of it. Components are
 * stepped on a simulated clock, and GuiPass collects what a single draw call would put on the
 * screen. The panel tests use their own fixture, which registers panels and a scene in code before
 * opening them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/mesh_splitter.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/gui.h"
#include "framework/resources/config/app_config.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "game/shell/dormant/debug/calculate_verts_and_tris.h"
#include "game/shell/dormant/debug/combine_mesh.h"
#include "game/shell/dormant/debug/cutting_test.h"
#include "game/shell/dormant/debug/debug_tools.h"
#include "game/shell/dormant/debug/depth_texture_render.h"
#include "game/shell/dormant/debug/game_show_fps.h"
#include "game/shell/dormant/debug/log_tools.h"
#include "game/shell/dormant/debug/test_panel.h"
#include "support/panel_fixture.h"
#include "support/test_meshes.h"
#include "support/world_fixture.h"

namespace Game = Halvane::Game;
using engine::GameObject;
using engine::Vector3;
using testing_support::MakeCubeMesh;

namespace {

// The debug-tools switch in the environment, cleared again at the end of the test.
class DebugToolsTest : public testing_support::WorldTest {
  protected:
    // The environment belongs to the whole process, so a setting left behind would switch the
    // tools on for later tests.
    void TearDown() override {
        unsetenv(EnvName().c_str());
        WorldTest::TearDown();
    }
    static std::string EnvName() {
        return Velorn::DeploySettings::EnvironmentName(Velorn::DeploySettings::DebugTools);
    }
    // A release build, with the setting as given ("" for none).
    static void ReleaseBuild(const char* setting) {
        engine::Application::isDebugBuild(false);
        // None means the variable is removed, not set to an empty text, so a value from an earlier
        // case in the same test cannot remain.
        if (*setting)
            setenv(EnvName().c_str(), setting, 1);
        else
            unsetenv(EnvName().c_str());
    }
    // Starts a pass, runs one draw call by hand and returns a copy of the fields, so the result
    // stays valid when the next pass begins.
    static std::vector<engine::GUI::Field> GuiPass(const std::function<void()>& draw) {
        engine::GUI::BeginPass();
        draw();
        return engine::GUI::fields();
    }
};

TEST_F(DebugToolsTest, TheToolsActInADebugBuildOrWhenTheSettingIsOn) {
    EXPECT_EQ(EnvName(), "WENDRIX_DEBUG_TOOLS");
    // No setting has been made yet, so this holds through the debug build alone.
    EXPECT_TRUE(Game::DebugTools::Active());
    struct Case {
        const char* setting;
        bool active;
    };
    // The value " True " shows that spaces and letter case are ignored. "yes" shows that not every
    // affirmative word counts.
    for (const Case& c :
         {Case{"", false}, Case{"1", true}, Case{" True ", true}, Case{"0", false}, Case{"yes", false}}) {
        SCOPED_TRACE(c.setting);
        ReleaseBuild(c.setting);
        EXPECT_EQ(Game::DebugTools::Active(), c.active);
    }
}

TEST_F(DebugToolsTest, TheFrameRateLabelShowsTheRateOfEachHalfSecond) {
    auto* fps = GameObject::Create("Fps")->AddComponent<Game::ShowFPS>();
    // Still inside the first half second, so no rate has been measured and the label shows zero.
    StepSeconds(0.4f, 1.0f / 30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    auto fields = GuiPass([&] { fps->OnGUI(); });
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].text, "FPS:0.00");
    // The first interval also counts the starting frame; the later ones measure the steady rate.
    StepSeconds(0.8f, 1.0f / 30);
    fields = GuiPass([&] { fps->OnGUI(); });
    EXPECT_EQ(fields[0].text, "FPS:30.00");
    // The expected place follows from a screen of 750 by 1334: 200 wide against the right edge,
    // and one line of 36 up from the bottom.
    EXPECT_EQ(fields[0].position, engine::Rect(750 - 200, 1334 - 36, 200, 200));
    EXPECT_EQ(fields[0].style.fontSize, 36);
    EXPECT_EQ(fields[0].style.textColor, engine::Color::white());
    // The interval in progress mixes both rates. 1.2 s are enough for it to end and for a full
    // interval at 20 frames a second to follow, and the label shows that one.
    StepSeconds(1.2f, 1.0f / 20);
    EXPECT_EQ(GuiPass([&] { fps->OnGUI(); })[0].text, "FPS:20.00");
}

TEST_F(DebugToolsTest, InAReleaseBuildWithoutTheSettingTheLabelStaysIdle) {
    // Comes before AddComponent, so the switch is already off whenever the component first looks
    // at it.
    ReleaseBuild("");
    auto* fps = GameObject::Create("Fps")->AddComponent<Game::ShowFPS>();
    StepSeconds(1.0f, 1.0f / 30);
    // The frame rate target is also left alone; an active label sets it to 60.
    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    EXPECT_TRUE(GuiPass([&] { fps->OnGUI(); }).empty());
}

// The counter adds up the meshes below each object, so a mesh counts once for its own object and
// once more for each parent. A cube has 24 vertices and 12 triangles; under one root it gives 48
// and 24.
TEST_F(DebugToolsTest, MeshesAreCountedFromEveryObjectAboveThem) {
    GameObject* root = GameObject::Create("Root");
    GameObject::Create("Cube", root)->AddComponent<engine::MeshFilter>()->mesh = MakeCubeMesh();
    auto* counter = GameObject::Create("Counter")->AddComponent<Game::CalculateVertsAndTris>();
    // The totals are refreshed every half second: 0.4 s is too early, and 0.6 s has passed the
    // mark.
    StepSeconds(0.4f);
    EXPECT_EQ(Game::CalculateVertsAndTris::verts, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Game::CalculateVertsAndTris::verts, 48);
    EXPECT_EQ(Game::CalculateVertsAndTris::tris, 24);
    auto fields = GuiPass([&] { counter->OnGUI(); });
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].text, "48 verts");
    EXPECT_EQ(fields[0].position, engine::Rect(200, 1334 - 36, 200, 200));
    EXPECT_EQ(fields[1].text, "24 tris");
    EXPECT_EQ(fields[1].position, engine::Rect(200, 1334 - 72, 200, 200));

    // Thousands are grouped; inactive objects are not counted.
    for (int i = 0; i < 20; ++i)
        GameObject::Create("More", root)->AddComponent<engine::MeshFilter>()->mesh = MakeCubeMesh();
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<engine::MeshFilter>()->mesh = MakeCubeMesh();
    hidden->SetActive(false);
    StepSeconds(0.6f);
    // There are now 21 visible cubes of 24 vertices, each counted twice: 21 * 24 * 2 = 1008. The
    // hidden cube would have added 24 more.
    EXPECT_EQ(GuiPass([&] { counter->OnGUI(); })[0].text, "1,008 verts");
}

// The parts stand at x = 10 and x = 20, so the joined mesh shows whether each child's position was
// worked into its vertices. Each part becomes a sub-mesh of its own, and the materials must keep
// the same order as the sub-meshes.
TEST_F(DebugToolsTest, TheCombinerJoinsTheMeshesBelowItIntoSubMeshesWithTheirMaterials) {
    GameObject* root = GameObject::Create("Combined");
    auto* ownFilter = root->AddComponent<engine::MeshFilter>();
    auto* ownRenderer = root->AddComponent<engine::MeshRenderer>();
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int i = 0; i < 2; ++i) {
        GameObject* part = GameObject::Create("Part", root);
        part->transform()->localPosition({static_cast<float>(10 * (i + 1)), 0, 0});
        part->AddComponent<engine::MeshFilter>()->mesh = MakeCubeMesh();
        materials.push_back(std::make_shared<engine::Material>("m" + std::to_string(i)));
        part->AddComponent<engine::MeshRenderer>()->material = materials.back();
    }
    // Added last, when the root's own filter and renderer and both parts are already in place.
    root->AddComponent<Game::CombineMesh>();
    Step();
    EXPECT_TRUE(root->activeSelf());
    // The parts are hidden since the root now draws their meshes; otherwise each cube would appear
    // twice.
    EXPECT_FALSE(root->GetChild(0)->activeSelf());
    EXPECT_FALSE(root->GetChild(1)->activeSelf());
    ASSERT_NE(ownFilter->mesh, nullptr);
    EXPECT_EQ(ownFilter->mesh->vertexCount(), 48);
    EXPECT_EQ(ownFilter->mesh->subMeshCount(), 2);
    EXPECT_EQ(ownRenderer->sharedMaterials(), materials);
    // Vertices 0 to 23 belong to the first cube. The next is a corner at 0.5 in its own space,
    // moved by 20.
    EXPECT_NEAR(ownFilter->mesh->vertices[24].x, 20.5f, 1e-4f);  // the second cube's first corner
}

// The check for the root's own components has to come before any part is hidden, or a failed
// combine would leave nothing on the screen.
TEST_F(DebugToolsTest, TheCombinerWithoutItsOwnRendererLeavesEverythingShown) {
    GameObject* root = GameObject::Create("Combined");
    root->AddComponent<engine::MeshFilter>();
    GameObject* part = GameObject::Create("Part", root);
    part->AddComponent<engine::MeshFilter>()->mesh = MakeCubeMesh();
    root->AddComponent<Game::CombineMesh>();
    Step();
    EXPECT_TRUE(part->activeSelf());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "CombineMesh on Combined needs"));
}

TEST_F(DebugToolsTest, TheDepthSwitchActsOnTheMainCameraOnlyWhileTheToolsAreActive) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // The component is given no camera; it reaches this one as the main camera, by the tag.
    cameraObject->tag = engine::Camera::kMainCameraTag;
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    ReleaseBuild("");
    GameObject::Create("Depth")->AddComponent<Game::DepthTextureRender>();
    Step();
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::None);
    ReleaseBuild("1");
    // A second component is made because the first one started with the tools off; the test does
    // not say whether that one would catch up.
    GameObject::Create("Depth")->AddComponent<Game::DepthTextureRender>();
    Step();
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::Depth);
}

// Sets up a cut whose result can be worked out by hand: a cube one unit wide, a ray that starts at
// the origin and goes up into it, and a plane off the centre, so that the two pieces differ in
// size.
class CuttingTestTest : public DebugToolsTest {
  protected:
    void SetUp() override {
        DebugToolsTest::SetUp();
        // A cube 5 units up the ray; the cut plane faces along x through x = 0.25.
        sushi = GameObject::Create("Sushi");
        sushi->transform()->position({0, 5, 0});
        sushi->AddComponent<engine::MeshFilter>()->mesh = MakeCubeMesh();
        sushi->AddComponent<engine::MeshRenderer>();
        sushi->AddComponent<engine::BoxCollider>();
        sushi->AddComponent<engine::MeshSplitter>();
        GameObject* cutter = GameObject::Create("Cutter");
        // A turn of -90 degrees about z carries the up axis (0, 1, 0) to (1, 0, 0), which makes
        // the plane face along x.
        cutter->transform()->rotation(engine::Quaternion::Euler(0, 0, -90));
        tester = cutter->AddComponent<Game::test>();
        tester->plane = GameObject::Create("Plane");
        tester->plane->transform()->position({0.25f, 5, 0});
        tester->planeRayGo = GameObject::Create("RayFrom");
        // Lets the tester start while the tools are active. A test for the inactive case therefore
        // cannot use this fixture.
        Step();
    }
    // A whole click over two frames: one sees the button go down, the next sees it released. The
    // mouse position does not aim the cut, since the ray starts at planeRayGo.
    static void Press(int button) {
        engine::Input::SimulateMouseDown(button, {10, 10});
        Step();
        engine::Input::SimulateMouseUp(button, {10, 10});
        Step();
    }
    static size_t Splitters() { return GameObject::FindObjectsOfType<engine::MeshSplitter>().size(); }

    GameObject* sushi = nullptr;
    Game::test* tester = nullptr;
};

TEST_F(CuttingTestTest, TheRightButtonCutsTheMeshTheRayHits) {
    // The reference turns false once its object is destroyed, so it can tell whether the original
    // is gone without touching freed memory.
    engine::Ref<GameObject> whole = sushi;
    Press(0);
    // The left button leaves the single splitter alone.
    EXPECT_EQ(Splitters(), 1u);
    Press(1);
    EXPECT_FALSE(whole);
    std::vector<engine::MeshSplitter*> pieces = GameObject::FindObjectsOfType<engine::MeshSplitter>();
    // Each piece carries a splitter of its own, so it can be found by that type.
    ASSERT_EQ(pieces.size(), 2u);
    // Cut along the plane through x = 0.25: one piece of a quarter of the cube's width.
    float widths[2];
    for (int i = 0; i < 2; ++i)
        widths[i] = pieces[static_cast<size_t>(i)]->GetComponent<engine::MeshFilter>()->mesh->bounds().size.x;
    // The cube spans -0.5 to 0.5, so the cut at 0.25 leaves widths of 0.75 and 0.25. Taking the
    // smaller avoids relying on the order in which the pieces are found.
    EXPECT_NEAR(std::min(widths[0], widths[1]), 0.25f, 1e-4f);
}

TEST_F(CuttingTestTest, NothingIsCutWhenTheRayMissesOrHitsNoSplitter) {
    // At x = 3 the ray passes beside the cube, which ends at 0.5.
    tester->planeRayGo->transform()->position({3, 0, 0});
    Press(1);
    EXPECT_EQ(Splitters(), 1u);
    tester->planeRayGo->transform()->position({0, 0, 0});
    // Now the ray hits the collider again, but the object has no splitter. The immediate form
    // removes it before the click is handled.
    engine::Object::DestroyImmediate(sushi->GetComponent<engine::MeshSplitter>());
    engine::Ref<GameObject> whole = sushi;
    Press(1);
    EXPECT_TRUE(whole);
}

TEST_F(DebugToolsTest, TheCuttingTestStaysIdleWhileTheToolsAreInactive) {
    // The objects are built here by hand so that the switch is off before the tester exists. The
    // ray would hit the cube, so only the switch can keep it whole.
    ReleaseBuild("");
    GameObject* sushi = GameObject::Create("Sushi");
    sushi->transform()->position({0, 5, 0});
    sushi->AddComponent<engine::MeshFilter>()->mesh = MakeCubeMesh();
    sushi->AddComponent<engine::BoxCollider>();
    sushi->AddComponent<engine::MeshSplitter>();
    auto* tester = GameObject::Create("Cutter")->AddComponent<Game::test>();
    tester->plane = GameObject::Create("Plane");
    tester->plane->transform()->position({0, 5, 0});
    tester->planeRayGo = GameObject::Create("RayFrom");
    Step();
    engine::Ref<GameObject> whole = sushi;
    engine::Input::SimulateMouseDown(1, {10, 10});
    Step();
    Step();
    EXPECT_TRUE(whole);
}

// The developer panels, registered under test identifiers (the game gives them none).
enum class DebugUI : int { TestPanel = 901, LogTools = 902 };

// Opens the developer panels through the panel manager. The table entry and the template of a
// panel belong together: the path "Debug/TestPanel" in the table is served by the template
// "UI/Panels/Debug/TestPanel", and the two must change together.
class DebugPanelTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        Velorn::UIDataTable::AddPanelData(DebugUI::TestPanel, nullptr, "Debug/TestPanel", true, 0);
        engine::Resources::RegisterTemplate("UI/Panels/Debug/TestPanel", [](GameObject* root) {
            Velorn::UITemplates::MakePanelRoot(root);
            root->AddComponent<Game::TestPanel>();
        });
        Velorn::UIDataTable::AddPanelData(DebugUI::LogTools, nullptr, "Debug/LogTools", true, 0);
        engine::Resources::RegisterTemplate("UI/Panels/Debug/LogTools", [](GameObject* root) {
            Velorn::UITemplates::MakePanelRoot(root);
            auto* tools = root->AddComponent<Game::LogTools>();
            GameObject* button = Velorn::UITemplates::StretchedNode("LogBtn", root)->gameObject();
            // The template fills in the button and the text that the panel works with, so both are
            // set before a test can use them.
            tools->m_LogBtn = button->AddComponent<engine::Button>();
            GameObject* text = Velorn::UITemplates::StretchedNode("Content", root)->gameObject();
            tools->m_ContentText = text->AddComponent<engine::Text>();
            // The text starts hidden, so a test that sees it shown knows that the button did it.
            text->SetActive(false);
        });
        // The scene is registered under the name that the test panel asks for; its content is a
        // single empty object.
        engine::SceneManager::RegisterScene("GameScene",
                                            [](engine::Scene&) { GameObject::Create("GameWorld"); });
    }
    template <class P>
    static P* OpenDebug(DebugUI id) {
        // The frame stepped after the request lets the panel open. The cast gives null when no
        // panel is open under this id or when it has another type, so callers check the result
        // before using it.
        Mgr()->OpenPanel(id, Velorn::PanelType::Auto, nullptr, {});
        Step();
        return dynamic_cast<P*>(Mgr()->FindPanel(id));
    }
};

TEST_F(DebugPanelTest, TheTestPanelClosesItselfAndLoadsTheGameSceneBesideTheCurrentOne) {
    auto* panel = OpenDebug<Game::TestPanel>(DebugUI::TestPanel);
    ASSERT_NE(panel, nullptr);
    // The count is taken before the click, since the check is that the new scene is added and the
    // current one stays.
    int scenes = engine::SceneManager::sceneCount();
    panel->OnStartGameBtnClick();
    Step();
    Step();
    EXPECT_EQ(Mgr()->FindPanel(DebugUI::TestPanel), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("GameScene"), nullptr);
    EXPECT_EQ(engine::SceneManager::sceneCount(), scenes + 1);
}

TEST_F(DebugPanelTest, TheLogPanelGathersInfoAndItsButtonShowsItWhileTheFlagIsSet) {
    Velorn::AppConfig::S()->m_AppMode = Velorn::APP_MODE::DebugMode;  // the shipped mode is release
    auto* tools = OpenDebug<Game::LogTools>(DebugUI::LogTools);
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->gameObject()->activeSelf());
    // Info texts are joined with nothing between them, so the space in "one " is the caller's.
    // Warnings and errors are not gathered, and gathering works while the text is hidden.
    tools->Info("one ");
    tools->Warning("ignored");
    tools->Error("ignored");
    tools->Info("two");
    EXPECT_EQ(tools->m_ContentText->text, "one two");
    // With the flag unset, a click leaves the text hidden.
    tools->m_LogBtn->onClick.Invoke();
    EXPECT_FALSE(tools->m_ContentText->gameObject()->activeSelf());
    tools->m_IsShowing = true;
    // With the flag set, the click shows the text and also clears the flag.
    tools->m_LogBtn->onClick.Invoke();
    EXPECT_TRUE(tools->m_ContentText->gameObject()->activeSelf());
    EXPECT_FALSE(tools->m_IsShowing);
}

// Two conditions must both hold for the panel to stay visible, and each half of the test breaks
// one. First the tools are active but the mode is release; then the mode is debug but the build is
// not and no setting is made. In both cases the panel still opens and only its object is inactive.
TEST_F(DebugPanelTest, TheLogPanelHidesItselfInReleaseModeOrWithoutTheTools) {
    Velorn::AppConfig::S()->m_AppMode = Velorn::APP_MODE::ReleaseMode;
    auto* tools = OpenDebug<Game::LogTools>(DebugUI::LogTools);
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->gameObject()->activeSelf());
    // The first panel is closed, so that the second opening starts a new one under the changed
    // conditions.
    Mgr()->ClosePanel(tools);
    Step();

    Velorn::AppConfig::S()->m_AppMode = Velorn::APP_MODE::DebugMode;
    engine::Application::isDebugBuild(false);
    tools = OpenDebug<Game::LogTools>(DebugUI::LogTools);
    ASSERT_NE(tools, nullptr);
    EXPECT_FALSE(tools->gameObject()->activeSelf());
}

}  // namespace
