#include "framework/tables/abstract_table_module.h"
#include "framework/tables/table_helper.h"

#include "framework/core/events/engine_event_id.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/format/string_format.h"
#include "framework/core/log/log.h"
#include "framework/tables/auto_translation.h"
#include "framework/tables/table_hooks.h"
#include "framework/tables/table_mgr.h"
#include "framework/tables/td_language_table.h"

namespace Velorn {

std::string AbstractTableModule::FormatTableName(const std::string& rawName, const std::string& key) {
    return TableHelper::FormatTableName(rawName, key);
}

void AbstractTableModule::OnComAwake() {
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    m_Actor->StartCoroutine(TableMgr::S()->PreReadAll([this] {
        // The ad adapters register before the placement table is first read; without this rebuild
        // they hold no placements and every request answers "not ready".
        TableHooks::ReInitAllAdData();
        OnTableLoadFinish();
        m_IsTableLoadFinish = true;
    }));
    m_LanguageChange =
        Listen(EngineEventID::OnLanguageChange, engine::Bind(this, &AbstractTableModule::OnLanguageChange));
}

void AbstractTableModule::OnComDestroy() {
    // The module normally lives as long as the process; when its actor goes first, its listener
    // must not outlive it.
    m_LanguageChange.Reset();
}

void AbstractTableModule::OnLanguageChange(int, const engine::ObjectArray&) {
    SwitchLanguage(std::string());
}

void AbstractTableModule::SwitchLanguage(const std::string&) {
    TDTableMetaData meta = TDLanguageTable::GetLanguageMetaData();
    m_IsTableLoadFinish = false;
    m_Actor->StartCoroutine(TableMgr::S()->ReadAll({meta}, [this] { OnLanguageSwitchLoadFinish(); }));
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    AutoTranslation::ReTranslationAll();
    EventSystem::S()->Send(EngineEventID::OnLanguageTableSwitchFinish);
}

void AbstractTableModule::ReloadTable(std::vector<TDTableMetaData> tables, std::function<void()> callback) {
    m_Actor->StartCoroutine(TableMgr::S()->ReadAll(std::move(tables), std::move(callback)));
}

}  // namespace Velorn
