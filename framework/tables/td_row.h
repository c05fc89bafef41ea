// The row side of a generated table: a row class lists its columns once, in its own column order,
// as (name, field) pairs; TDRow turns that list into the name-to-id map and the row reader. A column
// is matched by its exact name in the file's names line, and the field's C++ type decides how the
// cell converts (int, float, bool, text), whatever the file's types line says. Text fields are
// views into the file's text, kept alive with the rows (TableContent).
//
//   class TDWoodgame : public TDRow<TDWoodgame> {
//     public:
//       static constexpr std::string_view ClassName = "TDWoodgame";
//       static std::span<const TDColumn<TDWoodgame>> Columns() {
//           static const TDColumn<TDWoodgame> columns[] = {TDField<&TDWoodgame::m_Id>("Id"), ...};
//           return columns;
//       }
//     private:
//       int m_Id = 0;
//   };
#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/data_stream_reader.h"

namespace Velorn {

template <class Row>
struct TDColumn {
    std::string_view name;
    // Fills the row's field from its cell (none, nullptr, past the last line).
    void (*read)(Row& row, const std::string_view* cell);
};

namespace detail {
inline void ReadCell(const std::string_view* cell, int& v) {
    v = DataStreamReader::IntOf(cell);
}
inline void ReadCell(const std::string_view* cell, float& v) {
    v = DataStreamReader::FloatOf(cell);
}
inline void ReadCell(const std::string_view* cell, bool& v) {
    v = DataStreamReader::BoolOf(cell);
}
// A view into the file's decoded text, which the row's block keeps alive.
inline void ReadCell(const std::string_view* cell, std::string_view& v) {
    v = DataStreamReader::ViewOf(cell);
}

template <auto Member>
struct FieldOf;
template <class Row, class T, T Row::*Member>
struct FieldOf<Member> {
    using RowType = Row;
};
}  // namespace detail

// One column: its name in the file and the row field it fills.
template <auto Member>
constexpr TDColumn<typename detail::FieldOf<Member>::RowType> TDField(std::string_view name) {
    using Row = typename detail::FieldOf<Member>::RowType;
    return {name, [](Row& row, const std::string_view* cell) { detail::ReadCell(cell, row.*Member); }};
}

template <class Row>
class TDRow {
  public:
    // A new map from each column name to its column id (the position in Columns()).
    static std::map<std::string, int, std::less<>> GetFieldHeadIndex() { return FieldHeadIndex(); }
    // The same map, made once for the row class: every parse matches its file's columns against it.
    static const std::map<std::string, int, std::less<>>& FieldHeadIndex() {
        static const std::map<std::string, int, std::less<>> index = [] {
            std::map<std::string, int, std::less<>> made;
            int id = 0;
            for (const TDColumn<Row>& c : Row::Columns())
                made.emplace(std::string(c.name), id++);
            return made;
        }();
        return index;
    }
    // The column names in Columns() order (a name's position is its column id), made once.
    static std::span<const std::string_view> ColumnNames() {
        static const std::vector<std::string_view> names = [] {
            std::vector<std::string_view> made;
            for (const TDColumn<Row>& c : Row::Columns())
                made.push_back(c.name);
            return made;
        }();
        return names;
    }

    // Fills the row from the reader's current row, consuming every field of it: the row is cut
    // once and each column that the row class knows gets its cell, in the file's column order.
    void ReadRow(DataStreamReader& reader, std::span<const int> fieldIndex) {
        std::span<const TDColumn<Row>> columns = Row::Columns();
        const std::optional<TxtReader::LineData> cells = reader.RowCells();
        for (int pos = 0; pos < reader.columnCount(); ++pos) {
            const int id = fieldIndex[static_cast<size_t>(pos)];
            if (id >= 0)
                columns[static_cast<size_t>(id)].read(static_cast<Row&>(*this), reader.CellAt(cells, pos));
        }
        reader.EndRow();
    }

    // The per-row hook a table may call while adding the row; empty unless a row class says otherwise.
    void Reset() {}
};

}  // namespace Velorn
