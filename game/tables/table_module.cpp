/*
 * Supplies the two game-specific steps of table loading: the list of tables to read beforehand,
 * and the work to do once they are in memory. The first step only gathers metadata. The second
 * needs the const table's rows, so it depends on the load having ended.
 */
#include "game/tables/table_module.h"

#include "framework/core/log/log.h"
#include "framework/tables/table_config.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/tables/td_app_config_table.h"
#include "framework/tables/td_const_table.h"
#include "framework/tables/td_guide_step_table.h"
#include "framework/tables/td_guide_table.h"
#include "framework/tables/td_language_table.h"
#include "framework/tables/td_purchase_table.h"
#include "framework/tables/td_remote_config_table.h"
#include "framework/tables/td_social_adapter_table.h"
#include "game/tables/const_type.h"
#include "game/tables/td_ad_view_tables.h"
#include "game/tables/td_guessname_table.h"
#include "game/tables/td_levels_table.h"
#include "game/tables/td_woodgame_table.h"
#include "game/tables/td_woodshop_table.h"

namespace Halvane::Game {

// The assignment replaces the whole array, so entries put there earlier are lost and a repeated
// call does not duplicate any. A table left out here is not read by this preload, even if its
// class is registered by name.
void TableModule::InitPreLoadTableMetaData() {
    // Each table class is asked now: the language, level and guess-name tables choose their file
    // by the current language at this moment.
    Velorn::TableConfig::preLoadTableArray() = {
        Velorn::TDConstTable::metaData(),
        Velorn::TDLanguageTable::GetLanguageMetaData(),
        Velorn::TDGuideTable::metaData(),
        Velorn::TDGuideStepTable::metaData(),
        Velorn::TDSocialAdapterTable::metaData(),
        Velorn::TDAdConfigTable::GetAdMetaData(),
        Velorn::TDAppConfigTable::metaData(),
        Velorn::TDRemoteConfigTable::metaData(),
        Velorn::TDPurchaseTable::metaData(),
        TDLevelsTable::GetLevelMetaData(),
        TDGuessnameTable::GetGuessNameMetaData(),
        TDAdNativeViewTable::metaData(),
        TDAdSceneConfigTable::metaData(),
        TDWoodgameTable::metaData(),
        TDWoodshopTable::metaData(),
    };
}

void TableModule::OnTableLoadFinish() {
    // ConstType supplies the keys, so the framework's const table needs no knowledge of the game's
    // own enum.
    Velorn::TDConstTable::InitArrays<ConstType>();
    Velorn::Log::i("Load table finished");
}

}  // namespace Halvane::Game
