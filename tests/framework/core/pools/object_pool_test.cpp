/*
 * Checks the pool of plain shared records, the list pool, and the small reference count, dispose
 * and observer helpers beside them. Records are allocated through their own class but cached in
 * one ObjectPool<Record> singleton, so limits set in a test act on later allocations through
 * either. Give-backs are checked by return value, cache flag and reset count.
 */
#include "framework/core/pools/object_pool.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

using engine::LogType;
using Velorn::ListPool;
using Velorn::ObjectPool;

namespace {

// A pooled record that counts its resets.
class Record : public Velorn::PooledRecord<Record> {
  public:
    // Counts resets so that a test can tell a refused give-back, which leaves it unchanged, from
    // an accepted one.
    int resets = 0;
    std::string payload;
    void OnCacheReset() override {
        ++resets;
        payload.clear();
    }
    static std::shared_ptr<Record> Allocate() { return AllocateRecord(); }
};

class Counter : public Velorn::RefCounter {
  public:
    int zeroCalls = 0;

  protected:
    void OnZeroRef() override { ++zeroCalls; }
};

// Records which dispose hooks ran and in what order.
class Disposable : public Velorn::DisposableObject {
  public:
    std::vector<std::string> calls;

  protected:
    void DisposeGC() override { calls.push_back("GC"); }
    void DisposeNGC() override { calls.push_back("NGC"); }
};

class ObjectPoolTest : public testing_support::WorldTest {
  protected:
    // The same instance that Record::Allocate draws from. Its counts and limits are shared state,
    // and the tests expect to start with an empty cache.
    static ObjectPool<Record>& Pool() { return *ObjectPool<Record>::S(); }
};

}  // namespace

TEST_F(ObjectPoolTest, AGivenBackRecordIsResetAndHandedOutAgain) {
    std::shared_ptr<Record> r = Record::Allocate();
    ASSERT_TRUE(r);
    r->payload = "used";
    EXPECT_TRUE(Pool().Recycle(r));
    EXPECT_TRUE(r->cacheFlag());
    EXPECT_EQ(r->resets, 1);
    EXPECT_TRUE(r->payload.empty());
    EXPECT_EQ(Pool().currentCount(), 1);
    std::shared_ptr<Record> again = Record::Allocate();
    EXPECT_EQ(again, r);
    EXPECT_FALSE(again->cacheFlag());
    EXPECT_EQ(Pool().currentCount(), 0);
}

TEST_F(ObjectPoolTest, ARecordGivenBackTwiceIsRefusedAndNeverHandedToTwoUsers) {
    std::shared_ptr<Record> r = Record::Allocate();
    EXPECT_TRUE(Pool().Recycle(r));
    EXPECT_FALSE(Pool().Recycle(r));
    // A record can also give itself back; the cache flag set by the first return makes this
    // attempt fail too.
    r->Recycle2Cache();
    EXPECT_TRUE(log().Contains(LogType::Warning, "given back twice"));
    EXPECT_EQ(r->resets, 1) << "the refused give-back changes nothing";
    EXPECT_EQ(Pool().currentCount(), 1);
    std::shared_ptr<Record> first = Record::Allocate();
    std::shared_ptr<Record> second = Record::Allocate();
    EXPECT_NE(first, second);
    EXPECT_FALSE(Pool().Recycle(nullptr));
}

TEST_F(ObjectPoolTest, ACreationLimitBoundsWhatAllocateMakes) {
    Pool().maxCreateCount(2);
    Pool().Init(0, 1);  // made by Init: not counted
    // One record comes from the cache filled by Init and two are made by Allocate, which reaches
    // the limit of 2.
    std::shared_ptr<Record> a = Record::Allocate(), b = Record::Allocate(), c = Record::Allocate();
    EXPECT_TRUE(a && b && c);
    EXPECT_EQ(Record::Allocate(), nullptr) << "two made by Allocate, none cached";
    Pool().Recycle(a);
    // A cached record is handed out even when the creation limit is used up.
    EXPECT_EQ(Record::Allocate(), a);
}

TEST_F(ObjectPoolTest, ANegativeCreationLimitOnlyHandsOutCachedRecords) {
    Pool().maxCreateCount(-1);
    EXPECT_EQ(Record::Allocate(), nullptr);
    // Init still makes records under a negative limit, so filling the cache beforehand is the way
    // to supply such a pool.
    Pool().Init(0, 1);
    EXPECT_NE(Record::Allocate(), nullptr);
    EXPECT_EQ(Record::Allocate(), nullptr);
}

TEST_F(ObjectPoolTest, AFullCacheResetsTheRecordButLeavesItToItsHolder) {
    Pool().maxCacheCount(3);
    std::vector<std::shared_ptr<Record>> held;
    for (int i = 0; i < 4; ++i)
        held.push_back(Record::Allocate());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Pool().Recycle(held[static_cast<size_t>(i)]));
    held[3]->payload = "x";
    // False here does not mean that nothing happened: the record is reset, but not cached or
    // flagged, so the caller still holds it.
    EXPECT_FALSE(Pool().Recycle(held[3]));
    EXPECT_EQ(held[3]->resets, 1);
    EXPECT_FALSE(held[3]->cacheFlag());
    EXPECT_EQ(Pool().currentCount(), 3);
}

TEST_F(ObjectPoolTest, LoweringTheCacheLimitKeepsTheRecordsGivenBackFirst) {
    struct Case {
        int limit;
        int left;
    };
    // A limit of 0 means no limit, so all five stay. A limit of 2 keeps the first two given back,
    // and the next Allocate returns made[1], the later of them.
    for (Case c : {Case{2, 2}, Case{0, 5}, Case{5, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.limit);
        // The pool is shared between the rounds, so records and limits from the previous case must
        // go first.
        testing_support::ResetEverything();
        std::vector<std::shared_ptr<Record>> made;
        // All five are taken before any is returned; returning them one by one would hand out the
        // same record again.
        for (int i = 0; i < 5; ++i)
            made.push_back(Record::Allocate());
        for (auto& r : made)
            Pool().Recycle(r);
        Pool().maxCacheCount(c.limit);
        EXPECT_EQ(Pool().currentCount(), c.left);
        EXPECT_EQ(Record::Allocate(), made[static_cast<size_t>(c.left - 1)]);
    }
}

TEST_F(ObjectPoolTest, InitFillsTheCacheUpToTheLimit) {
    Pool().Init(3, 10);
    EXPECT_EQ(Pool().currentCount(), 3);
    EXPECT_EQ(Pool().maxCacheCount(), 3);
    // Removes the limit of 3 and the cached records before the second half, where one record is
    // already cached when Init asks for four.
    testing_support::ResetEverything();
    Pool().Recycle(Record::Allocate());
    Pool().Init(0, 4);
    EXPECT_EQ(Pool().currentCount(), 4) << "three more made to reach four";
}

TEST_F(ObjectPoolTest, AListGivenBackTwiceIsRefused) {
    auto list = ListPool<int>::Allocate();
    list->push_back(1);
    // Recycling empties the list itself, so a holder that keeps the pointer loses its contents.
    ListPool<int>::Recycle(list);
    EXPECT_TRUE(list->empty());
    ListPool<int>::Recycle(list);
    EXPECT_TRUE(log().Contains(LogType::Warning, "given back twice"));
    EXPECT_EQ(ListPool<int>::cachedCount(), 1u);
    auto first = ListPool<int>::Allocate();
    auto second = ListPool<int>::Allocate();
    EXPECT_EQ(first, list);
    EXPECT_NE(second, list);
    ListPool<int>::Recycle(nullptr);
    EXPECT_EQ(ListPool<int>::cachedCount(), 0u);
}

TEST_F(ObjectPoolTest, ARefCountCallsItsHookOnlyOnTheWayFromOneToZeroAndNeverGoesNegative) {
    Counter c;
    c.AddRef();
    c.AddRef();
    c.SubRef();
    EXPECT_EQ(c.zeroCalls, 0);
    // The count goes 1, 2, 1, 0, and the hook runs on this last step. A further SubRef at 0 warns
    // and changes nothing.
    c.SubRef();
    EXPECT_EQ(c.zeroCalls, 1);
    EXPECT_EQ(c.refCount(), 0);
    c.SubRef();
    EXPECT_EQ(c.refCount(), 0);
    EXPECT_EQ(c.zeroCalls, 1);
    EXPECT_TRUE(log().Contains(LogType::Warning, "RefCounter"));
}

TEST_F(ObjectPoolTest, DisposingRunsTheHooksOnce) {
    Disposable all;
    all.Dispose();
    all.Dispose();
    EXPECT_EQ(all.calls, (std::vector<std::string>{"GC", "NGC"}));
    EXPECT_TRUE(all.disposed());
    Disposable native;
    // Passing false skips the GC hook but still marks the object disposed, so the later
    // Dispose(true) cannot make up for it.
    native.Dispose(false);
    native.Dispose(true);
    EXPECT_EQ(native.calls, (std::vector<std::string>{"NGC"}));
}

TEST_F(ObjectPoolTest, TheObserverShowsPoolSizes) {
    auto* go = engine::GameObject::Create("observer");
    auto* observer = go->AddComponent<Velorn::ObjectPoolObserver>();
    observer->AddObserverObject("Record", &Pool());
    EXPECT_EQ(observer->poolCount(), (std::vector<int>{0}));
    Pool().Recycle(Record::Allocate());
    // The observer shows the sizes it last read, so it must be updated before the recycled record
    // appears.
    observer->UpdateState();
    EXPECT_EQ(observer->poolTypeArray(), (std::vector<std::string>{"Record"}));
    EXPECT_EQ(observer->poolCount(), (std::vector<int>{1}));
}
