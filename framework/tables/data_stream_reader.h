// DataStreamReader: a cursor over the data rows of one table text (line 0 fixes the column count,
// line 1 holds the column types, line 2 the column names, rows from line 3 on). A row reader asks
// MoreFieldOnRow for each position of the row and then reads or skips that field, so that every
// column of the file is consumed once. A cell is found by the column name at the cursor's position;
// a name that occurs twice resolves to its first column. Lives for one parse of one table.
#pragma once
#include <map>
#include <optional>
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
    DataStreamReader(const DataStreamReader&) = delete;
    DataStreamReader& operator=(const DataStreamReader&) = delete;

    // Lines minus the three header lines (zero or negative without data rows).
    int GetRowCount() const;
    std::vector<std::string_view> GetSchemeName() const;
    const std::vector<FieldType>& fieldTypes() const;
    FieldType NextFiledType() const;
    // Per file column: the id the map gives the column's name, or -1.
    std::vector<int> GetFieldIndex(const std::map<std::string, int, std::less<>>& nameToId) const;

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
    std::string_view ReadView() {
        auto cell = NextCell();
        return cell ? *cell : std::string_view();
    }
    int ReadInt();
    float ReadFloat();
    bool ReadBool();
    engine::Vector2 ReadVector2();
    engine::Vector3 ReadVector3();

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
    std::optional<std::string_view> NextCell() {
        Require();
        if (m_CurCol < 0 || m_CurCol >= m_Col) ShortLine(0, -1);
        const int col = m_ColOfName[static_cast<size_t>(m_CurCol)];
        ++m_CurCol;
        if (m_CurRow >= m_Rows) return std::nullopt;
        TxtReader::LineData line = m_TxtReader.GetARow(m_CurRow);
        if (static_cast<size_t>(col) >= line.size()) ShortLine(line.size(), col);
        return line[static_cast<size_t>(col)];
    }

    bool m_Valid = false;
    TxtReader m_TxtReader;
    std::optional<TxtReader::LineData> m_SchemeNames;
    int m_Col = 0;
    std::vector<FieldType> m_FieldTypes;
    // Per position: the first column that carries the same name (resolved once per file).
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
