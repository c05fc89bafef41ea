// ABUnitHelper: which units of a new asset-bundle table an old one lacks or holds in an older form.
#pragma once
#include <vector>

#include "framework/resources/packages/ab_unit.h"

namespace Velorn {

class AssetDataTable;

class ABUnitHelper {
  public:
    // Walking newData's units from the last to the first: those oldData lacks (when addNew), and
    // those whose checksum differs and whose old build time is older. Empty when either is null.
    static std::vector<ABUnit*> CalculateLateList(const AssetDataTable* oldData,
                                                  const AssetDataTable* newData, bool addNew);
};

}  // namespace Velorn
