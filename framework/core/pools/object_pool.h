// Pools of reusable records. ObjectPool<T>: one pool per record type (a singleton), handing out
// records as shared pointers so that a record the pool does not keep is freed by its last holder;
// given back, a record is reset (OnCacheReset) and cached for the next Allocate. A record given
// back twice is refused with a warning, so it is never handed to two users.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/reset_hooks.h"
#include "engine/core/type_name.h"
#include "framework/core/log/log.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class ICacheAble {
  public:
    virtual ~ICacheAble() = default;
    virtual void OnCacheReset() = 0;
    virtual bool cacheFlag() const = 0;
    virtual void cacheFlag(bool value) = 0;
};

class ICacheType {
  public:
    virtual ~ICacheType() = default;
    virtual void Recycle2Cache() = 0;
};

template <class T>
class PooledRecord;

class CountObserverAble {
  public:
    virtual ~CountObserverAble() = default;
    virtual int currentCount() const = 0;
};

template <class T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CountObserverAble {
  public:
    // Sets the cache limit (0 or less: unlimited) and fills the cache up to `initCount` records
    // (never beyond a positive limit); these records do not count as created by Allocate.
    void Init(int maxCount, int initCount) {
        if (maxCount > 0) initCount = std::min(maxCount, initCount);
        m_MaxCount = maxCount;
        while (currentCount() < initCount)
            Recycle(std::make_shared<T>());
    }

    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }
    int maxCacheCount() const { return m_MaxCount; }
    void maxCacheCount(int value) {
        m_MaxCount = value;
        if (value > 0) {
            while (static_cast<int>(m_CacheStack.size()) > value)
                m_CacheStack.pop_back();
        }
    }
    int maxCreateCount() const { return m_MaxCreateCount; }
    // 0: unlimited; positive: the most records Allocate may ever make; negative: make none.
    void maxCreateCount(int value) { m_MaxCreateCount = value; }

    std::shared_ptr<T> Allocate() {
        std::shared_ptr<T> record;
        if (!m_CacheStack.empty()) {
            record = std::move(m_CacheStack.back());
            m_CacheStack.pop_back();
        } else {
            if (m_MaxCreateCount < 0) return nullptr;
            if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
            ++m_CreateCount;
            record = std::make_shared<T>();
        }
        record->cacheFlag(false);
        return record;
    }

    // True when the record was cached; false when it was none, is already in the pool (refused
    // with a warning), or the cache is full (the record is reset and left to its holders).
    bool Recycle(const std::shared_ptr<T>& t) {
        if (!t) return false;
        if (t->cacheFlag()) {
            Log::w("ObjectPool<{0}>: a record was given back twice; refused", engine::ShortTypeName<T>());
            return false;
        }
        // Whatever was connected to the record's last user must not reach its next one.
        if constexpr (std::is_base_of_v<PooledRecord<T>, T>)
            static_cast<PooledRecord<T>&>(*t).m_Lifetime.Renew();
        if (m_MaxCount > 0 && static_cast<int>(m_CacheStack.size()) >= m_MaxCount) {
            t->OnCacheReset();
            return false;
        }
        t->cacheFlag(true);
        t->OnCacheReset();
        m_CacheStack.push_back(t);
        return true;
    }

  private:
    int m_MaxCount = 0;
    std::vector<std::shared_ptr<T>> m_CacheStack;
    int m_CreateCount = 0;
    int m_MaxCreateCount = 0;
};

// A pooled record type: Allocate() takes one from the type's pool, Recycle2Cache() gives it back.
template <class T>
class PooledRecord : public ICacheAble, public ICacheType, public std::enable_shared_from_this<T> {
  public:
    bool cacheFlag() const override { return m_CacheFlag; }
    void cacheFlag(bool value) override { m_CacheFlag = value; }
    void Recycle2Cache() override { ObjectPool<T>::S()->Recycle(this->shared_from_this()); }
    // Ends when the record is freed or given back to its pool (connections made on it watch this).
    std::weak_ptr<const void> lifetime() const { return m_Lifetime.Watch(); }

  protected:
    static std::shared_ptr<T> AllocateRecord() { return ObjectPool<T>::S()->Allocate(); }

  private:
    friend class ObjectPool<T>;
    bool m_CacheFlag = false;
    engine::LifetimeToken m_Lifetime;
};

// Empty lists for re-use; a list given back while it lies in the pool is refused with a warning.
template <class T>
class ListPool {
  public:
    using List = std::vector<T>;
    static std::shared_ptr<List> Allocate() {
        State& s = TheState();
        if (s.stack.empty()) return std::make_shared<List>();
        std::shared_ptr<List> list = std::move(s.stack.back());
        s.stack.pop_back();
        s.cached.erase(list.get());
        return list;
    }
    static void Recycle(const std::shared_ptr<List>& list) {
        if (!list) return;
        State& s = TheState();
        if (!s.cached.insert(list.get()).second) {
            Log::w("ListPool<{0}>: a list was given back twice; refused", engine::ShortTypeName<T>());
            return;
        }
        list->clear();
        s.stack.push_back(list);
    }
    static size_t cachedCount() { return TheState().stack.size(); }

  private:
    struct State {
        std::vector<std::shared_ptr<List>> stack;
        std::unordered_set<const List*> cached;
    };
    static State& TheState() {
        static State* state = [] {
            auto* s = new State();
            engine::ResetHooks::AddPersistent([s] {
                s->stack.clear();
                s->cached.clear();
            });
            return s;
        }();
        return *state;
    }
};

class IRefCounter {
  public:
    virtual ~IRefCounter() = default;
    virtual int refCount() const = 0;
    virtual void AddRef() = 0;
    virtual void SubRef() = 0;
};

// A reference count whose fall from 1 to 0 calls OnZeroRef. Releasing more than was held is
// refused with a warning: the count never goes below zero.
class RefCounter : public IRefCounter {
  public:
    int refCount() const override { return m_RefCount; }
    void AddRef() override { ++m_RefCount; }
    void SubRef() override;

  protected:
    virtual void OnZeroRef() {}
    int m_RefCount = 0;
};

// Once-only disposal: DisposeGC (managed clean-up) and DisposeNGC (native clean-up) run at most once.
class DisposableObject {
  public:
    virtual ~DisposableObject();
    virtual void Dispose();
    virtual void Dispose(bool disposing);
    bool disposed() const { return m_Disposed; }

  protected:
    virtual void DisposeGC() {}
    virtual void DisposeNGC() {}
    bool m_Disposed = false;
};

// Shows pool sizes to a developer; nothing in the program calls it.
class ObjectPoolObserver : public engine::Component {
  public:
    void AddObserverObject(const std::string& name, const CountObserverAble* pool);
    void UpdateState();
    const std::vector<std::string>& poolTypeArray() const { return m_PoolTypeArray; }
    const std::vector<int>& poolCount() const { return m_PoolCount; }

  private:
    std::vector<std::string> m_PoolTypeArray;
    std::vector<int> m_PoolCount;
    std::vector<const CountObserverAble*> m_ObserverObjectList;
};

}  // namespace Velorn
