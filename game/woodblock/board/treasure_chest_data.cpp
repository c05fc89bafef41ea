/*
 * Turns the chest state into JSON and back, one key per field, spelled like the member. The keys
 * are the saved format, so both functions must use the same spelling, and a renamed key no longer
 * finds the value in older records.
 */
#include "game/woodblock/board/treasure_chest_data.h"

#include "framework/core/format/json_fields.h"

namespace Halvane::Game {

void to_json(nlohmann::json& j, const TreasureChestData& chest) {
    j = {{"m_lastTime", chest.m_lastTime},
         {"m_LeftCountDown", chest.m_LeftCountDown},
         {"isOver", chest.isOver},
         {"m_TreasureCount", chest.m_TreasureCount},
         {"m_ChestCount", chest.m_ChestCount},
         {"m_lastUtcTime", chest.m_lastUtcTime}};
}

void from_json(const nlohmann::json& j, TreasureChestData& chest) {
    Velorn::ReadField(j, "m_lastTime", chest.m_lastTime);
    Velorn::ReadField(j, "m_LeftCountDown", chest.m_LeftCountDown);
    Velorn::ReadField(j, "isOver", chest.isOver);
    Velorn::ReadField(j, "m_TreasureCount", chest.m_TreasureCount);
    Velorn::ReadField(j, "m_ChestCount", chest.m_ChestCount);
    Velorn::ReadField(j, "m_lastUtcTime", chest.m_lastUtcTime);
}

}  // namespace Halvane::Game
