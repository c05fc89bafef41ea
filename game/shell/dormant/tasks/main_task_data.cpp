/*
 * Keeps finished tasks in a plain list searched by id, and marks the data dirty on every finish or
 * claim, even one that changes nothing.
 */
#include "game/shell/dormant/tasks/main_task_data.h"

#include "framework/core/log/log.h"

namespace Halvane::Game {

void MainTaskData::OnTaskFinished(int taskId) {
    if (!GetMainTaskItemData(taskId)) finishedTaskList.push_back({taskId, false});
    SetDataDirty();
}

// The pointer leads into the vector, so a later push_back in OnTaskFinished can invalidate it.
MainTaskItemData* MainTaskData::GetMainTaskItemData(int taskId) {
    for (MainTaskItemData& item : finishedTaskList) {
        if (item.taskId == taskId) return &item;
    }
    return nullptr;
}

void MainTaskData::OnTaskRewardClaimed(int taskId) {
    if (MainTaskItemData* item = GetMainTaskItemData(taskId))
        item->isRewardClaimed = true;
    else
        Velorn::Log::e("OnTaskRewardClaimed, task not found in list : {0}", taskId);
    SetDataDirty();
}

}  // namespace Halvane::Game
