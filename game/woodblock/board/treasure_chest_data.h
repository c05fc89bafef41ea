// The wooden-block chest's saved state, kept inside the player record under its field names.
#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/core/modules/data_dirty_handler.h"

namespace Halvane::Game {

class TreasureChestData : public Velorn::DataDirtyHandler {
  public:
    int m_lastTime = 0;
    // Seconds until the chest opens.
    int m_LeftCountDown = 0;
    bool isOver = false;
    int m_TreasureCount = 0;
    int m_ChestCount = 0;
    // The instant of the last countdown refresh, whole seconds since 1970 in universal time; 0 in a
    // record saved before it was kept. m_lastTime alone cannot tell a day from the next.
    int64_t m_lastUtcTime = 0;

    // Sets all five and marks the record changed.
    void SetData(int lastTime, int leftCountDown, bool over, int treasureCount, int chestCount) {
        m_lastTime = lastTime;
        m_LeftCountDown = leftCountDown;
        isOver = over;
        m_TreasureCount = treasureCount;
        m_ChestCount = chestCount;
        SetDataDirty();
    }
    void SaveTime() { SetDataDirty(); }
    int GetTreasureCount() const { return m_TreasureCount; }
};

void to_json(nlohmann::json& j, const TreasureChestData& chest);
void from_json(const nlohmann::json& j, TreasureChestData& chest);

}  // namespace Halvane::Game
