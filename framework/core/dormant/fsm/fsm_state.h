// FSMState: base of the states of an FSMStateMachine over an owner ("entity") of type T; every
// hook is empty here. A state made by a caching factory is shared by the machines that use it.
#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/object_array.h"
#include "engine/core/type_name.h"

namespace Velorn {

template <class T>
class FSMState {
  public:
    virtual ~FSMState() = default;
    // The short name of the state's class.
    virtual std::string stateName() const { return engine::ShortTypeName(typeid(*this)); }
    virtual void Enter(T entity) {}
    virtual void Execute(T entity, float dt) {}
    virtual void Exit(T entity) {}
    virtual void OnMsg(T entity, int key, const engine::ObjectArray& args) {}
};

}  // namespace Velorn
