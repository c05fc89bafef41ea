/*
 * Flattens the A/B configuration into a key-to-value map when the singleton is initialised and
 * answers lookups from that map. ReloadTable walks the configuration's table pairs and uses the
 * same values to choose which tables to describe; before OnSingletonInit has run it returns an
 * empty list.
 */
#include "framework/tables/ab_test_mgr_chs.h"

#include "framework/core/log/log.h"
#include "framework/tables/table_class_registry.h"

namespace Velorn {

void ABTestMgr_CHS::OnSingletonInit() {
    Log::i("ABTestMgr_CHS init");
    m_Config = ABRemoteKeyValueConfig::S();
    // Must come before the loops below, since the two maps they walk are filled only by this call.
    m_Config->InitSDKConfig();
    m_DataMap.clear();
    auto add = [this](const std::string& name, const std::string& defaultValue, bool hasValues) {
        // A test without variants is stored with an empty value, so looking it up logs nothing.
        m_DataMap[name] = ABDataWrap{name, hasValues ? defaultValue : std::string()};
    };
    for (const auto& [name, pair] : m_Config->keyValuesMap)
        add(name, pair.defaultValue, !pair.values.empty());
    for (const auto& [name, pair] : m_Config->tableValuesMap)
        add(name, pair.defaultValue, !pair.values.empty());
}

std::string ABTestMgr_CHS::GetValueString(const std::string& key) const {
    auto it = m_DataMap.find(key);
    if (it == m_DataMap.end()) {
        Log::i("not contain this key: {0}", key);
        return {};
    }
    return it->second.GetValueString();
}

engine::Routine ABTestMgr_CHS::CheckABRemoteInit(std::function<void(bool)> onLoadFinish) {
    if (onLoadFinish) onLoadFinish(true);
    co_await engine::WaitForFrame{};
}

std::vector<TDTableMetaData> ABTestMgr_CHS::ReloadTable(std::function<void(bool)>) {
    std::vector<TDTableMetaData> tables;
    if (!m_Config) return tables;
    for (const auto& [name, pair] : m_Config->tableValuesMap) {
        if (pair.values.empty()) continue;
        std::string value = GetValueString(name);
        // A value equal to the first variant adds no entry: with variants a and b, the value a is
        // skipped and b yields one table.
        if (value == pair.values.front()) continue;
        std::string className = "Halvane.Game." + pair.tableClassName;
        DTableOnParse onParse = TableClassRegistry::Find(className);
        if (!onParse) {
            Log::e("No table class {0} for the A/B key {1}", className, name);
            continue;
        }
        tables.emplace_back(onParse, value);
    }
    return tables;
}

}  // namespace Velorn
