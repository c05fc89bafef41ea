// The const table ("const"): the product's constants by name, and, once InitArrays has run with the
// game's constant enumeration, by enumeration value. Keyed by its Key column; a miss is an error.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDConst : public TDRow<TDConst> {
  public:
    static constexpr std::string_view ClassName = "TDConst";
    int id() const { return m_Id; }
    std::string_view key() const { return m_Key; }
    std::string_view value() const { return m_Value; }
    std::string_view StringVal() const { return m_Value; }
    int IntVal() const { return m_IntVal; }
    float FloatVal() const { return m_FloatVal; }
    // Derives the number forms of Value.
    void Reset();

    static std::span<const TDColumn<TDConst>> Columns() {
        static const TDColumn<TDConst> columns[] = {
            TDField<&TDConst::m_Id>("Id"),
            TDField<&TDConst::m_Key>("Key"),
            TDField<&TDConst::m_Value>("Value"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    std::string_view m_Key;
    std::string_view m_Value;
    int m_IntVal = 0;
    float m_FloatVal = 0;
};

// One member of an enumeration handed to InitArrays.
struct EnumMember {
    int value;
    std::string_view name;
};

// The name of the member of that value in a list whose member i has the value i; "" outside it.
inline std::string_view DenseEnumName(std::span<const EnumMember> members, int value) {
    if (value < 0 || value >= static_cast<int>(members.size())) return "";
    return members[static_cast<size_t>(value)].name;
}

class TDConstTable : public TDTable<TDConstTable, TDConst, std::string> {
  public:
    static constexpr std::string_view TableName = "const";
    static constexpr MissLog Miss = MissLog::Error;
    static std::string_view KeyOf(const TDConst& row) { return row.key(); }
    static constexpr bool RowsRequired = true;
    static RowList dataList() = delete;
    using TDTable::GetData;

    // Lays the rows out by the members' values (slot i holds the row named like the member of value
    // i). The enumeration's members come from EnumMembers(E{}), found by argument-dependent lookup.
    static void InitArrays(std::span<const EnumMember> members);
    template <class E>
    requires std::is_enum_v<E>
    static void InitArrays() { InitArrays(EnumMembers(E{})); }

    // The row in slot index (possibly empty, without a message); an error line and nullptr before
    // InitArrays or outside the slots.
    static RowPtr GetData(int index);
    template <class T>
    requires std::is_enum_v<T>
    static int QueryInt(T type, int defaultValue) {
        RowPtr row = GetData(static_cast<int>(type));
        return row ? row->IntVal() : defaultValue;
    }
    template <class T>
    requires std::is_enum_v<T>
    static float QueryFloat(T type, float defaultValue) {
        RowPtr row = GetData(static_cast<int>(type));
        return row ? row->FloatVal() : defaultValue;
    }
    template <class T>
    requires std::is_enum_v<T>
    static std::string QueryString(T type, const std::string& defaultValue) {
        RowPtr row = GetData(static_cast<int>(type));
        return row ? std::string(row->value()) : defaultValue;
    }
    static int Count() { return count(); }

    static void OnAddRow(ContentType& content, RowPtr row);
};

}  // namespace Velorn
