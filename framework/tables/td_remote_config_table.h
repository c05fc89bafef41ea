// The remote value table ("remote_config"): values by key that the remote configuration files
// refresh while the program runs; typed queries answer the caller's default when a key has no row.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDRemoteConfig : public TDRow<TDRemoteConfig> {
  public:
    static constexpr std::string_view ClassName = "TDRemoteConfig";
    std::string_view id() const { return m_Id; }
    std::string_view value() const { return m_Value; }

    static std::span<const TDColumn<TDRemoteConfig>> Columns() {
        static const TDColumn<TDRemoteConfig> columns[] = {
            TDField<&TDRemoteConfig::m_Id>("Id"),
            TDField<&TDRemoteConfig::m_Value>("Value"),
        };
        return columns;
    }

  private:
    std::string_view m_Id;
    std::string_view m_Value;
};

class TDRemoteConfigTable : public TDTable<TDRemoteConfigTable, TDRemoteConfig, std::string> {
  public:
    static constexpr std::string_view TableName = "remote_config";
    static constexpr MissLog Miss = MissLog::Warning;
    static std::string_view KeyOf(const TDRemoteConfig& row) { return row.id(); }

    // A Value that does not convert gives 0, not the default.
    static int QueryInt(const std::string& type, int defaultValue);
    static float QueryFloat(const std::string& type, float defaultValue);
    static std::string QueryString(const std::string& type, const std::string& defaultValue);
    // The Value cut at every "#" (an empty Value: an empty list).
    static std::vector<int> QueryIntList(const std::string& type, const std::vector<int>& defaultValue);
    static std::vector<float> QueryFloatList(const std::string& type, const std::vector<float>& defaultValue);
};

}  // namespace Velorn
