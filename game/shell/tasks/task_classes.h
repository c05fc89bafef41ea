// The classes a task table may name, made by name through the TypeRegistry: condition checkers
// under "Halvane.Game." + type text + "Checker", reward handlers under "Halvane.Game." + type text
// + "RewardHandler", task tables under "Halvane.Game." + table name. Only registered classes can
// be made. Main thread only.
#pragma once
#include <string>

#include "framework/core/modules/type_registry.h"
#include "game/shell/tasks/condition_checker.h"
#include "game/shell/tasks/reward_handler.h"
#include "game/shell/tasks/task_table.h"

namespace Halvane::Game {

struct TaskClassNames {
    static constexpr const char* Prefix = "Halvane.Game.";
    static constexpr const char* CheckerSuffix = "Checker";
    static constexpr const char* RewardSuffix = "RewardHandler";
};

template <class Checker>
void RegisterConditionChecker(const std::string& typeText) {
    Velorn::TypeRegistry::Register<Checker, IConditionChecker>(TaskClassNames::Prefix + typeText +
                                                               TaskClassNames::CheckerSuffix);
}

template <class Handler>
void RegisterRewardHandler(const std::string& typeText) {
    Velorn::TypeRegistry::Register<Handler, IRewardHandler>(TaskClassNames::Prefix + typeText +
                                                            TaskClassNames::RewardSuffix);
}

template <class Table>
void RegisterTaskTable(const std::string& tableName) {
    Velorn::TypeRegistry::Register<TaskTableOf<Table>, ITaskTable>(TaskClassNames::Prefix + tableName);
}

// The game's own condition and reward classes ("DefaultCondition", "Default"); the start-up calls
// it with the other registrations.
void RegisterTaskClasses();

}  // namespace Halvane::Game
