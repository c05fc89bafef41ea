// The ad placement table ("ad_config"): which mediation adapter serves each placement, with its
// format, bidding group and unit ids. When the SDK configuration marks ads as remote, a copy from
// the cloud replaces the local rows and the ad manager rebuilds its placements.
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDAdConfig : public TDRow<TDAdConfig> {
  public:
    static constexpr std::string_view ClassName = "TDAdConfig";
    std::string_view adInterface() const { return m_AdInterface; }
    int adType() const { return m_AdType; }
    int platformType() const { return m_PlatformType; }
    int group() const { return m_Group; }
    std::string_view unitIDAndroid() const { return m_UnitIDAndroid; }
    std::string_view unitIDIos() const { return m_UnitIDIos; }

    static std::span<const TDColumn<TDAdConfig>> Columns() {
        static const TDColumn<TDAdConfig> columns[] = {
            TDField<&TDAdConfig::m_AdInterface>("AdInterface"),
            TDField<&TDAdConfig::m_AdType>("AdType"),
            TDField<&TDAdConfig::m_PlatformType>("PlatformType"),
            TDField<&TDAdConfig::m_Group>("Group"),
            TDField<&TDAdConfig::m_UnitIDAndroid>("UnitIDAndroid"),
            TDField<&TDAdConfig::m_UnitIDIos>("UnitIDIos"),
        };
        return columns;
    }

  private:
    std::string_view m_AdInterface;
    int m_AdType = 0;
    int m_PlatformType = 0;
    int m_Group = 0;
    std::string_view m_UnitIDAndroid;
    std::string_view m_UnitIDIos;
};

class TDAdConfigTable : public TDTable<TDAdConfigTable, TDAdConfig, std::string> {
  public:
    static constexpr std::string_view TableName = "ad_config";
    static constexpr MissLog Miss = MissLog::Warning;
    static std::string_view KeyOf(const TDAdConfig& row) { return row.adInterface(); }

    // The metadata for the preload; asks for the cloud copy first when ads are remote.
    static const TDTableMetaData& GetAdMetaData();
};

}  // namespace Velorn
