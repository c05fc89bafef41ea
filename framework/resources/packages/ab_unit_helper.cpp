/*
 * Compares two asset tables by unit name and hands back pointers to units of the new one, so that
 * table must outlive the result.
 */
#include "framework/resources/packages/ab_unit_helper.h"

#include "framework/resources/packages/asset_data_table.h"

namespace Velorn {

std::vector<ABUnit*> ABUnitHelper::CalculateLateList(const AssetDataTable* oldData,
                                                     const AssetDataTable* newData, bool addNew) {
    std::vector<ABUnit*> result;
    if (!oldData || !newData) return result;
    std::vector<ABUnit*> units = newData->GetAllABUnit();
    for (size_t i = units.size(); i-- > 0;) {
        ABUnit* unit = units[i];
        const ABUnit* old = oldData->GetABUnit(unit->abName);
        if (!old) {
            if (addNew) result.push_back(unit);
        } else if (old->md5 != unit->md5 && old->buildTime < unit->buildTime) {
            // A changed checksum alone is not enough: with equal build times, say 5 and 5, the
            // unit is left out.
            result.push_back(unit);
        }
    }
    return result;
}

}  // namespace Velorn
