/*
 * Checks when singletons are created, initialised, replaced and refused, for plain classes and for
 * components that live on game objects. Both kinds are made on the first S() call and then get
 * OnSingletonInit. The small classes count constructions and initialisations or throw on purpose,
 * and the tests read those counts to see how often each step ran. The path helper that finds or
 * builds the objects holding component singletons is tested as well.
 */
#include "framework/core/singletons/singleton.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/scene.h"
#include "support/world_fixture.h"

using engine::GameObject;
using Velorn::GameObjectHelper;
using Velorn::MonoSingleton;
using Velorn::TMonoSingleton;
using Velorn::TSingleton;

namespace {

// Atomic because the racing test may construct from several threads at once; a plain int could
// lose the very increment that would reveal a second instance.
std::atomic<int> g_made{0};
std::atomic<int> g_inits{0};

class Slow : public TSingleton<Slow> {
  public:
    Slow() {
        ++g_made;
        // Stretches the construction so that the other threads reach S() while the first instance
        // is still being built.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    void OnSingletonInit() override { ++g_inits; }
};

class SelfReading : public TSingleton<SelfReading> {
  public:
    SelfReading() { ++g_made; }
    SelfReading* seenInInit = nullptr;
    void OnSingletonInit() override {
        ++g_inits;
        // Works only if the instance can already be reached while its init runs; otherwise this
        // call would start another creation.
        seenInInit = S();
    }
};

// Init throws on every call, so a later S() that returns normally shows that init was not run
// again.
class FailingInit : public TSingleton<FailingInit> {
  public:
    void OnSingletonInit() override {
        ++g_inits;
        throw std::runtime_error("init failed");
    }
};

class FailingCtor : public TSingleton<FailingCtor> {
  public:
    FailingCtor() {
        // Fails on the first construction only, which relies on SetUp having set the counter to 0.
        if (++g_made == 1) throw std::runtime_error("ctor failed");
    }
};

class Plain : public TSingleton<Plain> {
  public:
    void OnSingletonInit() override { ++g_inits; }
};

// Declares no holder path. The count belongs to the instance, so a replacement starts again at 0.
class Unplaced : public TMonoSingleton<Unplaced> {
  public:
    int inits = 0;
    void OnSingletonInit() override { ++inits; }
};

class ToolA : public TMonoSingleton<ToolA> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/Shared";
};
class ToolB : public TMonoSingleton<ToolB> {
  public:
    static constexpr const char* MonoSingletonPath = "[Tools]/Shared";
};

class SingletonTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The counters outlive a single test, so they are zeroed before each one.
        g_made = 0;
        g_inits = 0;
    }
};

}  // namespace

TEST_F(SingletonTest, ThreadsRacingForTheFirstInstanceGetTheSameOne) {
    std::vector<Slow*> seen(8);
    std::vector<std::thread> threads;
    // Each thread writes its own slot of a vector sized beforehand, and i is captured by value
    // because the loop goes on changing it. The results are read after all threads have joined.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = Slow::S(); });
    for (auto& t : threads)
        t.join();
    for (Slow* s : seen)
        EXPECT_EQ(s, seen[0]);
    EXPECT_EQ(g_made, 1);
    EXPECT_EQ(g_inits, 1);
}

TEST_F(SingletonTest, OnSingletonInitThatReadsSGetsItsOwnInstance) {
    SelfReading* s = SelfReading::S();
    EXPECT_EQ(s->seenInInit, s);
    EXPECT_EQ(g_made, 1);
    EXPECT_EQ(g_inits, 1);
}

TEST_F(SingletonTest, AFailingInitReachesTheCallerAndTheInstanceStays) {
    EXPECT_THROW(FailingInit::S(), std::runtime_error);
    // The instance was stored before init threw, so it is returned although its init did not
    // complete.
    FailingInit* kept = FailingInit::S();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(FailingInit::S(), kept);
    EXPECT_EQ(g_inits, 1) << "no second OnSingletonInit";
}

TEST_F(SingletonTest, AFailingConstructorStoresNothingSoTheNextUseTriesAgain) {
    EXPECT_THROW(FailingCtor::S(), std::runtime_error);
    EXPECT_NE(FailingCtor::S(), nullptr);
    EXPECT_EQ(g_made, 2);
}

TEST_F(SingletonTest, ResetInstanceReplacesTheInstance) {
    Plain* first = Plain::S();
    Plain* second = Plain::ResetInstance();
    EXPECT_NE(first, second);
    EXPECT_EQ(Plain::S(), second);
    // The replacement gets its own OnSingletonInit: one for the first instance, one for the
    // second.
    EXPECT_EQ(g_inits, 2);
}

TEST_F(SingletonTest, AComponentSingletonWithoutAPathGetsItsOwnKeptObject) {
    Unplaced* u = Unplaced::S();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->gameObject()->name(), "Singleton of Unplaced");
    EXPECT_EQ(u->gameObject()->parent(), nullptr);
    EXPECT_TRUE(u->gameObject()->keptAcrossSceneLoads());
    EXPECT_EQ(Unplaced::S(), u);
    EXPECT_EQ(u->inits, 1);
}

TEST_F(SingletonTest, SingletonsWithTheSameHolderPathShareOneObject) {
    ToolA* a = ToolA::S();
    ToolB* b = ToolB::S();
    EXPECT_EQ(a->gameObject(), b->gameObject());
    EXPECT_EQ(a->gameObject(), GameObject::Find("[Tools]/Shared"));
    EXPECT_TRUE(GameObject::Find("[Tools]")->keptAcrossSceneLoads());
}

TEST_F(SingletonTest, FindGameObjectBuildsMissingLevelsOnceAndKeepsOnlyTheMadeTop) {
    // The flags ask for missing levels to be built and for a newly made top object to be kept
    // across scene loads.
    GameObject* made = GameObjectHelper::FindGameObject(nullptr, "[App]/ApplicationMgr", true, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "ApplicationMgr");
    ASSERT_NE(made->parent(), nullptr);
    EXPECT_EQ(made->parent()->name(), "[App]");
    EXPECT_TRUE(made->parent()->keptAcrossSceneLoads());
    EXPECT_EQ(GameObjectHelper::FindGameObject(nullptr, "[App]/ApplicationMgr", true, true), made);

    GameObject* existing = GameObject::Create("Existing");
    // Both flags are set again, but Existing was not made by this call, so it does not become
    // kept.
    GameObject* child = GameObjectHelper::FindGameObject(nullptr, "Existing/Leaf", true, true);
    EXPECT_EQ(child->parent(), existing);
    EXPECT_FALSE(existing->keptAcrossSceneLoads()) << "an object that existed is left as it was";

    EXPECT_EQ(GameObjectHelper::FindGameObject(nullptr, "", true, true), nullptr);
    EXPECT_EQ(GameObjectHelper::FindGameObject(nullptr, "Nowhere/Else", false, false), nullptr);
    // With a parent given, the path is looked up below that parent, not from the top of the scene.
    EXPECT_EQ(GameObjectHelper::FindGameObject(made->parent(), "ApplicationMgr", false, false), made);
}

TEST_F(SingletonTest, AComponentPlacedByHandIsAdoptedAndInitialisedOnce) {
    auto* placed = GameObject::Create("Placed")->AddComponent<Unplaced>();
    // S() looks for a component already in the scene before making one, so no holder object
    // appears.
    EXPECT_EQ(Unplaced::S(), placed);
    EXPECT_EQ(Unplaced::S(), placed);
    EXPECT_EQ(placed->inits, 1);
    EXPECT_EQ(GameObject::Find("Singleton of Unplaced"), nullptr);
}

TEST_F(SingletonTest, AfterQuitOnlyLiveComponentSingletonsAreAnswered) {
    ToolA* live = ToolA::S();
    // From here S() still answers with a live instance, while TryS() returns null for one that
    // does not exist and creates nothing.
    MonoSingleton::isApplicationQuit(true);
    EXPECT_EQ(ToolA::S(), live);
    EXPECT_EQ(Unplaced::TryS(), nullptr);
    EXPECT_EQ(Unplaced::TryS(), nullptr);
    EXPECT_EQ(GameObject::Find("Singleton of Unplaced"), nullptr);
#ifndef NDEBUG
    // Limited to builds without NDEBUG, since the check that ends the process is expected only
    // there.
    EXPECT_DEATH(Unplaced::S(), "after the application quit");
#endif
}

TEST_F(SingletonTest, ADestroyedComponentSingletonIsReplacedOnNextUse) {
    Unplaced* first = Unplaced::S();
    engine::Object::Destroy(first->gameObject());
    Step();
    Unplaced* second = Unplaced::S();
    ASSERT_NE(second, nullptr);
    // One init on the new component shows that it was initialised itself and that nothing was
    // carried over.
    EXPECT_EQ(second->inits, 1);
    EXPECT_NE(GameObject::Find("Singleton of Unplaced"), nullptr);
}
