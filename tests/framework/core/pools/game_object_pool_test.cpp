/*
 * Checks how game object pools make, cache, hand out and destroy copies of a template, first
 * through single pools and then through groups and the manager. A copy goes from the template to
 * the cache under the pool's root, out through Allocate and back through Recycle, which resets it.
 * The fixture builds the template and owns a trace, into which both the reset component and the
 * recording strategy write, so tests can compare the order of their calls.
 */
#include "framework/core/pools/game_object_pool.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/core/pools/game_object_pool_group.h"
#include "framework/core/pools/game_object_pool_mgr.h"
#include "framework/core/pools/pool_object_component.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::LogType;
using Velorn::GameObjectPool;
using Velorn::GameObjectPoolGroup;
using Velorn::GameObjectPoolMgr;

namespace {

// Points at the running test's trace. The pool makes the Resettable components by copying the
// template, so a test has no chance to pass them a vector; null means that resets are not
// recorded.
std::vector<std::string>* g_trace = nullptr;

class Resettable : public Velorn::PoolObjectComponent {
  public:
    void OnReset2Cache() override {
        if (g_trace) g_trace->push_back("reset " + gameObject()->name());
    }
};

// Writes to the vector it is given. Passing the fixture's trace puts the strategy calls and the
// component resets in one list, which makes their relative order visible.
class RecordingStrategy : public Velorn::IGameObjectPoolStrategy {
  public:
    std::vector<std::string>& trace;
    explicit RecordingStrategy(std::vector<std::string>& t) : trace(t) {}
    void ProcessContainer(GameObject* container) override {
        trace.push_back("container " + container->name());
    }
    void OnAllocate(GameObject* result) override { trace.push_back("allocate"); }
    void OnRecycle(GameObject* result) override { trace.push_back("recycle"); }
};

class GameObjectPoolTest : public testing_support::WorldTest {
  protected:
    std::vector<std::string> trace;
    GameObject* prefab = nullptr;

    void SetUp() override {
        WorldTest::SetUp();
        g_trace = &trace;
        // The builder function is what makes this object usable as a template; one from
        // GameObject::Create cannot be copied, as a later test shows. The Text child lets tests
        // tell copies of this template from those of another.
        prefab = GameObject::Instantiate("Message", [](GameObject* root) {
            root->AddComponent<Resettable>();
            GameObject::Create("Text", root);
        });
        prefab->transform()->position({3, 4, 0});
    }
    void TearDown() override {
        // Cleared before the world is torn down, so a reset during teardown does not write to the
        // trace.
        g_trace = nullptr;
        WorldTest::TearDown();
    }
    static bool Cached(GameObject* copy, GameObjectPool& pool) {
        return copy->transform()->parent() &&
               copy->transform()->parent()->gameObject()->name() == pool.poolName();
    }
};

}  // namespace

TEST_F(GameObjectPoolTest, AStandAlonePoolMakesItsCopiesUpFrontAndThenOnDemand) {
    // The numbers are the cache limit, where -1 sets no bound, and the count of copies to make up
    // front. The null strategy selects the default one.
    auto pool = GameObjectPoolMgr::S()->CreatePool("FloatMessagePool", prefab, -1, 5, nullptr);
    EXPECT_EQ(pool->currentCount(), 5);
    GameObject* root = GameObject::Find("[Tools]/PoolMgr");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 1u);
    EXPECT_EQ(root->GetChild(0)->name(), "FloatMessagePool");
    std::vector<GameObject*> taken;
    for (int i = 0; i < 6; ++i) {
        GameObject* copy = pool->Allocate();
        ASSERT_NE(copy, nullptr);
        taken.push_back(copy);
        // With five copies cached, the first Allocate leaves 4 and the fifth leaves 0. The sixth
        // finds the cache empty and makes a new copy, so the count stays at 0 instead of reaching
        // -1.
        EXPECT_EQ(pool->currentCount(), std::max(0, 4 - i));
    }
    EXPECT_EQ(taken.back()->name(), "FloatMessagePool") << "made on demand, named after the pool";
    EXPECT_NE(taken.back()->FindChild("Text"), nullptr) << "a copy of the template's tree";
    EXPECT_EQ(taken.back()->transform()->position(), (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(taken.back()->transform()->parent(), root->GetChild(0)->transform());
}

TEST_F(GameObjectPoolTest, WithTheDefaultStrategyCachedCopiesAreHiddenUntilMovedOut) {
    auto pool = GameObjectPoolMgr::S()->CreatePool("P", prefab, -1, 1, nullptr);
    GameObject* copy = pool->Allocate();
    EXPECT_FALSE(copy->activeInHierarchy()) << "the pool's root is inactive";
    EXPECT_TRUE(copy->activeSelf());
    GameObject* stage = GameObject::Create("Stage");
    // Allocate leaves the copy under the inactive root with its own active flag set. Moving it
    // under an active parent is therefore enough to show it, with no call to activate it.
    copy->SetParent(stage);
    EXPECT_TRUE(copy->activeInHierarchy());
    pool->Recycle(copy);
    EXPECT_FALSE(copy->activeInHierarchy());
}

TEST_F(GameObjectPoolTest, AFullCacheResetsAndDestroysTheCopyGivenBack) {
    RecordingStrategy strategy(trace);
    GameObjectPool pool;
    pool.InitPool("P", nullptr, prefab, 2, 5, &strategy);
    EXPECT_EQ(pool.currentCount(), 2) << "no more copies up front than the cache holds";
    // The strategy handles the container once, then OnRecycle runs before the component reset for
    // each copy made up front. Five were asked for, but the limit of 2 stops after two such pairs.
    EXPECT_EQ(trace, (std::vector<std::string>{"container P", "recycle", "reset P", "recycle", "reset P"}));
    trace.clear();
    // Made directly, without taking from the cache, so the cache is still full when the copy is
    // given back. The copy is then reset and destroyed, and the strategy's OnRecycle is not
    // called.
    GameObject* extra = pool.CreateNewGameObject();
    pool.Recycle(extra);
    EXPECT_EQ(trace, (std::vector<std::string>{"reset P"}));
    EXPECT_TRUE(extra->IsDestroyed());
    EXPECT_EQ(pool.currentCount(), 2);
}

TEST_F(GameObjectPoolTest, AGroupPoolsCreationLimitCountsTheCopiesMadeUpFront) {
    GameObjectPoolGroup group(nullptr, nullptr);
    group.AddPool("G", prefab, -1, 2, 3);
    ASSERT_NE(group.Allocate("G"), nullptr);
    ASSERT_NE(group.Allocate("G"), nullptr);
    ASSERT_NE(group.Allocate("G"), nullptr) << "the third copy may still be made";
    // Two copies made up front plus one on demand use up the limit of 3. Clearing the log here
    // shows that the fourth request returns null without writing a line.
    log().Clear();
    EXPECT_EQ(group.Allocate("G"), nullptr);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(GameObjectPoolTest, MisusesAreReportedWithTheirLines) {
    GameObjectPool empty;
    EXPECT_EQ(empty.Allocate(), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "GameObjectPool Not Init With Prefab."));

    GameObjectPool pool;
    pool.InitPool("P", nullptr, prefab, -1, 1, nullptr);
    GameObject* other = GameObject::Instantiate("Other", [](GameObject*) {});
    // A second InitPool is refused as a whole: name, template and count keep the values from the
    // first call.
    pool.InitPool("Q", nullptr, other, -1, 3, nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Already Init GameObjectPool."));
    EXPECT_EQ(pool.poolName(), "P");
    EXPECT_EQ(pool.currentCount(), 1);

    GameObjectPoolGroup group(nullptr, nullptr);
    group.AddPool("G", prefab, -1, 1, -1);
    EXPECT_EQ(group.Allocate("missing"), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "Allocate Not Find Pool:missing"));
    GameObject* copy = group.Allocate("G");
    // A group finds the pool for a returned copy by the object's name. After a rename the lookup
    // fails, and the copy is left alive with its holder.
    copy->name("Renamed");
    group.Recycle(copy);
    EXPECT_TRUE(log().Contains(LogType::Error, "Recycle Not Find Pool:Renamed"));
    EXPECT_FALSE(copy->IsDestroyed());

    group.AddPool("G", other, -1, 1, -1);
    EXPECT_TRUE(log().Contains(LogType::Warning, "Already Init GameObjectPool:G"));
    auto second = std::make_shared<GameObjectPool>();
    second->InitPool("G", nullptr, other, -1, 0, nullptr);
    // Adding by name over an existing pool only warns, but adding a ready-made pool under a taken
    // name throws.
    EXPECT_THROW(group.AddPool(second), engine::ArgumentException);
    // The first pool's cached copy is still out, so this one is made from the template. Its Text
    // child, which the other template lacks, shows which template that is.
    EXPECT_NE(group.Allocate("G")->FindChild("Text"), nullptr) << "the first pool stays";
}

TEST_F(GameObjectPoolTest, ATemplateThatCannotBeCopiedGivesNoCopyAndAnError) {
    GameObject* plain = GameObject::Create("Plain");
    GameObjectPool pool;
    pool.InitPool("P", nullptr, plain, -1, 2, nullptr);
    EXPECT_EQ(pool.currentCount(), 0);
    EXPECT_EQ(pool.Allocate(), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "the template cannot be copied"));
}

TEST_F(GameObjectPoolTest, ACopyGivenBackTwiceIsCachedOnce) {
    GameObjectPool pool;
    pool.InitPool("P", nullptr, prefab, -1, 0, nullptr);
    GameObject* copy = pool.Allocate();
    pool.Recycle(copy);
    pool.Recycle(copy);
    EXPECT_TRUE(log().Contains(LogType::Error, "ERROR: objectpool Dup Recycle:P"));
    EXPECT_EQ(pool.currentCount(), 1);
    // The cache held one entry despite two returns, so the first request gets that copy and the
    // second a new one.
    GameObject* first = pool.Allocate();
    GameObject* second = pool.Allocate();
    EXPECT_EQ(first, copy);
    EXPECT_NE(second, copy) << "never handed to two users";
    pool.Recycle(first);
    EXPECT_EQ(pool.currentCount(), 1) << "taken out again, it may be given back again";
}

TEST_F(GameObjectPoolTest, LoweringTheCacheLimitDropsCopiesOffTheTopButLeavesThemUnderTheRoot) {
    GameObjectPool pool;
    pool.InitPool("P", nullptr, prefab, -1, 4, nullptr);
    GameObject* root = GameObject::Find("P");
    ASSERT_EQ(root, nullptr) << "an inactive root is not found by name";
    pool.maxCacheCount(1);
    EXPECT_EQ(pool.currentCount(), 1);
    // The root is inactive and cannot be found by name, so the test reaches it through a copy's
    // parent. Its four children are this copy and the three dropped from the cache.
    GameObject* kept = pool.Allocate();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept->transform()->parent(), nullptr);
    EXPECT_EQ(kept->transform()->parent()->childCount(), 4) << "the dropped copies stay where they were";
}

TEST_F(GameObjectPoolTest, RemovingThePoolDestroysRootAndCopiesAndLateCopiesAreDestroyedOnReturn) {
    auto pool = GameObjectPoolMgr::S()->CreatePool("FloatMessagePool", prefab, -1, 3, nullptr);
    GameObject* out = pool->Allocate();
    // Moved out from under the root, so that destroying the root does not take this copy along.
    out->SetParent(GameObject::Create("Stage"));
    GameObject* cached = pool->Allocate();
    pool->Recycle(cached);
    // The first flag destroys the root, the second the template as well.
    pool->RemoveAllObject(true, false);
    EXPECT_TRUE(cached->IsDestroyed());
    EXPECT_FALSE(prefab->IsDestroyed());
    EXPECT_EQ(pool->currentCount(), 0);
    pool->Recycle(out);
    EXPECT_TRUE(out->IsDestroyed()) << "no root to wait under";
    pool->RemoveAllObject(true, true);
    EXPECT_TRUE(prefab->IsDestroyed());
}

TEST_F(GameObjectPoolTest, KeepingTheRootDestroysOnlyTheCachedCopies) {
    GameObjectPool pool;
    pool.InitPool("P", nullptr, prefab, -1, 2, nullptr);
    GameObject* out = pool.Allocate();
    // With the root kept, the pool can still take copies back. The copy handed out survives
    // although it is still a child of that root, because only cached ones are destroyed.
    pool.RemoveAllObject(false, false);
    EXPECT_EQ(pool.currentCount(), 0);
    EXPECT_FALSE(out->IsDestroyed());
    pool.Recycle(out);
    EXPECT_EQ(pool.currentCount(), 1);
}

TEST_F(GameObjectPoolTest, ACachedCopyDestroyedElsewhereIsSkipped) {
    GameObjectPool pool;
    pool.InitPool("P", nullptr, prefab, -1, 2, nullptr);
    GameObject* a = pool.Allocate();
    GameObject* b = pool.Allocate();
    pool.Recycle(a);
    pool.Recycle(b);
    // The copy given back last would be handed out next. Once destroyed it no longer counts, and
    // Allocate goes on to the one below it.
    engine::Object::Destroy(b);
    EXPECT_EQ(pool.currentCount(), 1);
    EXPECT_EQ(pool.Allocate(), a);
}

TEST_F(GameObjectPoolTest, TheManagersDefaultGroupForwardsByName) {
    GameObjectPoolMgr* mgr = GameObjectPoolMgr::S();
    mgr->AddPool("Shared", prefab, 2, 1);
    EXPECT_TRUE(mgr->group()->HasPool("Shared"));
    GameObject* copy = mgr->Allocate("Shared");
    ASSERT_NE(copy, nullptr);
    mgr->Recycle(copy);
    // This overload is told the pool's name instead of reading it from the object. The same copy
    // comes out and goes back, so it is cached when the pool is removed.
    mgr->Recycle("Shared", mgr->Allocate("Shared"));
    mgr->RemovePool("Shared", false);
    EXPECT_FALSE(mgr->group()->HasPool("Shared"));
    EXPECT_TRUE(copy->IsDestroyed());
    auto group = mgr->CreatePoolGroup(nullptr);
    group->AddPool("Own", prefab, -1, 1, -1);
    EXPECT_FALSE(mgr->group()->HasPool("Own")) << "a made group is not the manager's";
    group->RemoveAllPool(false);
    EXPECT_FALSE(group->HasPool("Own"));
}
