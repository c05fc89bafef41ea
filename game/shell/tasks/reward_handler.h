// The rewards of a task: IRewardHandler, RewardHandlerBase (a reward with a value of type T, made
// by name and given its value through Init) and DefaultRewardHandler (the table's "Default": pays
// nothing). A task owns its handlers.
#pragma once
#include <string>

#include "game/shell/tasks/task_value.h"

namespace Halvane::Game {

class IRewardHandler {
  public:
    virtual ~IRewardHandler() = default;
    virtual void OnRewardClaimed() = 0;
};

template <class T>
class RewardHandlerBase : public IRewardHandler, public ITaskValueInit {
  public:
    T m_Value{};

    void Init(T value) { m_Value = std::move(value); }
    void Init(const TaskValue& value) override { Init(TaskValueAs<T>(value)); }
    void OnRewardClaimed() override {}
};

class DefaultRewardHandler : public RewardHandlerBase<int> {};

}  // namespace Halvane::Game
