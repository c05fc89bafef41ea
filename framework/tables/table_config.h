// The lists of tables read at start: preLoadTableArray is filled by the game's table module;
// delayLoadTableArray is a second list that nothing fills. Main thread only.
#pragma once
#include <vector>

#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

class TableConfig {
  public:
    static std::vector<TDTableMetaData>& preLoadTableArray();
    static std::vector<TDTableMetaData>& delayLoadTableArray();
};

}  // namespace Velorn
