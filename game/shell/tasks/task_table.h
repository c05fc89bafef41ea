// The task table contract: a class with public static accessors named like the TaskDefine columns,
// each taking the task id and giving that row's text. ITaskTable finds a registered table class's
// accessors by name; TaskTableOf<T> answers them for a class T (an accessor T lacks is missing).
#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "game/shell/tasks/task_define.h"

namespace Halvane::Game {

class ITaskTable {
  public:
    using Accessor = std::function<std::string(int jobId)>;
    virtual ~ITaskTable() = default;
    // Empty when the class has no accessor of that name.
    virtual Accessor GetStaticMethod(std::string_view methodName) const = 0;
};

template <class T>
class TaskTableOf : public ITaskTable {
  public:
    Accessor GetStaticMethod(std::string_view methodName) const override {
#define WENDRIX_TASK_COLUMN(Column, Method)                                      \
    if (methodName == TaskDefine::Column) {                                      \
        if constexpr (requires(int id) {                                         \
                          { T::Method(id) } -> std::convertible_to<std::string>; \
                      })                                                         \
            return [](int id) { return std::string(T::Method(id)); };            \
        else                                                                     \
            return {};                                                           \
    }
        WENDRIX_TASK_COLUMN(GET_CONDITION_TYPE, GetConditionType)
        WENDRIX_TASK_COLUMN(GET_CONDITION_VALUE, GetConditionValue)
        WENDRIX_TASK_COLUMN(GET_EVENT, GetEvent)
        WENDRIX_TASK_COLUMN(GET_REWARD_TYPE, GetRewardType)
        WENDRIX_TASK_COLUMN(GET_REWARD_VALUE, GetRewardValue)
#undef WENDRIX_TASK_COLUMN
        return {};
    }
};

}  // namespace Halvane::Game
