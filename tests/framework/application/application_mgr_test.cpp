/*
 * Exercises the application root and the per-frame loop manager by stepping engine frames. A
 * recording root writes each start-up hook into a shared list, which the tests read after
 * stepping. Focus, pause and quit notifications are caught by event listeners that keep what they
 * were sent. Subscribers of the loop manager append letters to a string, so one string shows both
 * who ran and in what order. S() only creates an object; start-up and updates run in a later step,
 * so the order of S(), setup and Step() matters.
 */
#include "framework/application/application_mgr.h"

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_system.h"
#include "support/world_fixture.h"

using engine::LogType;
using engine::ObjectArray;
using Velorn::AppLoopMgr;
using Velorn::EngineEventID;
using Velorn::EventSystem;

namespace {

std::vector<std::string> g_calls;

class Root : public Velorn::AbstractApplicationMgr<Root> {
  public:
    static constexpr const char* MonoSingletonPath = "[App]/Root";
    // Static because S() creates the root itself: a test can set this before an instance exists.
    // It outlives a test, so SetUp() puts it back to false.
    static inline bool failEnvironment = false;

  protected:
    void InitThirdLibConfig() override { g_calls.push_back("InitThirdLibConfig"); }
    void InitAppEnvironment() override {
        // Recorded before the throw, so a failing step still shows in the list as begun.
        g_calls.push_back("InitAppEnvironment");
        if (failEnvironment) throw engine::InvalidOperationException("environment failed");
    }
    void StartGame() override { g_calls.push_back("StartGame"); }
};

// No test creates this singleton, so TryS() has no instance to hand back.
class NeverMade : public Velorn::TMonoSingleton<NeverMade> {};

class ApplicationMgrTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
        Root::failEnvironment = false;
    }
    // Records the key, the payload's first element and the payload's address of every send.
    struct Seen {
        int key;
        bool value;
        // Kept only to compare addresses. The payload may be gone once the send returns, so it
        // must not be dereferenced.
        const ObjectArray* payload;
    };
    std::vector<Seen> seen;
    void Listen(EngineEventID id) {
        EventSystem::S()->Register(id, Velorn::OnEvent([this](int key, const ObjectArray& p) {
                                       // A payload without a first element reads as false here.
                                       seen.push_back({key, engine::ArgOr<bool>(p, 0, false), &p});
                                   }));
    }
};

}  // namespace

TEST_F(ApplicationMgrTest, TheRootRunsItsStartUpOnceWhenTheEngineStartsIt) {
    Root* root = Root::S();
    EXPECT_EQ(root->gameObject(), engine::GameObject::Find("[App]/Root"));
    EXPECT_TRUE(g_calls.empty()) << "nothing runs before the engine starts the root";
    StepFrames(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitThirdLibConfig", "InitAppEnvironment", "StartGame"}));
}

TEST_F(ApplicationMgrTest, AFailingStartUpStepLeavesTheLaterOnesUnrun) {
    // Must be set before Step(), which is what runs the start-up hooks.
    Root::failEnvironment = true;
    Root::S();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"InitThirdLibConfig", "InitAppEnvironment"}));
    EXPECT_TRUE(log().Contains(LogType::Exception, "environment failed"));
    Step();  // the frame loop goes on
}

TEST_F(ApplicationMgrTest, FocusAndPauseEachSendTheirPairWithOwnPayloads) {
    Root::S();
    Step();
    for (auto id : {EngineEventID::OnApplicationFocusChange, EngineEventID::OnAfterApplicationFocusChange,
                    EngineEventID::OnApplicationPauseChange, EngineEventID::OnAfterApplicationPauseChange})
        Listen(id);
    engine::Engine::NotifyFocus(false);
    engine::Engine::NotifyPause(true);
    ASSERT_EQ(seen.size(), 4u);
    // The numbers are pinned and do not rise with the send order: focus sends 1000005 then
    // 1000008, pause sends 1000006 then 1000007.
    EXPECT_EQ(seen[0].key, 1000005);
    EXPECT_EQ(seen[1].key, 1000008);
    EXPECT_EQ(seen[2].key, 1000006);
    EXPECT_EQ(seen[3].key, 1000007);
    EXPECT_FALSE(seen[0].value);
    EXPECT_FALSE(seen[1].value);
    EXPECT_TRUE(seen[2].value);
    EXPECT_TRUE(seen[3].value);
    // A missing argument would read as false too, so this shows that the focus event carried a
    // payload of its own and not the shared empty one.
    EXPECT_NE(seen[0].payload, &EventSystem::s_EmptyParam());
}

TEST_F(ApplicationMgrTest, AtQuitTheFlagIsSetBeforeTheListenersRun) {
    Root::S();
    Step();
    bool flagSeen = false;
    // Starts as a non-null marker that is never dereferenced: only a listener that really ran can
    // turn it into null.
    NeverMade* reached = reinterpret_cast<NeverMade*>(1);
    const ObjectArray* payload = nullptr;
    EventSystem::S()->Register(EngineEventID::OnApplicationQuit,
                               Velorn::OnEvent([&](int, const ObjectArray& p) {
                                   flagSeen = Velorn::MonoSingleton::isApplicationQuit();
                                   reached = NeverMade::TryS();
                                   payload = &p;
                               }));
    engine::Engine::Shutdown();
    EXPECT_TRUE(flagSeen);
    EXPECT_EQ(reached, nullptr);
    EXPECT_EQ(payload, &EventSystem::s_EmptyParam());
}

TEST_F(ApplicationMgrTest, TheRootCallsItsOwnPerFrameActionWhenSet) {
    Root* root = Root::S();
    Step();  // unset: nothing happens
    int frames = 0;
    root->onApplicationUpdate = [&] { ++frames; };
    StepFrames(3);
    EXPECT_EQ(frames, 3);
    int gui = 0;
    root->onApplicationOnGUI = [&] { ++gui; };
    // Called directly, with no frame stepped since the action was set, so the count is exactly
    // this one call.
    root->OnGUI();
    EXPECT_EQ(gui, 1);
}

TEST_F(ApplicationMgrTest, AppLoopSubscribersRunInOrderAndOneRemovalTakesTheLastAdded) {
    AppLoopMgr* loop = AppLoopMgr::S();
    EXPECT_EQ(loop->gameObject(), engine::GameObject::Find("[App]/AppLoopMgr"));
    Step();  // no subscriber: nothing happens
    std::string order;
    // The += gives back a handler that can be added again or removed later. The list becomes a, b,
    // a; removing a takes the last one and leaves a, b, where taking the first would leave b, a.
    auto a = loop->onUpdate += [&] { order += "a"; };
    loop->onUpdate += [&] { order += "b"; };
    loop->onUpdate += a;
    Step();
    EXPECT_EQ(order, "aba") << "added twice, called twice";
    loop->onUpdate -= a;
    order.clear();
    Step();
    EXPECT_EQ(order, "ab") << "the last-added occurrence went";
}

TEST_F(ApplicationMgrTest, AThrowingSubscriberEndsThatFramesRoundOnly) {
    AppLoopMgr* loop = AppLoopMgr::S();
    std::string order;
    int frame = 0;
    loop->onUpdate += [&] { order += "a"; };
    loop->onUpdate += [&] {
        // Frame 1 throws after "a" and so never reaches "c". In frame 2 the counter is 2, and all
        // three letters come.
        if (++frame == 1) throw engine::InvalidOperationException("subscriber failed");
        order += "b";
    };
    loop->onUpdate += [&] { order += "c"; };
    Step();
    EXPECT_EQ(order, "a");
    EXPECT_TRUE(log().Contains(LogType::Exception, "subscriber failed"));
    order.clear();
    Step();
    EXPECT_EQ(order, "abc") << "nobody was unsubscribed";
}

TEST_F(ApplicationMgrTest, ChangesDuringATickTakeEffectFromTheNextTick) {
    AppLoopMgr* loop = AppLoopMgr::S();
    std::string order;
    // Declared ahead of the lambda, which captures it by reference. It is filled when += returns,
    // before Step() first runs the handler.
    engine::Event<void()>::Handler self;
    self = loop->onUpdate += [&] {
        order += "s";
        loop->onUpdate -= self;  // a handler that ends itself, like a finishing guide command
        // This line runs after the handler has unsubscribed itself, so the running tick must keep
        // the handler alive as well as the list. Tick 1 walks s, t; the list is then t, n.
        loop->onUpdate += [&] { order += "n"; };
    };
    loop->onUpdate += [&] { order += "t"; };
    Step();
    EXPECT_EQ(order, "st") << "the running tick keeps the list it took";
    order.clear();
    Step();
    EXPECT_EQ(order, "tn");
}
