// The social adapter table ("social_adapter"): values by key for the social manager; a miss is
// answered without a message.
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

// Binds three text columns to a row type and keys the table by Id; parsing, lookup and the swap of
// contents all come from TDRow and TDTable.
class TDSocialAdapter : public TDRow<TDSocialAdapter> {
  public:
    static constexpr std::string_view ClassName = "TDSocialAdapter";
    std::string_view id() const { return m_Id; }
    std::string_view param1() const { return m_Param1; }
    std::string_view param2() const { return m_Param2; }

    // Matched by name, so the file may order its columns differently; one the file lacks leaves
    // its field an empty view.
    static std::span<const TDColumn<TDSocialAdapter>> Columns() {
        static const TDColumn<TDSocialAdapter> columns[] = {
            TDField<&TDSocialAdapter::m_Id>("Id"),
            TDField<&TDSocialAdapter::m_Param1>("Param1"),
            TDField<&TDSocialAdapter::m_Param2>("Param2"),
        };
        return columns;
    }

  private:
    // These views stay valid while a RowPtr to the row is held.
    std::string_view m_Id;
    std::string_view m_Param1;
    std::string_view m_Param2;
};

class TDSocialAdapterTable : public TDTable<TDSocialAdapterTable, TDSocialAdapter, std::string> {
  public:
    static constexpr std::string_view TableName = "social_adapter";
    static constexpr MissLog Miss = MissLog::None;
    // Of rows sharing an Id, OnAddRow keeps the first and logs the others as errors, whatever Miss
    // says.
    static std::string_view KeyOf(const TDSocialAdapter& row) { return row.id(); }
};

}  // namespace Velorn
