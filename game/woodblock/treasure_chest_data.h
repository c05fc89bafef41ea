// The wooden-block chest's saved state, kept inside the player record under its field names.
#pragma once
#include <nlohmann/json.hpp>

#include "framework/core/data_dirty_handler.h"

namespace Halvane::Game {

class TreasureChestData : public Velorn::DataDirtyHandler {
  public:
    int m_lastTime = 0;
    // Seconds until the chest opens.
    int m_LeftCountDown = 0;
    bool isOver = false;
    int m_TreasureCount = 0;
    int m_ChestCount = 0;

    // Sets all five and marks the record changed.
    void SetData(int lastTime, int leftCountDown, bool over, int treasureCount, int chestCount) {
        m_lastTime = lastTime;
        m_LeftCountDown = leftCountDown;
        isOver = over;
        m_TreasureCount = treasureCount;
        m_ChestCount = chestCount;
        SetDataDirty();
    }
};

void to_json(nlohmann::json& j, const TreasureChestData& chest);
void from_json(const nlohmann::json& j, TreasureChestData& chest);

}  // namespace Halvane::Game
