#include "game/tables/td_woodshop_table.h"

#include "game/tables/td_woodgame_table.h"

namespace Halvane::Game {

int TDWoodshopTable::GetPrice(const std::string& _type) {
    for (const RowPtr& row : *dataList()) {
        if (SameItemType(row->itemType(), _type)) return row->price();
    }
    return 0;
}

}  // namespace Halvane::Game
