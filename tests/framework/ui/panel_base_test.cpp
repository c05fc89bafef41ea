// The page and panel bases: the view bus between a panel and its pages, global events dropped on
// close, sprites, guarded hooks, the destroy hook, and the animated panel.
#include "engine/anim/ui_element_animation.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/singletons/singleton.h"
#include "support/panel_fixture.h"

using namespace Velorn;
using testing_support::PanelJournal;
using testing_support::TestAnimPanel;
using testing_support::TestPage;
using testing_support::TestPanel;
using testing_support::TestUI;

namespace {

constexpr int kGameEvent = 4242;

class PanelBaseTest : public testing_support::PanelTest {
  protected:
    // Expects a child named "Page" that carries a TestPage; the lookup is not checked, so use it
    // with the paged panel.
    static TestPage* PageOf(AbstractPanel* panel) {
        return panel->gameObject()->FindChild("Page")->GetComponent<TestPage>();
    }
    // Starts counting panel updates from this call on; read the running total from `updates`. Call
    // it once opening has settled, or the opening's own updates are counted too.
    int CountUpdates() {
        EventSystem::S()->Register(EngineEventID::OnPanelUpdate,
                                   OnEvent([this](int, const engine::ObjectArray&) { ++updates; }));
        return updates;
    }
    // Builds the sprite in memory on a 4 x 4 texture, so no asset has to be loaded.
    static std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
        auto texture = std::make_shared<engine::Texture>(name, 4, 4);
        return std::make_shared<engine::Sprite>(name, texture, engine::Rect{0, 0, 4, 4});
    }
    int updates = 0;
};

}  // namespace

TEST_F(PanelBaseTest, ClosingFromASubPageClosesTheWholePanelWithinTheCall) {
    TestPanel* panel = Open(TestUI::PagedPanel);
    Step();
    // Drops the entries written while opening, leaving just what the close produces.
    PanelJournal::Clear();
    PageOf(panel)->CloseSelfPanel();
    // The panel hears the close before its page does.
    EXPECT_EQ(PanelJournal::Hooks({".OnClose"}),
              (std::vector<std::string>{"PagedPanel.OnClose", "PagedPanel/Page.OnClose"}));
    EXPECT_EQ(Panel(TestUI::PagedPanel), nullptr);
    ASSERT_EQ(Mgr()->cachedPanelList().size(), 1u);
    // The closed panel went into the cache instead of being destroyed, so the pointer is still
    // valid here.
    EXPECT_FALSE(PageOf(panel)->hasOpen());
}

TEST_F(PanelBaseTest, ASubPageHidesAndShowsItsPanelAtTheNextReSort) {
    TestPanel* panel = Open(TestUI::PagedPanel);
    Step();
    PageOf(panel)->HideSelfPanel();
    // The flag changes at once, both on the panel and in the manager's record, while the record's
    // state follows on the next frame.
    EXPECT_FALSE(panel->customVisibleFlag());
    EXPECT_FALSE(Record(panel)->m_CustomVisibleFlag);
    Step();
    EXPECT_EQ(Record(panel)->m_PanelState, UIMgr::PanelInfo::ePanelState::UnVisible);
    PageOf(panel)->ShowSelfPanel();
    Step();
    EXPECT_EQ(Record(panel)->m_PanelState, UIMgr::PanelInfo::ePanelState::Interactive);
}

TEST_F(PanelBaseTest, GlobalEventsRegisteredByAPageEndWhenItClosesIntoTheCache) {
    int heard = 0;
    TestPanel* panel = Open(TestUI::CachedPanel);
    // The hook is set after opening but before the step, because OnOpen runs on the next frame. It
    // runs again when the cached panel is reopened and registers a new listener each time.
    panel->onOpen = [panel, &heard] {
        panel->RegisterEvent(kGameEvent, OnEvent([&heard](int, const engine::ObjectArray&) { ++heard; }));
    };
    Step();
    EventSystem::S()->Send(kGameEvent);
    EXPECT_EQ(heard, 1);
    Mgr()->ClosePanel(panel);
    EventSystem::S()->Send(kGameEvent);
    // A registration that survived the close would raise this to 2.
    EXPECT_EQ(heard, 1);
    Open(TestUI::CachedPanel);
    Step();
    EventSystem::S()->Send(kGameEvent);
    EXPECT_EQ(heard, 2);
}

TEST_F(PanelBaseTest, ClosingAPageLeavesAListenerTheBusRefusedItToItsOwner) {
    struct Ear {
        int calls = 0;
        void On(int, const engine::ObjectArray&) { ++calls; }
    } theirs;
    const OnEvent listener = engine::Bind(&theirs, &Ear::On);
    // The test registers the listener first, so the page's attempt with the same listener and
    // event is refused. The page must not remember a refused registration, or its close would
    // remove the one that belongs to the test.
    ASSERT_TRUE(EventSystem::S()->Register(kGameEvent, listener));
    TestPanel* panel = Open(TestUI::CachedPanel);
    panel->onOpen = [panel, listener] { panel->RegisterEvent(kGameEvent, listener); };
    Step();
    Mgr()->ClosePanel(panel);
    EventSystem::S()->Send(kGameEvent);
    EXPECT_EQ(theirs.calls, 1) << "the page's close must not remove the registration it was refused";
}

TEST_F(PanelBaseTest, APageDestroyedBeforeItOpenedLeavesNoListenerBehind) {
    int heard = 0;
    auto* page = engine::GameObject::Create("Loose")->AddComponent<TestPanel>();
    // The page registers without having been opened, so the clean-up cannot depend on the close
    // that normally does it.
    page->RegisterEvent(kGameEvent, OnEvent([&heard](int, const engine::ObjectArray&) { ++heard; }));
    engine::Object::Destroy(page->gameObject());
    // Destruction takes effect during the frame, so the event is sent after it.
    Step();
    EventSystem::S()->Send(kGameEvent);
    EXPECT_EQ(heard, 0);
}

TEST_F(PanelBaseTest, AThrowingHookIsLoggedAndEveryoneElseStillHearsTheOpen) {
    int calls = 0;
    Mgr()->OpenPanel(TestUI::PagedPanel, UIMgr::PanelCallback([&calls](AbstractPanel*) { ++calls; }));
    TestPanel* panel = Panel(TestUI::PagedPanel);
    // Both hooks throw at different points of the opening. The page's OnOpen, the panel's
    // parameter update and the caller's callback must still run, once each.
    panel->onOpen = [] { throw engine::InvalidOperationException("open failed"); };
    panel->onPanelOpen = [](TestPanel&, const engine::ObjectArray&) {
        throw engine::InvalidOperationException("panel open failed");
    };
    Step();
    EXPECT_TRUE(log().Contains("open failed"));
    EXPECT_TRUE(log().Contains("panel open failed"));
    EXPECT_EQ(PanelJournal::Of("PagedPanel/Page.OnOpen").size(), 1u);
    EXPECT_EQ(PanelJournal::Of("PagedPanel.OnParamUpdate").size(), 1u);
    EXPECT_EQ(calls, 1);
}

TEST_F(PanelBaseTest, SettingAValueItAlreadyHasRequestsNoReSort) {
    TestPanel* panel = Open(TestUI::PanelA);
    // Lets the updates caused by opening pass before counting begins.
    StepFrames(2);
    CountUpdates();
    // Both calls set the value already held. If they asked for a re-sort, each such call would
    // send an update to every listener for nothing.
    panel->hideMask(PanelHideMask::None);
    panel->customVisibleFlag(true);
    Step();
    EXPECT_EQ(updates, 0);
    panel->hideMask(PanelHideMask::UnInteractive);
    Step();
    EXPECT_EQ(updates, 1);
}

TEST_F(PanelBaseTest, NamesComeFromTheRegistry) {
    TestPanel* panel = Open(TestUI::PagedPanel);
    EXPECT_EQ(panel->uiName(), "PagedPanel");
    // A page shares its panel's id but has no registered name of its own.
    EXPECT_EQ(PageOf(panel)->uiName(), "");
    EXPECT_EQ(PageOf(panel)->panelID(), panel->panelID());
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    auto* unbound = loose->AddComponent<TestPanel>();
    EXPECT_EQ(unbound->uiName(), "");
    // -1 stands for a page without a panel record. Giving it an id the registry does not know
    // still yields an empty name, not an error.
    EXPECT_EQ(unbound->panelID(), -1);
    unbound->uiID(999);
    EXPECT_EQ(unbound->uiName(), "");
}

TEST_F(PanelBaseTest, SpritesAreSoughtUpThePageChainAndThenLoadedByName) {
    TestPanel* panel = Open(TestUI::PagedPanel);
    TestPage* page = PageOf(panel);
    auto leaf = MakeSprite("leaf");
    // The sprite data is put on the panel, not the page, so a hit from the page proves that the
    // search climbs.
    panel->m_SpritesData = {
        std::make_shared<SpritesData>("Atlas", "Atlas", std::vector<SpritesData::SpritePtr>{leaf})};
    engine::Resources::RegisterAsset("Sprites/star", MakeSprite("star"));

    EXPECT_EQ(page->FindSprite("leaf", false), leaf);
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty());

    EXPECT_EQ(page->FindSprite("missing", false), nullptr);
    // The message appears twice for one failed search, which passes through both the page and the
    // panel.
    EXPECT_EQ(log().Count("Not Find Sprite:missing"), 2u);

    // With loading allowed, the leading "Resources/" is dropped and the rest matches the path the
    // asset was registered under.
    auto star = page->FindSprite("Resources/Sprites/star", true);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name(), "star");
}

TEST_F(PanelBaseTest, APanelDestroyedWhileTheApplicationQuitsRunsNoHook) {
    TestPanel* panel = Open(TestUI::PagedPanel);
    Step();
    PanelJournal::Clear();
    MonoSingleton::isApplicationQuit(true);
    engine::Object::Destroy(panel->gameObject());
    // The step has to come before the flag is cleared, so that the destruction itself runs while
    // the application counts as quitting.
    Step();
    // The flag is static and would otherwise carry over into later tests.
    MonoSingleton::isApplicationQuit(false);
    EXPECT_TRUE(PanelJournal::Lines().empty());
}

TEST_F(PanelBaseTest, ADestroyedPageLeavesThePanelsViewBus) {
    TestPanel* panel = Open(TestUI::PagedPanel);
    Step();
    engine::Object::Destroy(PageOf(panel)->gameObject());
    Step();
    PanelJournal::Clear();
    panel->SendViewEvent(ViewEvent::DumpTest, {});
    // A single line from the panel shows that the page was taken off the bus; a leftover entry
    // would make the bus call a destroyed object.
    EXPECT_EQ(PanelJournal::Lines(), std::vector<std::string>{"PagedPanel.OnViewEvent(8)"});
}

TEST_F(PanelBaseTest, TheTestDialogsButtonsOpenTheNextPanelAndCloseTheDialog) {
    TestPanel* dialog = Open(TestUI::DialogPanel);
    Step();
    dialog->gameObject()->FindChild("Next")->GetComponent<engine::Button>()->Press();
    Step();
    // The dialog is 14 and the panel it opened is 1. The close below takes the dialog off the list
    // within the press, with no step needed.
    EXPECT_EQ(ActiveIDs(), (std::vector<int>{14, 1}));
    dialog->gameObject()->FindChild("Close")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(ActiveIDs(), std::vector<int>{1});
}

namespace {
class AnimPanelTest : public PanelBaseTest {
  protected:
    void SetUp() override {
        PanelBaseTest::SetUp();
        // The list of animation requests is static, so it is emptied for each test after the base
        // has set up its world.
        engine::UIElementAnimation::Reset();
    }
    static engine::UIElementAnimation* Badge(AbstractPanel* panel) {
        return panel->gameObject()->FindChild("Badge")->GetComponent<engine::UIElementAnimation>();
    }
};
}  // namespace

TEST_F(AnimPanelTest, TheOwnElementShowsOnOpenAndItsHooksLogAndCallTheirListenersOnce) {
    Mgr()->OpenPanel(TestUI::AnimPanel);
    auto* panel = dynamic_cast<TestAnimPanel*>(Mgr()->FindPanel(TestUI::AnimPanel));
    ASSERT_NE(panel, nullptr);
    int showBegins = 0;
    // Set before the step, because the show animation begins on the first frame after opening.
    panel->m_OnShowBeginListener = [&showBegins] { ++showBegins; };
    Step();
    EXPECT_EQ(engine::UIElementAnimation::requests(),
              std::vector<std::string>{"show AnimPanel Uncategorized"});
    // Opening plays the panel's own element alone; a sub-element stays hidden until it is asked
    // for by name.
    EXPECT_FALSE(Badge(panel)->isVisible());
    StepSeconds(0.5f);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "AnimPanel show in"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "AnimPanel end in"));
    EXPECT_EQ(showBegins, 1);

    bool closed = false;
    panel->m_OnHideCompletedListener = [&closed] { closed = true; };
    // Plays the hide animation but leaves the panel open, and the completion listener runs when it
    // ends.
    panel->HideSelfWithAnim();
    StepSeconds(0.5f);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "AnimPanel show out"));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "AnimPanel end out"));
    EXPECT_TRUE(closed);
    // Opened again while open: the show does not play again.
    Mgr()->OpenPanel(TestUI::AnimPanel);
    Step();
    // One show and one hide in total.
    EXPECT_EQ(engine::UIElementAnimation::requests().size(), 2u);
    EXPECT_EQ(showBegins, 1);
}

TEST_F(AnimPanelTest, SubElementsShowAndHideByNameWithACompletionCallback) {
    Mgr()->OpenPanel(TestUI::AnimPanel);
    auto* panel = dynamic_cast<TestAnimPanel*>(Mgr()->FindPanel(TestUI::AnimPanel));
    StepSeconds(0.5f);
    // Empties the request list so that the panel's own opening animation is not compared below.
    engine::UIElementAnimation::Reset();
    int shown = 0, hidden = 0;
    panel->ShowSubElements("Badge", [&shown] { ++shown; });
    StepSeconds(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Badge(panel)->isVisible());
    // Already visible: nothing plays.
    panel->ShowSubElements("Badge", [&shown] { ++shown; });
    // Passing the panel's own name adds no request either, so the list keeps its single entry.
    panel->ShowSubElements("AnimPanel", nullptr);
    EXPECT_EQ(engine::UIElementAnimation::requests(), std::vector<std::string>{"show Badge Uncategorized"});

    panel->HideSubElements("Badge", [&hidden] { ++hidden; });
    StepSeconds(0.5f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Badge(panel)->isVisible());
    // The callback given with the earlier show is no longer attached.
    panel->ShowSubElements("Badge", nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(shown, 1);
}
