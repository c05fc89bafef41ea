/*
 * Walks one table text cell by cell. The constructor reads the column names and types, settles
 * which column each position reads and puts the cursor on the first data row; each read then takes
 * one cell, moves the cursor one column on and converts the text, for numbers, flags and vectors
 * through Helper. Methods that call Require throw on a reader made without data, because m_Valid
 * is set only at the end of the constructor. Two work vectors pass between readers through a
 * thread-local store.
 */
#include "framework/tables/data_stream_reader.h"

#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {

// Column names mostly differ in length or first letter, which settles them without comparing texts.
bool SameName(std::string_view a, std::string_view b) {
    // Sizes are compared first, so once a is known not to be empty, b is not either and both first
    // letters can be read.
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

struct SpareBuffers {
    std::vector<DataStreamReader::FieldType> fieldTypes;
    std::vector<int> columnIds;
};
// One store per thread, so readers on different threads exchange no buffers and need no lock.
thread_local SpareBuffers t_spare;

}  // namespace

DataStreamReader::~DataStreamReader() {
    // Only a larger buffer replaces the spare: with a spare of capacity 16, one of 40 goes in and
    // the 16 is freed along with this reader.
    if (m_FieldTypes.capacity() > t_spare.fieldTypes.capacity()) t_spare.fieldTypes.swap(m_FieldTypes);
    if (m_ColumnIds.capacity() > t_spare.columnIds.capacity()) t_spare.columnIds.swap(m_ColumnIds);
}

DataStreamReader::FieldType DataStreamReader::ParseFieldType(std::string_view typeName) {
    if (typeName == "int") return FieldType::Int;
    if (typeName == "float") return FieldType::Float;
    if (typeName == "string") return FieldType::String;
    if (typeName == "bool") return FieldType::Bool;
    return FieldType::Unkown;
}

DataStreamReader::DataStreamReader(std::optional<std::string> data) {
    m_FieldTypes.swap(t_spare.fieldTypes);
    // The buffer taken over still holds the previous table's types; clear drops them and keeps the
    // capacity. m_ColumnIds needs no such step, as ColumnIds overwrites it before use.
    m_FieldTypes.clear();
    m_ColumnIds.swap(t_spare.columnIds);
    if (!data) return;
    m_TxtReader.ParseData(std::move(data), 0, FIELDNAME_ROW);
    m_Col = m_TxtReader.GetCols();
    m_SchemeNames = m_TxtReader.GetColName();
    m_FieldTypes.reserve(static_cast<size_t>(m_Col));
    // The types line, cut once (nothing else is cut while the loop below reads it).
    std::optional<TxtReader::LineData> types;
    if (m_TxtReader.GetRows() > FILETYPE_ROW) types = m_TxtReader.GetARow(FILETYPE_ROW);
    for (int i = 0; i < m_Col; ++i) {
        // Tested inside the loop, so it applies only when there is at least one column.
        if (!m_SchemeNames) throw engine::NullReferenceException("the table has no names line (line 2)");
        if (static_cast<size_t>(i) >= m_SchemeNames->size())
            throw engine::IndexOutOfRangeException(Format(
                "Index was outside the bounds of the array. (the names line has {0} fields, line 0 has {1})",
                m_SchemeNames->size(), m_Col));
        // The first column of that name: this one, unless an earlier one carries it too.
        int col = i;
        for (int j = 0; j < i; ++j) {
            if (SameName((*m_SchemeNames)[static_cast<size_t>(j)],
                         (*m_SchemeNames)[static_cast<size_t>(i)])) {
                col = j;
                break;
            }
        }
        // The first repeated name creates the list and fills in the positions before it, each
        // mapped to itself. For columns id, hp, id the third position adds 0 and 1 here and then
        // its own 0, giving 0, 1, 0.
        if (col != i && m_ColOfName.empty()) {
            for (int k = 0; k < i; ++k)
                m_ColOfName.push_back(k);
        }
        if (!m_ColOfName.empty()) m_ColOfName.push_back(col);
        if (!types) {
            m_FieldTypes.push_back(FieldType::Unkown);
            continue;
        }
        // A types line too short for the column fails as a read of that field does.
        std::string_view type = static_cast<size_t>(col) < types->size()
                                    ? (*types)[static_cast<size_t>(col)]
                                    : m_TxtReader.GetField(FILETYPE_ROW, col);
        // A repeated name gets the type of its first column, which is also the column its cells
        // are read from.
        m_FieldTypes.push_back(ParseFieldType(type));
    }
    m_CurRow = SCHEME_ROW_LEN;
    m_CurCol = 0;
    // Kept for RowCells, which yields no cells once the cursor reaches this count: of 5 lines, 3
    // and 4 are data rows and 5 gives none.
    m_Rows = m_TxtReader.GetRows();
    m_Valid = true;
}

void DataStreamReader::NoData() {
    throw engine::NullReferenceException("the table reader has no data");
}

void DataStreamReader::ShortLine(size_t fields, int col) const {
    // NextCell passes -1 when the cursor is outside the columns. There is no column name to quote
    // then, so this must come before the lookup in m_SchemeNames.
    if (col < 0) throw engine::IndexOutOfRangeException();
    throw engine::IndexOutOfRangeException(Format(
        "Index was outside the bounds of the array. (line {0} has {1} fields, column \"{2}\" is field {3})",
        m_CurRow, fields, (*m_SchemeNames)[static_cast<size_t>(col)], col));
}

int DataStreamReader::GetRowCount() const {
    Require();
    // The count includes the header lines, so a text of 10 lines has 7 data rows.
    return m_TxtReader.GetRows() - SCHEME_ROW_LEN;
}

std::vector<std::string_view> DataStreamReader::GetSchemeName() const {
    Require();
    if (!m_SchemeNames) return {};
    // The vector is a copy, but its views still point into the decoded text and must not outlive
    // it.
    return std::vector<std::string_view>(m_SchemeNames->begin(), m_SchemeNames->end());
}

const std::vector<DataStreamReader::FieldType>& DataStreamReader::fieldTypes() const {
    Require();
    return m_FieldTypes;
}

DataStreamReader::FieldType DataStreamReader::NextFiledType() const {
    Require();
    // After the last column this throws until MoreFieldOnRow or EndRow has moved the cursor to the
    // next line.
    if (m_CurCol < 0 || m_CurCol >= m_Col) throw engine::IndexOutOfRangeException();
    return m_FieldTypes[static_cast<size_t>(m_CurCol)];
}

std::vector<int> DataStreamReader::GetFieldIndex(
    const std::map<std::string, int, std::less<>>& nameToId) const {
    Require();
    std::vector<int> index(static_cast<size_t>(m_Col), -1);
    for (int i = 0; i < m_Col; ++i) {
        // The index is in range because the constructor refuses a names line with fewer fields
        // than m_Col.
        auto it = nameToId.find((*m_SchemeNames)[static_cast<size_t>(i)]);
        if (it != nameToId.end()) index[static_cast<size_t>(i)] = it->second;
    }
    return index;
}

std::span<const int> DataStreamReader::ColumnIds(std::span<const std::string_view> names) {
    Require();
    std::vector<int>& index = m_ColumnIds;
    // Resets every entry to -1, so ids from an earlier call or an earlier reader cannot show
    // through.
    index.assign(static_cast<size_t>(m_Col), -1);
    for (size_t i = 0; i < index.size(); ++i) {
        const std::string_view column = (*m_SchemeNames)[i];
        for (size_t id = 0; id < names.size(); ++id) {
            // For the names id, hp and the file columns hp, x, id the result is 1, -1, 0.
            if (SameName(names[id], column)) {
                index[i] = static_cast<int>(id);
                break;
            }
        }
    }
    return index;
}

void DataStreamReader::SkipSchemeName() {
    Require();
    m_CurRow += SCHEME_ROW_LEN;
}

std::string DataStreamReader::ReadString() {
    auto cell = NextCell();
    // Copies the cell, so the result outlives the reader, unlike the view that ReadView returns.
    return cell ? std::string(*cell) : std::string();
}

int DataStreamReader::IntOf(const std::string_view* cell) {
    // Null means the cursor is past the last line. An empty cell is not null and goes to the
    // helper like any other text.
    return cell ? Helper::String2Int(*cell) : 0;
}

float DataStreamReader::FloatOf(const std::string_view* cell) {
    return cell ? Helper::String2Float(*cell) : 0.0f;
}

bool DataStreamReader::BoolOf(const std::string_view* cell) {
    return cell ? Helper::String2Bool(*cell) : false;
}

engine::Vector2 DataStreamReader::ReadVector2() {
    // The cursor moves on even when the cell is missing, so the column count of the row stays in
    // step.
    auto cell = NextCell();
    return cell ? Helper::String2Vector2(*cell, ',') : engine::Vector2::zero();
}

engine::Vector3 DataStreamReader::ReadVector3() {
    auto cell = NextCell();
    return cell ? Helper::String2Vector3(*cell, ',') : engine::Vector3::zero();
}

// Compares the names in both directions and only logs, so the caller carries on whatever the
// outcome. With id and hp in the map and id and mp in the file, it warns about mp and reports hp
// as removed.
void DataStreamReader::CheckFieldMatch(const std::map<std::string, int, std::less<>>& nameToId,
                                       std::string_view tableName) const {
    Require();
    std::vector<std::string_view> names = GetSchemeName();
    for (int i = 0; i < m_Col && static_cast<size_t>(i) < names.size(); ++i) {
        if (!nameToId.count(names[static_cast<size_t>(i)]))
            Log::w("Found a new Field :{0} In {1}", names[static_cast<size_t>(i)], tableName);
    }
    for (const auto& [name, id] : nameToId) {
        bool found = false;
        for (std::string_view n : names)
            found = found || n == name;
        if (!found) Log::e("Field :{0}  removed In {1}", name, tableName);
    }
}

}  // namespace Velorn
