// TaskDefine: the columns of a task table, each read through the table class's static accessor of
// that name.
#pragma once

namespace Halvane::Game {

struct TaskDefine {
    static constexpr const char* GET_CONDITION_TYPE = "GetConditionType";
    static constexpr const char* GET_CONDITION_VALUE = "GetConditionValue";
    static constexpr const char* GET_EVENT = "GetEvent";
    static constexpr const char* GET_REWARD_TYPE = "GetRewardType";
    static constexpr const char* GET_REWARD_VALUE = "GetRewardValue";
};

}  // namespace Halvane::Game
