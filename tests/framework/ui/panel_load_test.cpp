// Loading and binding panel templates, the UI root at start-up, and the extra resources a panel
// class asks for.
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "framework/resources/loading/res_loader.h"
#include "framework/ui/templates/framework_ui_templates.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::PanelJournal;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

constexpr int kClosingPanel = 50;
constexpr int kClosingPage = 51;

// Finds instances that no manager list mentions, such as one left behind by a failed load. The
// visitor returns false after the first match to end the walk.
bool AnyObjectNamed(const std::string& name) {
    bool found = false;
    engine::ForEachSceneObject(true, [&](engine::GameObject* go) {
        found = found || go->name() == name;
        return !found;
    });
    return found;
}

// The data table holds the path without its "UI/Panels/" prefix, so callers pass the same short
// path here as to AddPanelData.
void RegisterTestPanelTemplate(const std::string& path) {
    engine::Resources::RegisterTemplate("UI/Panels/" + path, [](engine::GameObject* root) {
        UITemplates::MakePanelRoot(root);
        root->AddComponent<TestPanel>();
    });
}

// A panel class whose extra-resource hook answers what the test sets.
PanelClassTypePtr ClassWithResources(std::function<std::any(const engine::ObjectArray&)> prepare) {
    // The hook is set on a copy, so the description that Of<TestPanel>() hands out is not changed.
    // The copy still describes TestPanel, which matches the component that
    // RegisterTestPanelTemplate adds.
    auto type = std::make_shared<PanelClassType>(*PanelClassType::Of<TestPanel>());
    type->PrepareDynamicResource = std::move(prepare);
    return type;
}

class PanelLoadTest : public testing_support::PanelTest {
  protected:
    int calls = 0;
    UIMgr::PanelCallback Counter() {
        // The callback writes to the fixture through this. A count of 0 after a Step shows that a
        // failed open did not call back late either.
        return [this](AbstractPanel*) { ++calls; };
    }
};

}  // namespace

TEST_F(PanelLoadTest, AMissingTemplateFailsTheOpenAndALaterOpenLoadsAgain) {
    Mgr()->OpenPanel(TestUI::MissingTemplate, Counter());
    EXPECT_EQ(Panel(TestUI::MissingTemplate), nullptr);
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Failed to Load UI Prefab:12 Path:Resources/UI/Panels/Test/MissingTemplate"));
    // The failed open used up no index: the counter is still 10, and the later successful open
    // gets 20.
    EXPECT_EQ(Root()->autoPanelOrder(), 10);
    Step();
    EXPECT_EQ(calls, 0);

    // Registering the template is enough for the same id to open. The earlier failure must not be
    // remembered, or this second open would fail as well.
    RegisterTestPanelTemplate("Test/MissingTemplate");
    Mgr()->OpenPanel(TestUI::MissingTemplate, Counter());
    TestPanel* panel = Panel(TestUI::MissingTemplate);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SortIndex(panel), 20);
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(PanelLoadTest, ATemplateWithoutAPanelComponentFailsTheOpenAndItsInstanceIsDestroyed) {
    // The broken panel is opened as a dependent to show that its failure leaves the master alone:
    // PanelA stays open at 20 and the auto counter does not move.
    TestPanel* master = Open(TestUI::PanelA);
    Mgr()->OpenDependPanel(master->panelID(), TestUI::NoPanelClass, Counter());
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              std::vector<std::string>{"Not Find Panel Class In Prefab For Panel:11"});
    EXPECT_EQ(ActiveIDs(), std::vector<int>{1});
    // The instance had to be created before the absence of a panel component could be noticed. It
    // is looked for only after a frame, when its destruction has taken effect.
    Step();
    EXPECT_FALSE(AnyObjectNamed("NoPanelClass"));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(SortIndex(master), 20);
    EXPECT_EQ(Root()->autoPanelOrder(), 20);
}

TEST_F(PanelLoadTest, APanelClosedWhileItsTemplateLoadsIsNotBound) {
    RegisterTestPanelTemplate("Test/ClosingPanel");
    // The extra-resource hook runs after the record has been made but before the template is
    // bound, which lets the test close the panel in the middle of its own load. The load then
    // finishes for a closed record: nothing may be bound, the instance has to go and the callback
    // must stay silent.
    UIDataTable::AddPanelData(kClosingPanel, ClassWithResources([](const engine::ObjectArray&) {
                                  UIMgr::S()->ClosePanelAsUIID(kClosingPanel);
                                  return std::any();
                              }),
                              "Test/ClosingPanel", true, 0);
    Mgr()->OpenPanel(kClosingPanel, Counter());
    EXPECT_TRUE(log().Contains(engine::LogType::Log,
                               "PanelInfo Already Close，But Still Call OnPanelResLoadSuccess"));
    EXPECT_TRUE(Mgr()->activePanelInfoList().empty());
    // Closing during a load is a normal course of events, so it is reported as a plain log message
    // and not as an error.
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
    Step();
    EXPECT_FALSE(AnyObjectNamed("ClosingPanel"));
    EXPECT_EQ(calls, 0);
}

TEST_F(PanelLoadTest, APageWhosePanelClosesWhileItLoadsIsNotAttached) {
    engine::Resources::RegisterTemplate("UI/Panels/Test/ClosingPage", [](engine::GameObject* root) {
        UITemplates::StretchRoot(root);
        root->AddComponent<testing_support::TestPage>();
    });
    // The page's own resource hook closes the panel that the page is meant for. When the page has
    // loaded, its owner is gone, so it is not attached and the page callback is not called.
    UIDataTable::AddPageData(kClosingPage, ClassWithResources([](const engine::ObjectArray&) {
                                 UIMgr::S()->ClosePanelAsUIID(TestUI::PanelA);
                                 return std::any();
                             }),
                             "Test/ClosingPage");
    TestPanel* panel = Open(TestUI::PanelA);
    Step();
    int pages = 0;
    Mgr()->AttachPage(panel->panelID(), kClosingPage, panel->gameObject(),
                      UIMgr::PageCallback([&pages](AbstractPage*) { ++pages; }), false);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Log, "PanelInfo Already Close，But Still Call OnPageResLoadSuccess"));
    EXPECT_EQ(pages, 0);
    EXPECT_FALSE(AnyObjectNamed("ClosingPage"));
}

TEST_F(PanelLoadTest, APanelClassNamesTheExtraResourcesItsOpenNeeds) {
    struct Case {
        const char* what;
        std::any answer;
        std::vector<std::string> added;
    };
    const std::string a = "Resources/UI/Panels/Test/PanelA";
    const std::string b = "Resources/UI/Panels/Test/PanelB";
    // Only a list of strings or a single string adds resources; an answer of another type or an
    // empty one adds nothing and does not fail. The loader reports a list in reverse, so a, b
    // comes back as b, a.
    const Case cases[] = {
        {"a list", std::vector<std::string>{a, b}, {b, a}},
        {"one name", b, {b}},
        {"anything else", 7, {}},
        {"nothing", std::any(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ObjectArray seen;
        std::any answer = c.answer;
        UIData data(60, ClassWithResources([&](const engine::ObjectArray& args) {
                        seen = args;
                        return answer;
                    }),
                    "Test/Extra", false);
        auto loader = ResLoader::Allocate("t");
        UIMgr::CollectDynamicResource(data, *loader, {std::string("arg")});
        EXPECT_EQ(loader->heldNames(), c.added);
        // The hook is given the arguments of the open call, so a class can choose its resources by
        // them.
        EXPECT_EQ(testing_support::ArgText(seen), "arg");
        loader->Recycle2Cache();
    }
    // UI data without a class has no hook to ask, and the null class must be tolerated.
    UIData plain(61, nullptr, "Test/Plain", false);
    auto loader = ResLoader::Allocate("t");
    UIMgr::CollectDynamicResource(plain, *loader, {});
    EXPECT_EQ(loader->heldCount(), 0u);
}

TEST_F(PanelLoadTest, AFailingExtraResourceHookIsLoggedAndThePanelStillOpens) {
    RegisterTestPanelTemplate("Test/Throwing");
    UIDataTable::AddPanelData(62, ClassWithResources([](const engine::ObjectArray&) -> std::any {
                                  throw engine::InvalidOperationException("no resources today");
                              }),
                              "Test/Throwing", true, 0);
    // An exception from the hook must not leave OpenPanel. It is logged, the panel is bound within
    // the call, and the callback follows once in the next frame, as for any other open.
    Mgr()->OpenPanel(62, Counter());
    EXPECT_NE(Mgr()->FindPanel(62), nullptr);
    EXPECT_TRUE(log().Contains("no resources today"));
    Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(PanelLoadTest, APanelOfAnotherClassThanRegisteredIsReportedAndBoundAllTheSame) {
    // The table names TestDialogPanel while the template carries a TestPanel. The mismatch is only
    // logged, and the component found in the template is used. The template may be registered
    // after the entry because it is loaded when the panel opens.
    UIDataTable::AddPanelData(63, PanelClassType::Of<testing_support::TestDialogPanel>(),
                              "Test/Other/PanelA2", true, 0);
    RegisterTestPanelTemplate("Test/Other/PanelA2");
    Mgr()->OpenPanel(63, Counter());
    EXPECT_NE(Mgr()->FindPanel(63), nullptr);
    EXPECT_EQ(log().Messages(engine::LogType::Error),
              std::vector<std::string>{"Panel Class Is Not TestDialogPanel For UI:Test/Other/PanelA2"});
}

TEST_F(PanelLoadTest, TheUIRootIsBuiltFromItsTemplateWithItsHolders) {
    UIRoot* root = Root();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->panelRoot(), nullptr);
    EXPECT_NE(root->hideRoot(), nullptr);
    EXPECT_NE(root->uiCamera(), nullptr);
    ASSERT_NE(root->rootCanvas(), nullptr);
    EXPECT_TRUE(root->rootCanvas()->isRootCanvas());
    // These are the values before any panel opens. An index is handed out after adding 10, so the
    // first auto panel gets 20 and the first top panel 10000010.
    EXPECT_EQ(root->autoPanelOrder(), 10);
    EXPECT_EQ(root->topPanelOrder(), 10000000);
    EXPECT_EQ(root->nextFreePos(), (engine::Vector3{5000, 5000, 0}));
    EXPECT_TRUE(root->gameObject()->keptAcrossSceneLoads());
}

namespace {
// Each test here arranges the scene or the templates before it first asks the manager for its
// root, since that is what decides where the root comes from.
class PanelStartUpTest : public testing_support::WorldTest {};
}  // namespace

TEST_F(PanelStartUpTest, AUIRootInTheSceneIsUsedAsItIs) {
    engine::GameObject* go = engine::GameObject::Create("SceneRoot");
    // The component has to be in the scene before uiRoot() is asked for; the manager then takes
    // this one and does not build another from the template.
    auto* placed = go->AddComponent<UIRoot>();
    EXPECT_EQ(UIMgr::S()->uiRoot(), placed);
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
}

TEST_F(PanelStartUpTest, WithoutARootNothingOpens) {
    testing_support::RegisterTestPanels();
    // This drops the registered templates, so with no root in the scene either there is nothing to
    // build one from.
    engine::Resources::Reset();
    EXPECT_EQ(UIMgr::S()->uiRoot(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error:UIRoot Is Null."));
    // Cleared so that the comparison below counts only what OpenPanel logs: the error once, and no
    // record left behind.
    log().Clear();
    UIMgr::S()->OpenPanel(TestUI::PanelA);
    EXPECT_TRUE(UIMgr::S()->activePanelInfoList().empty());
    EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{"Error:UIRoot Is Null."});
}
