// FSMStateMachine: a finite state machine over an owner ("entity") of type T. It holds the current
// state, the one it left last and a global state that runs beside the current one; it changes
// state only when told to. States are shared with the factory that made them.
#pragma once
#include <memory>
#include <utility>

#include "engine/core/object_array.h"
#include "framework/core/dormant/fsm/fsm_state.h"
#include "framework/core/dormant/fsm/fsm_state_factory.h"
#include "framework/core/log/log.h"

namespace Velorn {

template <class T>
class FSMStateMachine {
  public:
    using StatePtr = std::shared_ptr<FSMState<T>>;
    using FactoryPtr = std::shared_ptr<FSMStateFactory<T>>;

    explicit FSMStateMachine(T entity) : m_Entity(std::move(entity)) {}
    virtual ~FSMStateMachine() = default;

    const StatePtr& currentState() const { return m_CurrentState; }
    const StatePtr& previousState() const { return m_PreviousState; }
    const StatePtr& globalState() const { return m_GlobalState; }
    const FactoryPtr& stateFactory() const { return m_StateFactory; }
    void stateFactory(FactoryPtr factory) { m_StateFactory = std::move(factory); }
    bool isRunning() const { return m_IsRunning; }
    void isRunning(bool value) { m_IsRunning = value; }

    // Forgets the three states without calling any of their hooks.
    void ResetStateMachine(T entity, FactoryPtr factory) {
        m_Entity = std::move(entity);
        m_StateFactory = std::move(factory);
        m_CurrentState.reset();
        m_PreviousState.reset();
        m_GlobalState.reset();
    }

    void SetCurrentState(StatePtr state) {
        if (state == m_CurrentState) {
            Log::i("Change To SameState!");
            return;
        }
        if (StatePtr old = m_CurrentState) {
            old->Exit(m_Entity);
            m_PreviousState = std::move(old);
        }
        m_CurrentState = state;
        if (state) state->Enter(m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }

    template <class K>
    void SetCurrentStateByID(K key, bool forceCreate) {
        StatePtr state = GetStateFromFactory(key, forceCreate);
        if (!state) {
            Log::w("Not Find State By ID:{0}", static_cast<int>(key));
            return;
        }
        SetCurrentState(std::move(state));
    }

    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    // Setting the same global state again exits and enters it again.
    void SetGlobalState(StatePtr state) {
        if (StatePtr old = m_GlobalState) old->Exit(m_Entity);
        m_GlobalState = state;
        if (state) state->Enter(m_Entity);
        OnGlobalStateChange();
    }

    template <class K>
    void SetGlobalStateByID(K key, bool forceCreate) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
    }

    template <class K>
    StatePtr GetStateFromFactory(K key, bool forceCreate) {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    // The global state first, then the current one (read after the global state has run).
    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        if (StatePtr global = m_GlobalState) global->Execute(m_Entity, dt);
        if (StatePtr current = m_CurrentState) current->Execute(m_Entity, dt);
    }

    virtual void SendMsg(int key, const engine::ObjectArray& args) {}

  protected:
    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

    T m_Entity;

  private:
    StatePtr m_CurrentState;
    StatePtr m_PreviousState;
    StatePtr m_GlobalState;
    FactoryPtr m_StateFactory;
    bool m_IsRunning = true;
};

}  // namespace Velorn
