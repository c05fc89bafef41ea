/*
 * Draws a reward value by scanning the rows in order for the first matching kind, using an
 * ASCII-only case fold that the woodshop lookup shares.
 */
#include "game/tables/td_woodgame_table.h"

#include "engine/core/random.h"

namespace Halvane::Game {

bool SameItemType(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

int TDWoodgameTable::GetInnerRandomValue(const std::string& _type) {
    return FindInnerRandomValue(_type).value_or(0);
}

std::optional<int> TDWoodgameTable::FindInnerRandomValue(const std::string& _type) {
    for (const RowPtr& row : *dataList()) {
        // The + 1 makes Max reachable: Min 2 and Max 5 call Range(2, 6), which draws 2 to 5.
        if (SameItemType(row->itemType(), _type)) return engine::Random::Range(row->min(), row->max() + 1);
    }
    return std::nullopt;
}

}  // namespace Halvane::Game
