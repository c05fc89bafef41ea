// The game's table module: names the fifteen tables read at start and, once they are read, lays the
// const table out by the game's constant keys.
#pragma once
#include "framework/tables/abstract_table_module.h"

namespace Halvane::Game {

class TableModule : public Velorn::AbstractTableModule {
  protected:
    void InitPreLoadTableMetaData() override;
    void OnTableLoadFinish() override;
};

}  // namespace Halvane::Game
