/*
 * Finds a price by scanning the rows in order, so with duplicate kinds the first row decides;
 * letter case is folded by SameItemType.
 */
#include "game/tables/td_woodshop_table.h"

#include "game/tables/td_woodgame_table.h"

namespace Halvane::Game {

int TDWoodshopTable::GetPrice(const std::string& _type) {
    return FindPrice(_type).value_or(0);
}

std::optional<int> TDWoodshopTable::FindPrice(const std::string& _type) {
    for (const RowPtr& row : *dataList()) {
        if (SameItemType(row->itemType(), _type)) return row->price();
    }
    return std::nullopt;
}

}  // namespace Halvane::Game
