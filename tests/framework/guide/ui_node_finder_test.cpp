// The guide's node finder: the topmost open instance of a panel named by its short name, a node
// path below its root, and only nodes that are active and project into the UI camera's viewport.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/ui/ui_camera.h"
#include "framework/core/modules/type_registry.h"
#include "framework/guide/i_runtime_param.h"
#include "framework/guide/i_ui_node_finder.h"
#include "framework/guide/framework_ui_types.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "framework/guide/ui_node_finder.h"
#include "support/panel_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

// The fixture registers, opens and looks up its panel by this one number, so the three calls have
// to agree on it.
constexpr int kFinderPanel = 70;

// Body / Deep, Hidden (inactive), Off / Child (an active child of an inactive node), Far (off
// screen to the right), Plain (not a UI node).
void BuildFinderPanel(GameObject* root) {
    UITemplates::MakePanelRoot(root);
    root->AddComponent<TestPanel>();
    GameObject* body = UITemplates::StretchedNode("Body", root)->gameObject();
    UITemplates::StretchedNode("Deep", body);
    UITemplates::StretchedNode("Hidden", root)->gameObject()->SetActive(false);
    // Off is switched off only after Child has been made below it. Child keeps its own active flag
    // set, which is the flag the "Off/Child" case relies on.
    GameObject* off = UITemplates::StretchedNode("Off", root)->gameObject();
    UITemplates::StretchedNode("Child", off);
    off->SetActive(false);
    // Far is moved by its anchored position, 5000 units to the right, so it is active and differs
    // from Body only in where it lies.
    GameObject* far = GameObject::CreateWith<RectTransform>("Far", root);
    AsRectTransform(far)->anchoredPosition({5000, 0});
    // Plain is created without asking for a RectTransform, so a finder that answers with
    // RectTransforms has nothing to return for it.
    GameObject::Create("Plain", root);
}

class UINodeFinderTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The panel data holds the path "Guide/Finder/FinderPanel" and the template is registered
        // under that path with "UI/Panels/" in front. Change one and the other must follow, or
        // OpenPanel has no template to build from.
        UIDataTable::AddPanelData(kFinderPanel, nullptr, "Guide/Finder/FinderPanel", false, 0);
        Resources::RegisterTemplate("UI/Panels/Guide/Finder/FinderPanel", BuildFinderPanel);
    }
    AbstractPanel* OpenFinderPanel() {
        Mgr()->OpenPanel(kFinderPanel);
        StepFrames(2);
        return Mgr()->FindPanel(kFinderPanel);
    }
    static RectTransform* Find(const std::string& path) {
        return UINodeFinder::FindTransformInPanel("FinderPanel", path);
    }
    // Walks the object tree directly, with no test for activity or screen position. It therefore
    // gives the expected pointer independently of the finder, and also reaches nodes the finder
    // rejects, such as Far.
    static RectTransform* NodeOf(AbstractPanel* panel, const std::string& path) {
        return AsRectTransform(panel->gameObject()->FindChild(path));
    }
};

}  // namespace

// Each path isolates one rule. "Off/Child" is found because the node's own flag counts, not its
// parent's; "Deep" alone is missing because a path starts at the root's children and is not
// searched for further down; "body" is missing because case matters.
TEST_F(UINodeFinderTest, AnActiveNodeOnScreenIsFoundAndEveryOtherIsTreatedAsMissing) {
    AbstractPanel* panel = OpenFinderPanel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* path;
        bool found;
    } cases[] = {
        {"", true},     {"Body", true},   {"Body/Deep", true}, {"Off/Child", true}, {"Hidden", false},
        {"Far", false}, {"Plain", false}, {"Missing", false},  {"Deep", false},     {"body", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RectTransform* node = Find(c.path);
        // An empty path means the panel's root, which NodeOf is not asked for, so that case
        // compares with the panel's own transform.
        if (c.found)
            EXPECT_EQ(node, *c.path ? NodeOf(panel, c.path) : AsRectTransform(panel->gameObject()));
        else
            EXPECT_EQ(node, nullptr);
    }
    EXPECT_EQ(UINodeFinder::FindTransformInPanel("Guide/Finder/FinderPanel", "Body"), nullptr)
        << "the panel is named by its short name";
    EXPECT_EQ(UINodeFinder::FindTransformInPanel("PanelA", "Body"), nullptr) << "a panel that is not open";
}

// The viewport runs from 0 to 1 with both ends included: x = 1 and the corner (0, 0) are found,
// while 1.01 and -0.01 are not.
TEST_F(UINodeFinderTest, ANodeProjectingExactlyOntoTheViewportsEdgeIsOnScreen) {
    AbstractPanel* panel = OpenFinderPanel();
    UICamera* camera = Root()->uiCamera();
    RectTransform* far = NodeOf(panel, "Far");
    struct Case {
        Vector3 viewport;
        bool found;
    } cases[] = {
        {{1, 0.5f, 0}, true}, {{0, 0, 0}, true}, {{1.01f, 0.5f, 0}, false}, {{0.5f, -0.01f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewport.x);
        Vector3 world = camera->ViewportToWorldPoint({c.viewport.x, c.viewport.y, 100});
        far->position(world);
        // Reads the position back through the camera. If rounding turned 1 into slightly more than
        // 1, the finder would rightly miss the node, so the asserts below first make sure that the
        // edge is hit exactly and the case really tests the inclusive bound.
        Vector3 back = camera->WorldToViewportPoint(far->position());
        if (c.found) {
            ASSERT_EQ(back.x, c.viewport.x) << "the edge is met exactly";
            ASSERT_EQ(back.y, c.viewport.y);
        }
        EXPECT_EQ(Find("Far") != nullptr, c.found);
    }
}

// A covered panel stays open, and the finder still finds it: the empty path returns its root
// without the viewport test, while Body fails that test until the cover is closed.
TEST_F(UINodeFinderTest, AHiddenPanelsNodesAreOffScreenButItsRootIsStillAnswered) {
    AbstractPanel* panel = OpenFinderPanel();
    Open(TestUI::CoverPanel);
    StepFrames(2);
    EXPECT_EQ(Find("Body"), nullptr);
    EXPECT_EQ(Find(""), AsRectTransform(panel->gameObject()));
    Mgr()->ClosePanel(Panel(TestUI::CoverPanel));
    StepFrames(2);
    EXPECT_EQ(Find("Body"), NodeOf(panel, "Body"));
}

TEST_F(UINodeFinderTest, OfTwoOpenInstancesOnlyTheTopmostIsSeen) {
    AbstractPanel* first = OpenFinderPanel();
    Mgr()->OpenPanel(kFinderPanel);
    StepFrames(2);
    AbstractPanel* second = Mgr()->FindPanel(kFinderPanel);
    // Both variables must point to different instances. If the second OpenPanel had reused the
    // first panel, the check below would pass without showing which instance wins.
    ASSERT_NE(first, second);
    EXPECT_EQ(Find("Body"), NodeOf(second, "Body"));
}

// SetParam reads entry 0 as the panel name and entry 1 as the node path. Further entries are
// ignored, and FindNode stores whatever it returns for result(), null included.
TEST_F(UINodeFinderTest, SetParamAimsTheFinderAndFindNodeKeepsItsLastAnswer) {
    AbstractPanel* panel = OpenFinderPanel();
    UINodeFinder finder;
    EXPECT_EQ(finder.FindNode(true), nullptr);
    finder.SetParam({std::string("FinderPanel"), std::string("Body/Deep")});
    EXPECT_EQ(finder.ToString(), "Panel:FinderPanel,UI:Body/Deep");
    EXPECT_EQ(finder.FindNode(false), NodeOf(panel, "Body/Deep"));
    EXPECT_EQ(finder.result(), NodeOf(panel, "Body/Deep"));

    finder.SetParam({"FinderPanel"});
    EXPECT_EQ(finder.targetUINode(), "Body/Deep") << "one entry keeps the node path";
    // The number 7 in second place clears the path instead of keeping "Body/Deep", so the next
    // FindNode answers with the root.
    finder.SetParam({std::string("FinderPanel"), 7, std::string("ignored")});
    EXPECT_EQ(finder.targetUINode(), "") << "an entry that is not a string clears it";
    EXPECT_EQ(finder.FindNode(true), AsRectTransform(panel->gameObject()));

    // The log is emptied first so that the warning can only come from the empty list, which leaves
    // the panel name as it was.
    log().Clear();
    finder.SetParam({});
    EXPECT_TRUE(log().Contains(LogType::Warning, "UINodeFinder Init With Invalid Param."));
    EXPECT_EQ(finder.targetPanel(), "FinderPanel");
    finder.SetParam({42});
    EXPECT_EQ(finder.targetPanel(), "");
    EXPECT_EQ(finder.FindNode(true), nullptr);
    EXPECT_EQ(finder.result(), nullptr) << "a null answer is kept too";
}

TEST_F(UINodeFinderTest, TheGuideMakesTheFinderByItsRegisteredNameOnly) {
    // This lookup has to come before the registration call below, and it holds only while nothing
    // else in the process has registered the framework's types earlier.
    EXPECT_EQ(TypeRegistry::GetTypeByName("Velorn.UINodeFinder"), nullptr);
    RegisterFrameworkUITypes();
    const TypeRegistry::TypeInfo* type = TypeRegistry::GetTypeByName("Velorn.UINodeFinder");
    ASSERT_NE(type, nullptr);
    std::shared_ptr<IRuntimeParam> param = type->CreateAs<IRuntimeParam>();
    ASSERT_NE(param, nullptr);
    // The parameters are set before the panel is open. The finder looks the panel up in FindNode,
    // so this order works.
    param->SetParam({std::string("FinderPanel"), std::string("Body")});
    AbstractPanel* panel = OpenFinderPanel();
    // The registry hands the object out as IRuntimeParam; the cast reaches the finder interface of
    // the same object, so the parameters set above apply to it.
    auto finder = std::dynamic_pointer_cast<IUINodeFinder>(param);
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->FindNode(true), NodeOf(panel, "Body"));
    EXPECT_TRUE(type->Is<IUINodeFinder>());
    EXPECT_EQ(TypeRegistry::GetTypeByName("Velorn.UIFinder"), nullptr);
}
