// The guide table ("guide"): one row per guide, read by the guide engine. A miss is an error.
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

// One guide's row. The text getters return views that do not own their characters, so a text kept
// for longer than its source must be copied.
class TDGuide : public TDRow<TDGuide> {
  public:
    static constexpr std::string_view ClassName = "TDGuide";
    int id() const { return m_Id; }
    std::string_view trigger() const { return m_Trigger; }
    std::string_view commonParam() const { return m_CommonParam; }
    int requireGuideId() const { return m_RequireGuideId; }
    std::string_view jumpTrigger() const { return m_JumpTrigger; }

    // Pairs each member with the name of its column, so a new field needs an entry here as well as
    // a member. The array is static because the returned span refers to it and does not copy it.
    static std::span<const TDColumn<TDGuide>> Columns() {
        static const TDColumn<TDGuide> columns[] = {
            TDField<&TDGuide::m_Id>("Id"),
            TDField<&TDGuide::m_Trigger>("Trigger"),
            TDField<&TDGuide::m_CommonParam>("CommonParam"),
            TDField<&TDGuide::m_RequireGuideId>("RequireGuideId"),
            TDField<&TDGuide::m_JumpTrigger>("JumpTrigger"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    std::string_view m_Trigger;
    std::string_view m_CommonParam;
    int m_RequireGuideId = 0;
    std::string_view m_JumpTrigger;
};

// Keyed by the guide's id, with no hook of its own for added rows.
class TDGuideTable : public TDTable<TDGuideTable, TDGuide, int> {
  public:
    static constexpr std::string_view TableName = "guide";
    static constexpr MissLog Miss = MissLog::Error;
    static int KeyOf(const TDGuide& row) { return row.id(); }
};

}  // namespace Velorn
