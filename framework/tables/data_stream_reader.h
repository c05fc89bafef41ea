// DataStreamReader: a cursor over the data rows of one table text (line 0 fixes the column count,
// line 1 holds the column types, line 2 the column names, rows from line 3 on). A row reader asks
// MoreFieldOnRow for each position of the row and then reads or skips that field, so that every
// column of the file is consumed once. A cell is found by the column name at the cursor's position;
// a name that occurs twice resolves to its first column. Lives for one parse of one table.
#pragma once
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "framework/tables/txt_reader.h"

namespace Velorn {

class DataStreamReader {
  public:
    enum class FieldType { Unkown = 0, Int = 1, Float = 2, String = 3, Vector2 = 4, Vector3 = 5, Bool = 6 };

    static constexpr int FILETYPE_ROW = 1;
    static constexpr int FIELDNAME_ROW = 2;
    static constexpr int SCHEME_ROW_LEN = 3;

    // Without bytes the reader holds nothing and every later call throws NullReferenceException. A
    // names or types line shorter than line 0 throws IndexOutOfRangeException; a text of one or two
    // lines (no names line) throws NullReferenceException.
    explicit DataStreamReader(std::optional<std::string> data);
    ~DataStreamReader();
    DataStreamReader(const DataStreamReader&) = delete;
    DataStreamReader& operator=(const DataStreamReader&) = delete;

    // Lines minus the three header lines (zero or negative without data rows).
    int GetRowCount() const;
    std::vector<std::string_view> GetSchemeName() const;
    const std::vector<FieldType>& fieldTypes() const;
    FieldType NextFiledType() const;
    // Per file column: the id the map gives the column's name, or -1.
    std::vector<int> GetFieldIndex(const std::map<std::string, int, std::less<>>& nameToId) const;
    // The same with the ids given as positions: the position of the first of `names` that is the
    // column's name, or -1. Cheaper for a short list, where comparing names beats walking a tree;
    // the answer lives in the reader and holds until the next call.
    std::span<const int> ColumnIds(std::span<const std::string_view> names);

    // The cursor's position while the row goes on; -1 (and the cursor on the next line) at its end.
    int MoreFieldOnRow() {
        Require();
        if (m_CurCol < m_Col) return m_CurCol;
        ++m_CurRow;
        m_CurCol = 0;
        return -1;
    }
    void SkipField() {
        Require();
        ++m_CurCol;
    }
    void SkipSchemeName();

    std::string ReadString();
    // The cell as a view into the decoded text (sharedText).
    std::string_view ReadView() { return ViewOf(NextCell()); }
    int ReadInt() { return IntOf(NextCell()); }
    float ReadFloat() { return FloatOf(NextCell()); }
    bool ReadBool() { return BoolOf(NextCell()); }
    engine::Vector2 ReadVector2();
    engine::Vector3 ReadVector3();

    // A row reader that takes the positions of a row in order can have the row cut once:
    // RowCells() is the cursor's row (none past the last line), CellAt(cells, position) a
    // position's cell, failing as the reads do on a line too short for the column, and EndRow()
    // puts the cursor on the next row, as MoreFieldOnRow does at the end of one.
    std::optional<TxtReader::LineData> RowCells() const {
        Require();
        if (m_CurRow >= m_Rows) return std::nullopt;
        return m_TxtReader.GetARow(m_CurRow);
    }
    // The cell is handed by address (none: nullptr) and holds until another row is cut; a cell in
    // a std::optional would travel through memory, in a way the processor reads back slowly.
    const std::string_view* CellAt(const std::optional<TxtReader::LineData>& cells, int position) const {
        const int col = m_ColOfName.empty() ? position : m_ColOfName[static_cast<size_t>(position)];
        if (!cells) return nullptr;
        if (static_cast<size_t>(col) >= cells->size()) ShortLine(cells->size(), col);
        return &(*cells)[static_cast<size_t>(col)];
    }
    void EndRow() {
        Require();
        ++m_CurRow;
        m_CurCol = 0;
    }
    int columnCount() const { return m_Col; }

    // What the reads make of a cell; a missing one (past the last line) is zero, false or empty.
    static std::string_view ViewOf(const std::string_view* cell) { return cell ? *cell : std::string_view(); }
    static int IntOf(const std::string_view* cell);
    static float FloatOf(const std::string_view* cell);
    static bool BoolOf(const std::string_view* cell);

    // Logs the file's columns that the map lacks (warning) and the map's names the file lacks (error).
    void CheckFieldMatch(const std::map<std::string, int, std::less<>>& nameToId,
                         std::string_view tableName) const;

    static FieldType ParseFieldType(std::string_view typeName);
    // The decoded text that every cell view points into.
    const std::shared_ptr<const std::string>& sharedText() const { return m_TxtReader.sharedText(); }

  private:
    void Require() const {
        if (!m_Valid) NoData();
    }
    [[noreturn]] static void NoData();
    [[noreturn]] void ShortLine(size_t fields, int col) const;
    // The current line's cell in the column named at the cursor, and the cursor moved on.
    const std::string_view* NextCell() {
        Require();
        if (m_CurCol < 0 || m_CurCol >= m_Col) ShortLine(0, -1);
        const int position = m_CurCol++;
        return CellAt(RowCells(), position);
    }

    bool m_Valid = false;
    TxtReader m_TxtReader;
    std::optional<TxtReader::LineData> m_SchemeNames;
    int m_Col = 0;
    // These two pass from a reader to the next one made on the same thread (like the text
    // reader's buffers), so that a run of small tables does not allocate them afresh for each.
    std::vector<FieldType> m_FieldTypes;
    std::vector<int> m_ColumnIds;
    // Per position: the first column that carries the same name (resolved once per file); empty
    // while every name is the only one of its kind, so that each position reads its own column.
    std::vector<int> m_ColOfName;
    int m_CurRow = 0;
    int m_CurCol = 0;
    int m_Rows = 0;
};

// A record of a table's name, field types and field-name index; nothing fills it.
struct TDUniversallySchemeHeader {
    std::string tableName;
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::map<std::string, int, std::less<>> fieldNameIndex;
    int GetFieldTypeIndex(std::string_view name) const {
        auto it = fieldNameIndex.find(name);
        return it == fieldNameIndex.end() ? 0 : it->second;
    }
};

}  // namespace Velorn
