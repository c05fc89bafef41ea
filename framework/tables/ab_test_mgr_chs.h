// ABTestMgr_CHS: serves the A/B values by key, built once from the A/B configuration when the
// singleton is made. A key's value is its default when the test lists variants, else empty.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"
#include "framework/core/singletons/singleton.h"
#include "framework/tables/ab_remote_key_value_config.h"
#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

struct ABDataWrap {
    std::string key;
    std::string defaultValue;
    const std::string& GetValueString() const { return defaultValue; }
};

class ABTestMgr_CHS : public TMonoSingleton<ABTestMgr_CHS> {
  public:
    void OnSingletonInit() override;

    // The key's value; an info line and the empty text for a key the configuration lacks.
    std::string GetValueString(const std::string& key) const;
    // Calls onLoadFinish(true) in its first step and ends in the next frame.
    engine::Routine CheckABRemoteInit(std::function<void(bool)> onLoadFinish);
    // The metadata of the table files the current values choose; the list is built and not read.
    std::vector<TDTableMetaData> ReloadTable(std::function<void(bool)> onLoadFinish);
    void ModifyConfig() {}
    ABRemoteKeyValueConfig* config() const { return m_Config; }

  private:
    ABRemoteKeyValueConfig* m_Config = nullptr;
    std::unordered_map<std::string, ABDataWrap> m_DataMap;
};

}  // namespace Velorn
