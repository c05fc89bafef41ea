// FSMStateFactory: makes the states of a machine over T from creators registered under integer
// keys (an enumeration member counts as its value), and keeps the states it made for re-use unless
// it was built to make a fresh state for every request. The creator map and the cache exist only
// from the first registration and the first stored state on.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/delegate.h"
#include "framework/core/dormant/fsm/fsm_state.h"
#include "framework/core/log/log.h"

namespace Velorn {

template <class T>
class FSMStateFactory {
  public:
    using StatePtr = std::shared_ptr<FSMState<T>>;
    using StateCreator = engine::Delegate<StatePtr()>;
    using StateMap = std::map<int, StatePtr>;

    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    template <class K>
    void RegisterCreator(K key, StateCreator creator) {
        if (!creator) {
            Log::e("Can not register null State Creator.");
            return;
        }
        if (!m_CreatorMap) m_CreatorMap.emplace();
        (*m_CreatorMap)[static_cast<int>(key)] = std::move(creator);
    }

    template <class K>
    void UnRegisterCreator(K key) {
        if (m_CreatorMap) m_CreatorMap->erase(static_cast<int>(key));
    }

    // Replaces what the cache held under the key; a null state is ignored.
    template <class K>
    void RegisterState(K key, StatePtr state) {
        if (!state) return;
        if (!m_StateCache) m_StateCache.emplace();
        (*m_StateCache)[static_cast<int>(key)] = std::move(state);
    }

    // Null before the first state is stored.
    const StateMap* GetStatesMap() const { return m_StateCache ? &*m_StateCache : nullptr; }

    StatePtr GetStateFromCache(int key) const {
        if (!m_StateCache) return nullptr;
        auto it = m_StateCache->find(key);
        return it != m_StateCache->end() ? it->second : nullptr;
    }

    // A fresh, uncached state when forced (or always creating); otherwise the cached one, made and
    // cached on the first request. Without any creator map the answer is null without a word.
    template <class K>
    StatePtr GetState(K key, bool forceCreate) {
        const int id = static_cast<int>(key);
        const bool fresh = forceCreate || m_AlwaysCreate;
        if (!fresh) {
            if (StatePtr cached = GetStateFromCache(id)) return cached;
        }
        if (!m_CreatorMap) return nullptr;
        auto it = m_CreatorMap->find(id);
        if (it == m_CreatorMap->end()) {
            Log::w("Not Find State Creator For: {0}", id);
            return nullptr;
        }
        StateCreator creator = it->second;  // a creator may change the map it was found in
        StatePtr state = creator();
        if (!fresh) RegisterState(id, state);
        return state;
    }

  private:
    bool m_AlwaysCreate;
    std::optional<std::map<int, StateCreator>> m_CreatorMap;
    std::optional<StateMap> m_StateCache;
};

}  // namespace Velorn
