// TaskItem: one task built from one row of a task table: its conditions, the game events on which
// it checks them again, and its rewards, all named by the row's texts. It listens on the global
// event system from its construction until it is finished or released, and reports every check
// to its owner. The owner owns the task; the task owns its checkers and handlers and leaves the
// event system at the latest when it is destroyed. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/events/run.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/tasks/condition_checker.h"
#include "game/shell/tasks/reward_handler.h"
#include "game/shell/tasks/task_table.h"

namespace Halvane::Game {

class TaskItem {
  public:
    // Called after every check with the task; may be empty.
    using StateChanged = Velorn::Run<TaskItem*>;

    TaskItem(int id, const std::string& tableName, const StateChanged& stateChangedCallback);
    TaskItem(const TaskItem&) = delete;
    TaskItem& operator=(const TaskItem&) = delete;

    int JobId() const { return m_JobId; }
    int GetId() const { return m_JobId; }
    bool IsFinished() const { return m_IsFinished; }
    // Those of the first condition; "", "" and 0 for a task without conditions.
    std::string GetCurValue();
    std::string GetTargetValue();
    float GetProgressPercent();
    // Pays every reward in order; the owner decides when (the task does not check it is finished).
    void ClaimReward();
    // Leaves the event system.
    void Release() { UnregisterEvent(); }
    // The listener of every event of the task.
    void HandleEvent(int key, const engine::ObjectArray& param);

    const std::vector<std::shared_ptr<IConditionChecker>>& conditionCheckers() const {
        return m_ConditionCheckerList;
    }
    const std::vector<std::shared_ptr<IRewardHandler>>& rewardHandlers() const { return m_RewardHandlerList; }
    const std::vector<EventID>& events() const { return m_EventList; }
    bool isEventUnregistered() const { return m_IsEventUnregistered; }

  private:
    std::string GetTableValue(const char* columnName) const;
    void ParseTaskConditions();
    void ParseEvents();
    void ParseRewards();
    void RegisterEvent();
    void UnregisterEvent();
    bool CheckConditions();

    int m_JobId;
    std::shared_ptr<ITaskTable> m_ClassType;
    StateChanged m_StateChangedCallback;
    bool m_IsFinished = false;
    bool m_IsEventUnregistered = false;
    std::vector<std::shared_ptr<IConditionChecker>> m_ConditionCheckerList;
    std::vector<std::shared_ptr<IRewardHandler>> m_RewardHandlerList;
    std::vector<EventID> m_EventList;
    // Let go, at the latest, with the task.
    engine::ConnectionList m_EventConnections;
};

}  // namespace Halvane::Game
