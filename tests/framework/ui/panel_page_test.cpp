// Sub-pages attached to open panels.
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_data_table.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::PanelJournal;
using testing_support::TestPage;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

// Every test starts with PanelA open and an empty holder object beneath it. The journal is cleared
// last in SetUp, after a step, so the lines a test reads come from its own actions and not from
// the opening of PanelA.
class PanelPageTest : public testing_support::PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        panel = Open(TestUI::PanelA);
        Step();
        holder = engine::GameObject::CreateWith<engine::RectTransform>("Holder", panel->gameObject());
        PanelJournal::Clear();
    }
    // The callback stores whatever page it receives, null included. The size of given therefore
    // counts the calls, which separates an attachment that never reports back from one that
    // reports a null page. The lambda holds this, so it may run only while the fixture lives.
    UIMgr::PageCallback Collect() {
        return [this](AbstractPage* page) { given.push_back(page); };
    }
    void Attach(int uiID, bool singleton) {
        Mgr()->AttachPage(panel->panelID(), uiID, holder, Collect(), singleton);
    }

    TestPanel* panel = nullptr;
    engine::GameObject* holder = nullptr;
    std::vector<AbstractPage*> given;
};

}  // namespace

TEST_F(PanelPageTest, AnAttachedPageJoinsItsPanelOpensAndHearsThePanelsEvents) {
    Attach(static_cast<int>(TestUI::SubPage), false);
    ASSERT_EQ(given.size(), 1u);
    auto* page = dynamic_cast<TestPage*>(given[0]);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->transform()->parent()->gameObject(), holder);
    EXPECT_EQ(page->parentPage(), panel);
    EXPECT_EQ(page->uiID(), static_cast<int>(TestUI::SubPage));
    EXPECT_EQ(page->panelID(), panel->panelID());
    EXPECT_EQ(PanelJournal::Lines(),
              (std::vector<std::string>{"PanelA/SubPage.OnUIInit", "PanelA/SubPage.OnOpen"}));
    EXPECT_TRUE(panel->isOrderDirty());
    PanelJournal::Clear();
    // No step follows the close, because the hooks are expected to run inside ClosePanel itself,
    // the panel's before its page's.
    Mgr()->ClosePanel(panel);
    EXPECT_EQ(PanelJournal::Hooks({".OnClose"}),
              (std::vector<std::string>{"PanelA.OnClose", "PanelA/SubPage.OnClose"}));
}

TEST_F(PanelPageTest, ASingletonPageIsLoadedOncePerPanel) {
    Attach(static_cast<int>(TestUI::SubPage), true);
    // The second request must still call back, but with the page that already exists, hence two
    // entries in given and a single child under the holder.
    Attach(static_cast<int>(TestUI::SubPage), true);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0], given[1]);
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_EQ(Mgr()->FindPanelPage(panel->panelID(), TestUI::SubPage), given[0]);
    EXPECT_EQ(panel->GetPage(TestUI::SubPage), given[0]);
    // Pages that are not singletons are not found this way.
    Attach(static_cast<int>(TestUI::SubPage), false);
    EXPECT_EQ(holder->childCount(), 2u);
    // PanelB was never attached to this panel as a page, so the lookup gives null even though the
    // panel has other pages.
    EXPECT_EQ(Mgr()->FindPanelPage(panel->panelID(), TestUI::PanelB), nullptr);
}

TEST_F(PanelPageTest, RefusedAttachmentsSayWhy) {
    engine::Resources::RegisterAsset("UI/Panels/Test/TextPage",
                                     std::make_shared<engine::TextAsset>("TextPage", "x"));
    // Id 70 has a data row and its asset exists, but that asset is a text. The lookup by id
    // succeeds and the attachment fails at a later stage, with another message than the unknown id
    // 555.
    UIDataTable::AddPageData(70, nullptr, "Test/TextPage");
    struct Case {
        int panelID;
        int uiID;
        bool parent;
        const char* error;
        // Number of callback calls, not of pages: with 0 the callback never ran, with 1 it ran
        // once and received null.
        size_t given;
    };
    const Case cases[] = {
        {panel->panelID(), static_cast<int>(TestUI::SubPage), false, "Failed to Open Page, parent is Null.",
         0},
        {77, static_cast<int>(TestUI::SubPage), true, "Not Find Panel To Attach Page:77", 0},
        {panel->panelID(), 555, true, "Failed to load UI, Not Find UIData For:555", 0},
        {panel->panelID(), 70, true, "Failed to Attach Page!", 0},
        {panel->panelID(), static_cast<int>(TestUI::NoPanelClass), true, "Failed To Find Page In UI:11", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // The whole list of errors is compared, so a message left from the previous case would
        // make this one fail.
        log().Clear();
        given.clear();
        Mgr()->AttachPage(c.panelID, c.uiID, c.parent ? holder : nullptr, Collect(), false);
        EXPECT_EQ(log().Messages(engine::LogType::Error), std::vector<std::string>{c.error});
        ASSERT_EQ(given.size(), c.given);
        if (c.given) {
            EXPECT_EQ(given[0], nullptr);
        }
    }
    // The object without a page is left where it was put, active.
    engine::GameObject* left = holder->FindChild("NoPanelClass");
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->activeSelf());
}
