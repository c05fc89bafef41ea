// A table of the generated kind for the table tests, shaped like the wooden-block reward table.
#pragma once
#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace {

// A row type with one field for each kind the tests need: int, string, bool and float. Columns()
// ties the column names of a table to the private members.
class TDDemo : public Velorn::TDRow<TDDemo> {
  public:
    static constexpr std::string_view ClassName = "TDDemo";
    int id() const { return m_Id; }
    std::string_view itemType() const { return m_ItemType; }
    int min() const { return m_Min; }
    int max() const { return m_Max; }
    bool flag() const { return m_Flag; }
    float weight() const { return m_Weight; }

    static std::span<const Velorn::TDColumn<TDDemo>> Columns() {
        // Static, because the returned span only points at the array and would dangle if the array
        // ended with the call.
        static const Velorn::TDColumn<TDDemo> columns[] = {
            Velorn::TDField<&TDDemo::m_Id>("Id"),     Velorn::TDField<&TDDemo::m_ItemType>("ItemType"),
            Velorn::TDField<&TDDemo::m_Min>("Min"),   Velorn::TDField<&TDDemo::m_Max>("Max"),
            Velorn::TDField<&TDDemo::m_Flag>("Flag"), Velorn::TDField<&TDDemo::m_Weight>("Weight"),
        };
        return columns;
    }

  private:
    int m_Id = 0;
    // A view that does not own its characters, so the text it points into has to outlive the row.
    std::string_view m_ItemType;
    int m_Min = 0;
    int m_Max = 0;
    bool m_Flag = false;
    float m_Weight = 0;
};

class TDDemoTable : public Velorn::TDTable<TDDemoTable, TDDemo, int> {
  public:
    static constexpr std::string_view TableName = "demo";
    static constexpr Velorn::MissLog Miss = Velorn::MissLog::Warning;
    // Rows are found by their id, whose type has to match the int key of the base class.
    static int KeyOf(const TDDemo& row) { return row.id(); }
};

// The third line must use the names given in Columns(). Flag and Weight are not listed, so a row
// appended here has four cells, as in "1\tcoin\t5\t10\n".
inline const char* kDemoHeader = "ID\tType\tLow\tHigh\nint\tstring\tint\tint\nId\tItemType\tMin\tMax\n";

}  // namespace
