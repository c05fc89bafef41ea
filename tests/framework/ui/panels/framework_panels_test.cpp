// The framework's small panels on their own templates: the quit confirmation, the guide's
// highlight mask and the list of the maker's other applications.
#include <gtest/gtest.h>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/io/application.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "framework/resources/net/net_image_view.h"
#include "framework/tables/config_asset_loader.h"
#include "framework/tables/remote_config_hooks.h"
#include "framework/tables/td_app_config_table.h"
#include "framework/ui/list/i_u_list_view.h"
#include "framework/ui/panels/cross_extension_panel.h"
#include "framework/ui/panels/cross_extension_view.h"
#include "framework/ui/panels/exit_panel.h"
#include "framework/ui/panels/highlight_mask_panel.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"
#include "support/table_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::TestUI;

namespace {

// Registers the framework's own panels next to the test panels and records the banner events in
// the order they arrive.
class FrameworkPanelsTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        // These rows tie each id to the path of its template, so they must be in the table before
        // a test opens one of the panels.
        UIDataTable::AddPanelData(EngineUI::ExitPanel, nullptr, "Common/ExitPanel", true, 0);
        UIDataTable::AddPanelData(EngineUI::HighlightMaskPanel, nullptr, "Guide/HighlightMaskPanel", true, 0);
        UIDataTable::AddPanelData(SDKUI::CrossExtensionPanel, nullptr, "Common/CrossExtensionPanel", true, 0);
        // Hide and show requests go into one list by their key, so a test can check their order
        // and not just that both occurred.
        for (EngineEventID id : {EngineEventID::OnNeedHideBanner, EngineEventID::OnNeedShowBanner}) {
            EventSystem::S()->Register(
                id, OnEvent([this](int key, const ObjectArray&) { banner.push_back(key); }));
        }
    }
    // The id is a template parameter because the ids come from different enums, EngineUI and
    // SDKUI. The two frames let the opening and the sort that follows finish. The result is null
    // if the panel isn't found or is of another class, so callers check it before use.
    template <class T, class Id>
    static T* OpenAndSettle(Id id, const ObjectArray& args = {}, PanelType type = PanelType::Auto) {
        Mgr()->OpenPanel(id, type, nullptr, args);
        StepFrames(2);
        return dynamic_cast<T*>(Mgr()->FindPanel(id));
    }
    std::vector<int> banner;
};

constexpr int kHide = static_cast<int>(EngineEventID::OnNeedHideBanner);
constexpr int kShow = static_cast<int>(EngineEventID::OnNeedShowBanner);

}  // namespace

TEST_F(FrameworkPanelsTest, TheQuitConfirmationHidesTheBannerLiesOnTheMaskAndCancelClosesIt) {
    auto* exit = OpenAndSettle<ExitPanel>(EngineUI::ExitPanel);
    ASSERT_NE(exit, nullptr);
    // Comparing the whole list also shows that no show request has been sent while the panel is
    // open.
    EXPECT_EQ(banner, std::vector<int>{kHide});
    AbstractPanel* mask = Mgr()->FindPanel(EngineUI::MaskPanel);
    ASSERT_NE(mask, nullptr);
    // The mask takes the sort index directly below its panel, which leaves no room for another
    // panel between the two.
    EXPECT_EQ(SortIndex(mask), SortIndex(exit) - 1);
    exit->m_CancelButton->onClick.Invoke();
    StepFrames(2);
    EXPECT_EQ(Mgr()->FindPanel(EngineUI::ExitPanel), nullptr);
    EXPECT_EQ(Mgr()->FindPanel(EngineUI::MaskPanel), nullptr) << "its mask goes with it";
    EXPECT_EQ(banner, (std::vector<int>{kHide, kShow}));
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(FrameworkPanelsTest, TheBackKeyClosesTheQuitConfirmationAndOkQuits) {
    OpenAndSettle<ExitPanel>(EngineUI::ExitPanel);
    // PressBack returns true when the key was used, here by the quit confirmation. That closes the
    // panel without quitting, so it has to be opened again to try the other button.
    EXPECT_TRUE(PressBack());
    StepFrames(2);
    EXPECT_EQ(Mgr()->FindPanel(EngineUI::ExitPanel), nullptr);
    auto* exit = OpenAndSettle<ExitPanel>(EngineUI::ExitPanel);
    exit->m_OkButton->onClick.Invoke();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(FrameworkPanelsTest, TheHighlightMaskTellsItsListenerItsSortingOrderAtOpenAndAtEachRenumbering) {
    std::vector<int> orders;
    // The listener travels as the first open argument, and the panel recognises it by its type.
    Velorn::Run<int> listener([&orders](int order) { orders.push_back(order); });
    auto* mask = OpenAndSettle<HighlightMaskPanel>(EngineUI::HighlightMaskPanel, {listener}, PanelType::Top);
    ASSERT_NE(mask, nullptr);
    ASSERT_FALSE(orders.empty());
    EXPECT_EQ(orders.back(), mask->sortingOrder());
    // PanelA is opened as an ordinary panel and so goes below the Top mask. The mask is numbered
    // anew, and the last order the listener heard must match its current one.
    Open(TestUI::PanelA);
    StepFrames(2);
    EXPECT_EQ(orders.back(), mask->sortingOrder());
    EXPECT_GT(mask->sortingOrder(), Panel(TestUI::PanelA)->sortingOrder()) << "the mask stays on top";

    // Taken before the panel is opened again, so the old listener must not be called by the
    // reopening either.
    size_t told = orders.size();
    // Opening the panel again hands new arguments to the same instance, which is why the earlier
    // pointer is still used. An argument of the wrong type clears the listener instead of keeping
    // the old one.
    OpenAndSettle<HighlightMaskPanel>(EngineUI::HighlightMaskPanel, {std::string("not a listener")},
                                      PanelType::Top);
    EXPECT_FALSE(mask->sortingLayerUpdateListener());
    Open(TestUI::PanelB);
    StepFrames(2);
    EXPECT_EQ(orders.size(), told);
}

TEST_F(FrameworkPanelsTest, TheAppListShowsEveryListedAppAndOpensOnlyHttpsDownloadPages) {
    std::vector<std::string> market;
    RemoteConfigHooks::openMarketDownloadPage = [&market](const std::string& id) { market.push_back(id); };
    // After three heading rows, a row whose key is a bare identifier declares an app, and rows
    // with a suffix such as .name add its details. That gives three apps: com.a with an https
    // address, com.b with an http one and com.c with none.
    TDAppConfigTable::Parse(
        testing_support::TableTest::Table({{"ID", "Value"},
                                           {"string", "string"},
                                           {"Id", "Value"},
                                           {"com.a", "Android"},
                                           {"com.a.name", "Alpha"},
                                           {"com.a.desc", "Stack the blocks"},
                                           {"com.a.icon", "file:///nowhere/a.png"},
                                           {"com.a.download_android", "https://store.example.com/a"},
                                           {"com.b", "Android"},
                                           {"com.b.name", "Beta"},
                                           {"com.b.download_android", "http://store.example.com/b"},
                                           {"com.c", "Android"},
                                           {"com.c.name", "Gamma"}}));
    TDAppConfigTable::Reset();
    auto* panel = OpenAndSettle<CrossExtensionPanel>(SDKUI::CrossExtensionPanel);
    ASSERT_NE(panel, nullptr);
    IUListView* list = panel->m_ListView.get();
    // The count follows the three declared apps, not the number of rows, and the cells keep the
    // order of the table.
    ASSERT_EQ(list->lstCount(), 3);
    std::vector<CrossExtensionView*> cells;
    for (int i = 0; i < 3; ++i) {
        RectTransform* root = list->GetCellRootByIndex(i);
        ASSERT_NE(root, nullptr) << i;
        cells.push_back(root->GetComponent<CrossExtensionView>());
        EXPECT_TRUE(root->gameObject()->activeSelf());
    }
    EXPECT_EQ(cells[0]->m_NameLabel->text, "Alpha");
    EXPECT_EQ(cells[0]->m_DescLabel->text, "Stack the blocks");
    EXPECT_EQ(cells[0]->m_IconImage->imageUrl(), "file:///nowhere/a.png");
    EXPECT_EQ(cells[1]->m_NameLabel->text, "Beta");
    EXPECT_EQ(cells[2]->configHandler()->identifier, "com.c");

    for (CrossExtensionView* cell : cells)
        cell->m_DownloadButton->onClick.Invoke();
    // The full comparison shows that the http address was not opened. The refused com.b doesn't
    // fall back to the store page either, as the market list below holds com.c alone.
    EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"https://store.example.com/a"});
    EXPECT_TRUE(log().Contains(LogType::Error,
                               "Refused to open a download page that is not an https address: "
                               "http://store.example.com/b"));
    EXPECT_EQ(market, std::vector<std::string>{"com.c"}) << "without an address the store page opens";
}

TEST_F(FrameworkPanelsTest, AnAppViewShowsAnEntryOnlyWhenItIsANewOne) {
    TDAppConfigTable::Parse(testing_support::TableTest::Table({{"ID", "Value"},
                                                               {"string", "string"},
                                                               {"Id", "Value"},
                                                               {"com.a", "Android"},
                                                               {"com.a.name", "Alpha"}}));
    TDAppConfigTable::Reset();
    GameObject* go = GameObject::CreateWith<RectTransform>("View");
    // The object is inactive while the component is added, so the view doesn't start yet. The
    // label and m_AutoShow have to be set before SetActive(true), because the view picks its entry
    // at that moment.
    go->SetActive(false);
    auto* view = go->AddComponent<CrossExtensionView>();
    auto* label = GameObject::CreateWith<RectTransform>("Name", go)->AddComponent<Text>();
    view->m_NameLabel = label;
    view->m_AutoShow = true;
    go->SetActive(true);
    // The pick is random, but the table declares one app, so the result is certain.
    ASSERT_NE(view->configHandler(), nullptr) << "a random other app at creation";
    EXPECT_EQ(label->text, "Alpha");
    // Serves as a probe: if the view filled in the same entry again, the label would return to
    // Alpha.
    label->text = "changed";
    view->SetIdentifyer("com.a");
    EXPECT_EQ(label->text, "changed") << "the entry shown already";
    // An identifier that isn't in the table leaves the current entry in place, so configHandler
    // doesn't become null.
    view->SetIdentifyer("com.unknown");
    EXPECT_EQ(view->configHandler()->identifier, "com.a");
}
