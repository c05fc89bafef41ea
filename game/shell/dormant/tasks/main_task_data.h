// Small data classes of a shop, main tasks and interstitial pacing; none is part of the saved game
// data.
#pragma once
#include <optional>
#include <vector>

#include "framework/core/modules/data_dirty_handler.h"

namespace Halvane::Game {

class ShopData : public Velorn::DataDirtyHandler {
  public:
    void SetDefaultValue() { SetDataDirty(); }
    void Init() {}
};

struct MainTaskItemData {
    int taskId = 1;
    bool isRewardClaimed = false;
};

class MainTaskData : public Velorn::DataDirtyHandler {
  public:
    void SetDefaultValue() {}
    void Init() {}
    // Adds an item for the id unless one exists.
    void OnTaskFinished(int taskId);
    MainTaskItemData* GetMainTaskItemData(int taskId);
    // Without an item: the error "OnTaskRewardClaimed, task not found in list : " and the id.
    void OnTaskRewardClaimed(int taskId);

    std::vector<MainTaskItemData> finishedTaskList;
};

struct IntervideoConfig {
    IntervideoConfig(int level, int cd) : level(level), cd(cd) {}
    int level;
    int cd;
};

}  // namespace Halvane::Game
