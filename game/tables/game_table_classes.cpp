/*
 * Fills the table class registry with pairs of a full class name and the parse entry taken from
 * that class's metadata. A table must be listed here before its name can be found in the registry.
 */
#include "game/tables/game_table_classes.h"

#include "framework/tables/table_class_registry.h"
#include "game/tables/td_ad_view_tables.h"
#include "game/tables/td_guessname_table.h"
#include "game/tables/td_levels_table.h"
#include "game/tables/td_unloaded_tables.h"
#include "game/tables/td_woodgame_table.h"
#include "game/tables/td_woodshop_table.h"

namespace Halvane::Game {
namespace {

template <class Table>
void Add(const char* className) {
    // Only the parse entry of the metadata is registered, not the file name or the rest.
    // "TDLevelsTable" becomes "Halvane.Game.TDLevelsTable".
    Velorn::TableClassRegistry::Register(std::string("Halvane.Game.") + className,
                                         Table::metaData().onParse());
}

}  // namespace

// The names are written out by hand, so renaming a class in code leaves its registered name
// unchanged. The list also holds tables that TableModule does not preload, such as
// TDLevelsEnTable.
void RegisterGameTableClasses() {
    Add<TDLevelsTable>("TDLevelsTable");
    Add<TDGuessnameTable>("TDGuessnameTable");
    Add<TDWoodgameTable>("TDWoodgameTable");
    Add<TDWoodshopTable>("TDWoodshopTable");
    Add<TDAdNativeViewTable>("TDAdNativeViewTable");
    Add<TDAdSceneConfigTable>("TDAdSceneConfigTable");
    Add<TDLevelsEnTable>("TDLevelsEnTable");
    Add<TDLevelsIdTable>("TDLevelsIdTable");
    Add<TDAchievementTable>("TDAchievementTable");
    Add<TDAchievementTypeTable>("TDAchievementTypeTable");
    Add<TDPurchaseContentTable>("TDPurchaseContentTable");
    Add<TDGuideATable>("TDGuideATable");
    Add<TDGuideBTable>("TDGuideBTable");
    Add<TDGuideCTable>("TDGuideCTable");
    Add<TDGuideSpeedTable>("TDGuideSpeedTable");
    Add<TDGuideStepATable>("TDGuideStepATable");
    Add<TDGuideStepBTable>("TDGuideStepBTable");
    Add<TDGuideStepCTable>("TDGuideStepCTable");
    Add<TDGuideStepSpeedTable>("TDGuideStepSpeedTable");
}

}  // namespace Halvane::Game
