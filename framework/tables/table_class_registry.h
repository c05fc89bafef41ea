// The table classes that can be found by their full name ("Halvane.Game.TDLevelsTable"): an explicit
// registry that the start-up fills. Main thread only.
#pragma once
#include <string>

#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

class TableClassRegistry {
  public:
    static void Register(const std::string& fullName, DTableOnParse onParse);
    // nullptr when no class of that name was registered.
    static DTableOnParse Find(const std::string& fullName);
};

}  // namespace Velorn
