/*
 * Pins down the order in which an actor binds, awakes, starts, updates, removes and destroys its
 * components. Recording classes append each hook to one shared list, and the tests compare that
 * list with the expected sequence. Components come in two kinds: plain ones, which the actor
 * updates itself, and scene ones, which live on the engine object. Several tests change the actor
 * from inside a hook, so they also fix what a walk over the components must survive. Most
 * sequences depend on clearing the list just before the step under test.
 */
#include "framework/core/modules/actor.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::LogType;
using Velorn::AbstractActor;
using Velorn::AbstractCom;
using Velorn::AbstractMonoCom;
using Velorn::ICom;

namespace {

// Shared by the recording classes and the tests, since hooks run deep inside engine calls. The
// fixture empties it before each test.
std::vector<std::string> g_calls;

void Call(const std::string& what) {
    g_calls.push_back(what);
}

// A plain component that records its hooks under its name.
class Com : public AbstractCom {
  public:
    std::string label = "com";
    int order = Velorn::ComOrderDefine::DEFAULT;
    // Optional extra actions, each run after its hook has been recorded. A call made by the action
    // therefore appears behind the hook's own entry.
    std::function<void(Com*)> onAwake, onStart, onUpdate, onLate, onDestroy;

    int comOrder() const override { return order; }
    void OnComStart() override {
        // The suffix would show up in the compared list if a component were started before it had
        // an actor.
        Call(label + ".Start" + (actor() ? "" : "(unbound)"));
        if (onStart) onStart(this);
    }
    void OnComUpdate(float) override {
        Call(label + ".Update");
        if (onUpdate) onUpdate(this);
    }
    void OnComLateUpdate(float) override {
        Call(label + ".Late");
        if (onLate) onLate(this);
    }

  protected:
    void OnActorBind(AbstractActor*) override { Call(label + ".Bind"); }
    // The callback must be set before the component awakes. On a running actor that happens inside
    // AddCom, so setting it on the returned pointer would be too late for this hook.
    void OnComAwake() override {
        Call(label + ".Awake");
        if (onAwake) onAwake(this);
    }
    void OnComDestroy() override {
        Call(label + ".Destroy");
        if (onDestroy) onDestroy(this);
    }
};
// Distinct classes, since an actor holds one component of each exact class.
struct ComA : Com {
    ComA() { label = "A"; }
};
struct ComB : Com {
    ComB() { label = "B"; }
};
struct ComC : Com {
    ComC() { label = "C"; }
};
struct DerivedA : ComA {
    // Runs after the constructor of ComA and so replaces the label "A".
    DerivedA() { label = "DerivedA"; }
};

class Mono : public AbstractMonoCom {
  public:
    // The update hooks are not overridden here, so calling them reaches the versions of the base
    // class.
    void OnComStart() override { Call("Mono.Start"); }

  protected:
    void OnComAwake() override { Call("Mono.Awake"); }
    void OnComDestroy() override { Call("Mono.Destroy"); }
};
class Mono2 : public AbstractMonoCom {};

class Actor : public AbstractActor {
  public:
    std::function<void(Actor*)> onStart;

  protected:
    void OnActorAwake() override { Call("Actor.Awake"); }
    void OnActorStart() override {
        Call("Actor.Start");
        if (onStart) onStart(this);
    }
    void OnActorDestroy() override { Call("Actor.Destroy"); }
    // The entry carries no component name; the expected lists show when and how often the hook
    // ran, not for which component.
    void OnAddCom(ICom* com) override { Call("Actor.OnAddCom"); }
    void OnRemoveCom(ICom* com) override { Call("Actor.OnRemoveCom"); }
};

// Attaches a T with its update order set before the actor sorts it in.
template <class T>
T* AddOrdered(AbstractActor* actor, int order, std::function<void(Com*)> onUpdate = {}) {
    // The component is built here rather than by AddCom<T> because the order has to be known when
    // the actor inserts it.
    auto com = std::make_shared<T>();
    com->order = order;
    com->onUpdate = std::move(onUpdate);
    // Taken before the move, which leaves com empty. The caller gets a plain pointer that does not
    // keep the component alive.
    T* raw = com.get();
    actor->AddCom(std::shared_ptr<AbstractCom>(std::move(com)));
    return raw;
}

class ActorTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
    }
    // An actor whose object waits inactive, so that components can be attached before it awakes.
    Actor* DormantActor() {
        GameObject* go = GameObject::Create("Main");
        // Must come before AddComponent: on an active object the actor would awake while being
        // added, and later components would be awoken at once.
        go->SetActive(false);
        return go->AddComponent<Actor>();
    }
    // A running actor: awoken and started.
    Actor* RunningActor() {
        Actor* a = GameObject::Create("Main")->AddComponent<Actor>();
        // The first frame starts the actor. Clearing afterwards removes its own awake and start
        // entries from what a test sees.
        Step();
        g_calls.clear();
        return a;
    }
};

}  // namespace

TEST_F(ActorTest, ComponentsAttachedBeforeTheActorAwakesAreAwokenAndStartedLastFirst) {
    Actor* actor = DormantActor();
    actor->AddCom<ComA>();
    actor->AddCom<ComB>();
    auto* mono = actor->gameObject()->AddComponent<Mono>();  // found on the object at awake
    // Before the awake, attaching calls the actor's hook and nothing on the component: neither
    // Bind nor Awake has run yet.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Actor.OnAddCom", "Actor.OnAddCom"}));
    g_calls.clear();
    actor->gameObject()->SetActive(true);
    // The leading OnAddCom belongs to the Mono found on the object. It joins last, after A and B,
    // and is therefore awoken first. Mono does not record its binding, so there is no Bind entry
    // for it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Actor.OnAddCom", "Actor.Awake", "Mono.Awake", "B.Bind",
                                                 "B.Awake", "A.Bind", "A.Awake"}));
    EXPECT_EQ(mono->actor(), actor);
    EXPECT_EQ(actor->componentNames(), (std::vector<std::string>{"ComA", "ComB", "Mono"}));
    g_calls.clear();
    Step();
    // Compares just the start of the list, leaving out whatever the frame records after the
    // starts.
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 4),
              (std::vector<std::string>{"Actor.Start", "Mono.Start", "B.Start", "A.Start"}));
}

TEST_F(ActorTest, PlainComponentsUpdateFromTheHighestOrderDown) {
    Actor* actor = RunningActor();
    // Attached as A, C, B, so plain last-first order would give B, C, A. The expected C, B, A can
    // come only from the order values, with LAST the highest. The late pass runs after the whole
    // update pass, and the Mono adds no entry to either.
    AddOrdered<ComA>(actor, Velorn::ComOrderDefine::FIRST);
    AddOrdered<ComC>(actor, Velorn::ComOrderDefine::LAST);
    AddOrdered<ComB>(actor, Velorn::ComOrderDefine::DEFAULT);
    actor->AddMonoCom<Mono>();
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"C.Update", "B.Update", "A.Update", "C.Late", "B.Late", "A.Late"}));
}

TEST_F(ActorTest, AComponentAddedToARunningActorIsBoundAwokenAndStartedInsideTheCall) {
    Actor* actor = RunningActor();
    actor->AddCom<ComA>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Actor.OnAddCom", "A.Bind", "A.Awake", "A.Start"}));
}

TEST_F(ActorTest, AComponentAttachedInOnActorStartIsAwokenAtOnceAndStartedByThePass) {
    Actor* actor = GameObject::Create("Main")->AddComponent<Actor>();
    actor->AddCom<ComA>();
    // The actor has already awoken, so B is bound and awoken inside this AddCom. Its start is left
    // to the pass that follows OnActorStart, where B, added last, comes before A.
    actor->onStart = [](Actor* a) { a->AddCom<ComB>(); };
    g_calls.clear();
    Step();
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 6),
              (std::vector<std::string>{"Actor.Start", "Actor.OnAddCom", "B.Bind", "B.Awake", "B.Start",
                                        "A.Start"}));
}

TEST_F(ActorTest, AComponentAttachedDuringTheAwakePassIsAwokenBeforeItStarts) {
    Actor* actor = DormantActor();
    // The actor is still dormant, so the callback is in place before A awakes. It then adds B from
    // within the awake pass.
    actor->AddCom<ComA>()->onAwake = [](Com* self) { self->actor()->AddCom<ComB>(); };
    actor->gameObject()->SetActive(true);
    // The first entry comes from attaching A above, as the list was not cleared. The second
    // OnAddCom is the nested attachment of B, which shows no start because the start pass waits
    // for the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Actor.OnAddCom", "Actor.Awake", "A.Bind", "A.Awake",
                                                 "Actor.OnAddCom", "B.Bind", "B.Awake"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 3),
              (std::vector<std::string>{"Actor.Start", "B.Start", "A.Start"}))
        << "never started without its actor";
}

TEST_F(ActorTest, AComponentAttachedDuringTheStartPassIsStartedToo) {
    Actor* actor = DormantActor();
    // B joins while A, the only component so far, is being started. A walk from the last component
    // down has no place left to visit after A, yet B must not miss its start.
    actor->AddCom<ComA>()->onStart = [](Com* self) { self->actor()->AddCom<ComB>(); };
    actor->gameObject()->SetActive(true);
    g_calls.clear();
    Step();
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 6),
              (std::vector<std::string>{"Actor.Start", "A.Start", "Actor.OnAddCom", "B.Bind", "B.Awake",
                                        "B.Start"}));
}

TEST_F(ActorTest, ASecondComponentOfTheSameClassIsRefused) {
    Actor* actor = RunningActor();
    ComA* first = actor->AddCom<ComA>();
    ComA* second = actor->AddCom<ComA>();
    // AddCom returns the new object even when it is refused, so a non-null result does not mean
    // attached. A caller can tell by actor() being null.
    EXPECT_NE(first, second);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Already Add Component:Main"));
    EXPECT_EQ(actor->GetCom<ComA>(), first);
    EXPECT_EQ(second->actor(), nullptr) << "returned unattached";
    actor->AddCom<DerivedA>();
    EXPECT_EQ(actor->components().size(), 2u) << "a derived class is another class";

    Mono* mono = actor->AddMonoCom<Mono>();
    // Without this the warning about ComA would satisfy the next check on the same text.
    log().Clear();
    Mono* again = actor->AddMonoCom<Mono>();
    EXPECT_TRUE(log().Contains(LogType::Warning, "Already Add Component:Main"));
    // Refusal concerns the actor's list alone: the engine object has two Mono components, of which
    // the actor knows the first.
    EXPECT_EQ(actor->gameObject()->GetComponents<Mono>().size(), 2u) << "the new one stays on the object";
    EXPECT_EQ(actor->GetCom<Mono>(), mono);
    EXPECT_EQ(again->actor(), nullptr);
}

TEST_F(ActorTest, GetComByExactClassOrByBaseClass) {
    Actor* actor = RunningActor();
    actor->AddCom<DerivedA>();
    // A lookup by typeid wants the exact class, so the attached DerivedA does not answer for ComA.
    // The template form below accepts a derived component and finds it under either type.
    EXPECT_EQ(actor->GetCom(typeid(ComA)), nullptr);
    ASSERT_NE(actor->GetCom(typeid(DerivedA)), nullptr);
    EXPECT_EQ(actor->GetCom<ComA>(), actor->GetCom<DerivedA>());
    EXPECT_EQ(actor->GetCom<ComB>(), nullptr);
}

TEST_F(ActorTest, RemoveComCallsTheActorHookThenDestroysTheComponent) {
    Actor* actor = RunningActor();
    actor->AddCom<ComA>();
    actor->AddCom<ComB>();
    g_calls.clear();
    actor->RemoveCom<ComA>();
    // The actor's hook comes first, so it runs while the component has not yet been destroyed.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Actor.OnRemoveCom", "A.Destroy"}));
    EXPECT_EQ(actor->componentNames(), (std::vector<std::string>{"ComB"}));
    g_calls.clear();
    actor->RemoveCom<ComA>();  // not attached: nothing
    EXPECT_TRUE(g_calls.empty());
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.Update", "B.Late"}));
}

TEST_F(ActorTest, DestroyingTheActorDestroysEveryComponentLastFirstWithoutRemoveHooks) {
    Actor* actor = RunningActor();
    actor->AddCom<ComA>();
    actor->AddMonoCom<Mono>();
    actor->AddCom<ComB>();
    g_calls.clear();
    engine::Object::Destroy(actor->gameObject());
    // Destroy takes effect with the frame, so the step is needed before the list can be read.
    Step();
    // The components go in reverse of their attachment and the actor goes last. A and B show no
    // update here, although a frame has run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.Destroy", "Mono.Destroy", "A.Destroy", "Actor.Destroy"}));
}

TEST_F(ActorTest, AComponentMayRemoveItselfInItsOwnUpdate) {
    Actor* actor = RunningActor();
    AddOrdered<ComA>(actor, 1);
    AddOrdered<ComB>(actor, 2, [](Com* self) {
        // B has the higher order, so it removes itself before A has had its turn. The walk must
        // neither skip A nor call B's late update in the same frame.
        self->actor()->RemoveCom(self);
        Call("after removal " + self->label);  // still alive until the walk ends
    });
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.Update", "Actor.OnRemoveCom", "B.Destroy",
                                                 "after removal B", "A.Update", "A.Late"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Update", "A.Late"}));
}

TEST_F(ActorTest, AThrowingUpdateIsLoggedAndTheNextFrameRunsAgain) {
    Actor* actor = RunningActor();
    AddOrdered<ComA>(actor, 1);
    int frames = 0;
    AddOrdered<ComB>(actor, 2, [&](Com* self) {
        // The first call makes frames 1 and goes on to throw; the second makes it 2 and returns,
        // so the next frame can show a normal run.
        if (++frames > 1) return;
        // A removal before the throw must still be freed once the walk has unwound.
        self->actor()->RemoveCom<ComA>();
        throw engine::InvalidOperationException("update failed");
    });
    Step();
    EXPECT_TRUE(log().Contains(LogType::Exception, "update failed"));
    g_calls.clear();
    Step();
    // A stays removed although the update that removed it failed, and the actor walks its
    // components again as usual.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B.Update", "B.Late"}));
}

TEST_F(ActorTest, ASceneComponentDestroyedByTheEngineLeavesTheActor) {
    Actor* actor = RunningActor();
    Mono* mono = actor->AddMonoCom<Mono>();
    actor->AddMonoCom<Mono2>();
    // Destroyed through the engine, not through RemoveCom, so the actor has to drop its entry
    // without being asked. Mono2 remains, which is why one visit is counted below.
    engine::Object::Destroy(mono);
    Step();  // freed at the end of this frame
    EXPECT_EQ(actor->GetCom<Mono>(), nullptr);
    EXPECT_EQ(actor->componentNames(), (std::vector<std::string>{"Mono2"}));
    int visited = 0;
    actor->ProcessAllCom([&](ICom*) { ++visited; });
    EXPECT_EQ(visited, 1);
    // Takes effect inside the call: the list is checked without another step.
    engine::Object::DestroyImmediate(actor->GetCom<Mono2>());
    EXPECT_TRUE(actor->components().empty());
}

TEST_F(ActorTest, SceneComponentsAreNotUpdatedByTheActor) {
    Actor* actor = RunningActor();
    Mono* mono = actor->AddMonoCom<Mono>();
    EXPECT_THROW(mono->OnComUpdate(0.1f), engine::NotSupportedException);
    EXPECT_THROW(mono->OnComLateUpdate(0.1f), engine::NotSupportedException);
    Step();  // and the actor's own walk never calls them
}

TEST_F(ActorTest, ProcessAllComVisitsTheLastAddedFirst) {
    Actor* actor = RunningActor();
    actor->AddCom<ComA>();
    actor->AddCom<ComB>();
    actor->AddCom<ComC>();
    std::string order;
    // The casts are unchecked and hold because each component attached here derives from Com. A
    // Mono in the list would make them undefined.
    actor->ProcessAllCom([&](ICom* c) { order += static_cast<Com*>(static_cast<AbstractCom*>(c))->label; });
    EXPECT_EQ(order, "CBA");
}

TEST_F(ActorTest, TheActorsPrivateBusComesFromThePool) {
    Actor* actor = RunningActor();
    Velorn::EventSystem* bus = actor->eventSystem();
    ASSERT_NE(bus, nullptr);
    // A second call gives the same bus, and that bus is not the one returned by S().
    EXPECT_EQ(actor->eventSystem(), bus);
    EXPECT_NE(bus, Velorn::EventSystem::S());
    // Leaves a listener behind on purpose. If it survived the return to the pool, Send on the
    // reused bus below would find it.
    bus->Register(1, Velorn::OnEvent([](int, const engine::ObjectArray&) {}));
    engine::Object::Destroy(actor->gameObject());
    Step();
    std::shared_ptr<Velorn::EventSystem> reused = Velorn::EventSystem::Allocate();
    EXPECT_EQ(reused.get(), bus) << "given back when the actor is destroyed";
    EXPECT_FALSE(reused->Send(1));
}

TEST_F(ActorTest, AHookThatDestroysTheActorsObjectAtOnceEndsTheWalk) {
    // B's hook frees the actor's whole object inside the walk; the walk must neither go on to A
    // nor read the freed actor, and B itself stays valid until its hook has returned.
    auto destroyNow = [](Com* self) {
        engine::Object::DestroyImmediate(self->actor()->gameObject());
        Call("after " + self->label);
    };
    // The same tail ends every case; only the calls leading up to the destroying hook differ.
    const std::vector<std::string> teardown{"B.Destroy", "A.Destroy", "Actor.Destroy", "after B"};
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> before;  // the calls up to the destroying hook
    };
    const std::vector<Case> cases{
        {"update",
         [&] {
             Actor* actor = RunningActor();
             // A has order 1 and B order 2, so B comes first and A is still waiting when the
             // object goes. An A.Update in the list would mean the walk had continued.
             AddOrdered<ComA>(actor, 1);
             AddOrdered<ComB>(actor, 2, destroyNow);
             g_calls.clear();
             Step();
         },
         {"B.Update"}},
        {"late update",
         [&] {
             Actor* actor = RunningActor();
             AddOrdered<ComA>(actor, 1);
             // In the late pass both updates have already run, so A.Update belongs in the expected
             // list while A.Late does not.
             AddOrdered<ComB>(actor, 2)->onLate = destroyNow;
             g_calls.clear();
             Step();
         },
         {"B.Update", "A.Update", "B.Late"}},
        {"start",
         [&] {
             Actor* actor = DormantActor();
             actor->AddCom<ComA>();
             actor->AddCom<ComB>()->onStart = destroyNow;
             actor->gameObject()->SetActive(true);
             // Drops the attach and awake entries, so the list begins with the actor's start.
             g_calls.clear();
             Step();
         },
         {"Actor.Start", "B.Start"}},
        {"awake",
         [&] {
             Actor* actor = DormantActor();
             actor->AddCom<ComA>();
             actor->AddCom<ComB>()->onAwake = destroyNow;
             g_calls.clear();
             actor->gameObject()->SetActive(true);
         },
         {"Actor.Awake", "B.Bind", "B.Awake"}},
        {"awake when added to a running actor",
         [&] {
             Actor* actor = RunningActor();
             actor->AddCom<ComA>();
             // Held locally so that the callback can be set first: on a running actor, AddCom
             // itself awakes the component.
             auto b = std::make_shared<ComB>();
             b->onAwake = destroyNow;
             g_calls.clear();
             actor->AddCom(std::shared_ptr<AbstractCom>(std::move(b)));
         },
         {"Actor.OnAddCom", "B.Bind", "B.Awake"}},
        {"process-all",
         [&] {
             Actor* actor = RunningActor();
             actor->AddCom<ComA>();
             actor->AddCom<ComB>();
             g_calls.clear();
             // The destruction comes from the visitor here, not from a component hook. B is
             // visited first as the last added, and nothing is recorded before its teardown.
             actor->ProcessAllCom(
                 [&](ICom* c) { destroyNow(static_cast<Com*>(static_cast<AbstractCom*>(c))); });
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        std::vector<std::string> expected = c.before;
        // For the update case this gives B.Update, B.Destroy, A.Destroy, Actor.Destroy, after B.
        expected.insert(expected.end(), teardown.begin(), teardown.end());
        EXPECT_EQ(g_calls, expected);
        g_calls.clear();
        Step();
        EXPECT_TRUE(g_calls.empty()) << "nothing of the freed actor runs in the next frame";
    }
}
