/*
 * Pins down the order in which a frame runs its phases, component hooks, routines, physics steps
 * and the freeing of destroyed objects. Recorder components, routines and phase handlers append
 * names to one shared list, and the tests compare that list with the expected sequence after
 * stepping the world. Creating an object already records Awake and OnEnable, so many tests clear
 * the list between the set-up and the step they look at. Further tests cover exceptions thrown
 * inside a frame, the clocks, templates and scene loading.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/world_fixture.h"

using engine::Component;
using engine::Engine;
using engine::GameObject;
using testing_support::WorldTest;

namespace {

// Shared by the recorders, routines and phase handlers, so one list shows their order relative to
// each other. SetUp empties it for each test.
std::vector<std::string> g_calls;

// Records every hook with the object's name.
class Recorder : public Component {
  public:
    // Runs after the hook has recorded its name, so the entry is there even if the function throws
    // or destroys the object.
    std::function<void(Recorder*)> onUpdate;
    std::function<void(Recorder*)> onAwake;
    // Physics steps are recorded only where a test looks at them.
    bool recordFixed = false;

  protected:
    void Awake() override {
        g_calls.push_back(name() + ".Awake");
        if (onAwake) onAwake(this);
    }
    void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
    void Start() override { g_calls.push_back(name() + ".Start"); }
    void Update() override {
        g_calls.push_back(name() + ".Update");
        if (onUpdate) onUpdate(this);
    }
    // The time is cut to four characters, so 0.020000 is recorded as 0.02 and small rounding
    // errors further back do not matter.
    void FixedUpdate() override {
        if (recordFixed)
            g_calls.push_back(name() + ".FixedUpdate@" +
                              std::to_string(engine::Time::fixedTime()).substr(0, 4));
    }
    void LateUpdate() override { g_calls.push_back(name() + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(name() + ".OnDestroy"); }
};

class FrameLoopTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
    }
    void TearDown() override {
        // The handlers are set through a static call on Engine and not on an object of the test.
        // Clearing them keeps one test's lambdas from recording during the next.
        for (auto phase :
             {engine::FramePhase::Input, engine::FramePhase::Tween, engine::FramePhase::Present}) {
            Engine::SetPhaseHandler(phase, nullptr);
        }
        WorldTest::TearDown();
    }
};

// Records before its first wait, so one entry appears inside StartCoroutine itself. The loop has
// no end of its own; the routine stops with the component that runs it.
engine::Routine RecordingRoutine() {
    for (;;) {
        g_calls.push_back("routine");
        co_await engine::WaitForFrame{};
    }
}

// Waits before it records, so starting it leaves no entry.
engine::Routine EndOfFrameRoutine() {
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        g_calls.push_back("endOfFrame");
    }
}

}  // namespace

TEST_F(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    Engine::SetPhaseHandler(engine::FramePhase::Input, [] { g_calls.push_back("input"); });
    Engine::SetPhaseHandler(engine::FramePhase::Tween, [] { g_calls.push_back("tween"); });
    Engine::SetPhaseHandler(engine::FramePhase::Present, [] { g_calls.push_back("present"); });
    a->StartCoroutine(EndOfFrameRoutine());
    g_calls.clear();
    a->StartCoroutine(RecordingRoutine());  // runs at once up to its first wait
    a->onUpdate = [](Recorder* self) { GameObject::Destroy(self->gameObject()); };
    Step();
    // The first routine entry comes from StartCoroutine, before the frame. The object is destroyed
    // in its Update, so neither routine resumes and LateUpdate is missing, while the tween and
    // present handlers, which belong to no object, still run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"routine", "input", "a.Start", "a.Update", "tween",
                                                 "present", "a.OnDisable", "a.OnDestroy"}))
        << "a destroyed object's routines and late updates are skipped, its hooks run at the end";
}

TEST_F(FrameLoopTest, PhysicsStepsRunBetweenStartAndUpdateOncePerFixedStepOfScaledTime) {
    GameObject::Create("a")->AddComponent<Recorder>()->recordFixed = true;
    g_calls.clear();
    // 0.05 seconds hold the steps due at 0.02 and 0.04. The remaining 0.01 is carried over, which
    // is why a frame of 0.01 is enough to reach the step at 0.06.
    Step(0.05f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate@0.02", "a.FixedUpdate@0.04",
                                                 "a.Update", "a.LateUpdate"}));
    g_calls.clear();
    Step(0.01f);  // 0.06: the step due at 0.06 runs
    Step(0.01f);  // 0.07: none due
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate@0.06", "a.Update", "a.LateUpdate", "a.Update",
                                                 "a.LateUpdate"}));
    g_calls.clear();
    // Update and LateUpdate go on at time scale zero; the physics steps follow scaled time and
    // stop.
    engine::Time::timeScale(0);
    Step(0.05f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "a.LateUpdate"}))
        << "no steps while time stands";
    engine::Time::timeScale(1);
    // A frame of ten seconds runs only a third of a second of steps.
    g_calls.clear();
    // 16 steps of 0.02 make 0.32 seconds, and one more would exceed a third of a second. Without
    // the cap this frame would run about 500.
    Step(10);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(),
                            [](const std::string& c) { return c.find("FixedUpdate") != std::string::npos; }),
              16);
}

TEST_F(FrameLoopTest, RoutineResumesAfterUpdateAndEndOfFrameAfterLateUpdate) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    Engine::SetPhaseHandler(engine::FramePhase::Present, [] { g_calls.push_back("present"); });
    a->StartCoroutine(RecordingRoutine());
    a->StartCoroutine(EndOfFrameRoutine());
    // The first frame takes care of Start and brings both routines to a wait inside the loop, so
    // the second shows the order of an ordinary frame.
    Step();
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.Update", "routine", "a.LateUpdate", "present", "endOfFrame"}));
}

TEST_F(FrameLoopTest, AddComponentRunsAwakeAndOnEnableInsideTheCallAndStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(FrameLoopTest, InactiveObjectAwakesWhenActivatedAndStopsUpdating) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    // Disabled before any frame has run, so Start is still outstanding and must stay so. OnDisable
    // does run, because OnEnable ran on activation.
    r->enabled(false);
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable"}))
        << "a disabled component neither starts nor updates";
}

TEST_F(FrameLoopTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    a->onUpdate = [](Recorder* self) {
        // Cleared so that the next frame does not create another b.
        self->onUpdate = nullptr;
        GameObject::Create("b")->AddComponent<Recorder>();
    };
    Step();
    // Awake and OnEnable of b run inside AddComponent, in the middle of a's Update. Its Start,
    // Update and LateUpdate are left to the next frame, even though the late updates of this one
    // are still to come.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake",
                                                 "b.OnEnable", "a.LateUpdate"}));
    g_calls.clear();
    Step();
    // The outstanding Start runs ahead of all updates, so b starts before a is updated although a
    // was created first.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(FrameLoopTest, ObjectDestroyedInsideItsOwnCallbackIsFreedAtEndOfFrame) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go);
    child->AddComponent<Recorder>();
    auto* r = go->AddComponent<Recorder>();
    // The handles go null when their objects are destroyed, so they can be tested after the frame,
    // when the raw pointers may no longer be used.
    engine::Ref<Recorder> ref(r);
    engine::Ref<GameObject> childRef(child);
    r->onUpdate = [](Recorder* self) {
        GameObject::Destroy(self->gameObject());
        // Still safe to touch: freeing waits for the end of the frame.
        self->gameObject()->name("renamed");
    };
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::Find("renamed"), nullptr);
    // A root count of zero shows that the object has left the scene as well, beyond being hidden
    // from lookups.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 0u);
}

TEST_F(FrameLoopTest, DestroyedObjectIsSkippedByLookupsAtOnce) {
    auto* go = GameObject::Create("gone");
    engine::Ref<GameObject> ref(go);
    // No step follows, so the checks below see the object destroyed but not yet freed.
    GameObject::Destroy(go);
    EXPECT_FALSE(ref) << "a handle reads null as soon as the object is destroyed";
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
}

TEST_F(FrameLoopTest, HookThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto* a = GameObject::Create("a")->AddComponent<Recorder>();
    GameObject::Create("b")->AddComponent<Recorder>();
    a->onUpdate = [](Recorder*) { throw engine::InvalidOperationException("boom"); };
    g_calls.clear();
    Step();
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "InvalidOperationException: boom"));
    // b comes after a, and its LateUpdate is the last hook of the frame. Finding it at the end
    // shows that the exception cut neither the update pass nor the later phases short.
    EXPECT_EQ(g_calls.back(), "b.LateUpdate");
}

// The wait comes first so that the throw happens inside a frame and not inside the StartCoroutine
// call of the test.
engine::Routine ThrowingRoutine() {
    co_await engine::WaitForFrame{};
    throw 7;
}

TEST_F(FrameLoopTest, AThrownValueOfAnyTypeIsLoggedAndTheFrameGoesOn) {
    // Not every library throws std::exception; nothing thrown in a frame may end the program.
    const std::string line = "UnknownException: a value of type int was thrown";
    struct Case {
        const char* name;
        // Runs between two frames and just sets up the throw, which then happens in the step that
        // follows.
        std::function<void(Recorder*)> arrange;
    };
    const std::vector<Case> cases{
        {"update hook", [](Recorder* r) { r->onUpdate = [](Recorder*) { throw 7; }; }},
        {"main-thread action", [](Recorder*) { engine::MainThreadQueue::Post([] { throw 7; }); }},
        {"delayed invocation",
         [](Recorder* r) {
             r->Invoke(
                 "throw", [] { throw 7; }, 0);
         }},
        {"routine", [](Recorder* r) { r->StartCoroutine(ThrowingRoutine()); }},
        {"frame phase",
         [](Recorder*) { Engine::SetPhaseHandler(engine::FramePhase::Tween, [] { throw 7; }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* thrower = GameObject::Create("a")->AddComponent<Recorder>();
        GameObject::Create("b")->AddComponent<Recorder>();
        // Gets Awake, OnEnable and Start out of the way, so the step under test holds an ordinary
        // frame plus the throw.
        Step();
        c.arrange(thrower);
        log().Clear();
        g_calls.clear();
        Step();
        EXPECT_TRUE(log().Contains(engine::LogType::Exception, line));
        EXPECT_EQ(g_calls.back(), "b.LateUpdate");
        // A handler left in place would throw again in later frames, as it is set on Engine and
        // not on the thrower.
        Engine::SetPhaseHandler(engine::FramePhase::Tween, nullptr);
        // Starts the next case with an empty world, so its b is again the last object to be
        // updated.
        testing_support::ResetEverything();
    }
}

TEST_F(FrameLoopTest, AwakeThatThrowsStillAttachesTheComponent) {
    auto* go = GameObject::Create("a");
    // On an active object Awake runs inside AddComponent, before onAwake could be set. Creating
    // the component on an inactive object delays Awake until SetActive.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->onAwake = [](Recorder*) { throw std::runtime_error("awake failed"); };
    go->SetActive(true);
    EXPECT_EQ(go->GetComponent<Recorder>(), r);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "awake failed"));
}

TEST_F(FrameLoopTest, ClocksAdvanceByTheStepAndFollowTheTimeScale) {
    Step(0.5f);
    engine::Time::timeScale(0);
    // At time scale zero this frame adds nothing to the scaled time, which stays at 0.5, while the
    // unscaled and real time reach 0.5 + 0.25 = 0.75. The frame is counted like any other.
    Step(0.25f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.75f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
    EXPECT_EQ(engine::Time::frameCount(), 2);
}

TEST_F(FrameLoopTest, TemplateHooksRunOnceTheWholeTreeExists) {
    std::vector<std::string> seen;
    // Records from its Awake whether the child and the child's component are already there, which
    // depends on when the hooks of a template run.
    class Looker : public Component {
      public:
        std::vector<std::string>* out = nullptr;

      protected:
        void Awake() override {
            auto* child = gameObject()->FindChild("child");
            g_calls.push_back(child && child->GetComponent<Recorder>() ? "sees child" : "no child");
        }
    };
    GameObject::Instantiate("root", [](GameObject* root) {
        // Added before the child exists. If Awake ran inside this call, as it does outside a
        // template, the entry would be "no child".
        root->AddComponent<Looker>();
        GameObject::Create("child", root)->AddComponent<Recorder>();
    });
    // The hooks are held back until the builder has returned and then run from the root down.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"sees child", "child.Awake", "child.OnEnable"}));
}

TEST_F(FrameLoopTest, InactiveTemplateCopyRunsNoHooksUntilActivated) {
    // The last argument makes the template inactive, so its recorder gets no Awake. A copy takes
    // over both the name and the inactive state.
    GameObject* go = GameObject::Instantiate(
        "p", [](GameObject* root) { root->AddComponent<Recorder>(); }, nullptr, false);
    EXPECT_TRUE(g_calls.empty());
    GameObject* copy = GameObject::Instantiate(go);
    EXPECT_FALSE(copy->activeSelf());
    copy->SetActive(true);
    // One pair of entries, from the copy. The template has the same name, so hooks run on it by
    // mistake would show up as a second pair.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(FrameLoopTest, SingleSceneLoadReplacesSceneButKeepsKeptObjects) {
    // Registering runs nothing yet; the function fills the scene when the load takes effect, which
    // is why fromScene is looked up after the step.
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) { GameObject::Create("fromScene"); });
    auto* kept = GameObject::Create("[App]");
    // Takes the object out of the scene's fate: the load destroys loose, which was created in the
    // same way but not marked.
    engine::Object::DontDestroyOnLoad(kept);
    GameObject::Create("loose")->AddComponent<Recorder>();
    engine::SceneManager::LoadScene("Next");
    EXPECT_NE(GameObject::Find("loose"), nullptr) << "a load takes effect in the next frame";
    Step();
    EXPECT_EQ(GameObject::Find("loose"), nullptr);
    EXPECT_NE(GameObject::Find("fromScene"), nullptr);
    EXPECT_NE(GameObject::Find("[App]"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Next");
}

namespace {

// Records its physics step and the contact messages of its shape in the frame's sequence.
class ContactLogger : public Recorder, public engine::ContactReceiver2D {
  public:
    void OnCollisionEnter2D(const engine::Collision2D&) override { g_calls.push_back(name() + ".Enter"); }
};

}  // namespace

TEST_F(FrameLoopTest, ContactMessagesArriveAtThePhysicsStepBeforeUpdate) {
    GameObject* floor = GameObject::Create("floor");
    floor->AddComponent<engine::BoxCollider2D>()->size({4, 1});
    GameObject* ball = GameObject::Create("ball");
    // The floor is 1 high around the origin, so its top is at 0.5. The ball's lowest point is 0.75
    // - 0.26 = 0.49, which makes the shapes overlap by 0.01 from the start, and the contact is
    // found in the first physics step without waiting for a fall.
    ball->transform()->position({0, 0.75f, 0});
    ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>()->radius(0.26f);
    ball->AddComponent<ContactLogger>()->recordFixed = true;
    g_calls.clear();
    // Exactly one fixed step long, so one FixedUpdate is expected. The contact message follows it,
    // because the step is simulated after the hook, and still comes before Update.
    Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ball.Start", "ball.FixedUpdate@0.02", "ball.Enter",
                                                 "ball.Update", "ball.LateUpdate"}));
}
