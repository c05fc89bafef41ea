#include "framework/tables/data_stream_reader.h"

#include "engine/core/exceptions.h"
#include "framework/core/helper.h"
#include "framework/core/log.h"

namespace Velorn {

DataStreamReader::FieldType DataStreamReader::ParseFieldType(std::string_view typeName) {
    if (typeName == "int") return FieldType::Int;
    if (typeName == "float") return FieldType::Float;
    if (typeName == "string") return FieldType::String;
    if (typeName == "bool") return FieldType::Bool;
    return FieldType::Unkown;
}

DataStreamReader::DataStreamReader(std::optional<std::string> data) {
    if (!data) return;
    m_TxtReader.ParseData(std::move(data), 0, FIELDNAME_ROW);
    m_Col = m_TxtReader.GetCols();
    m_SchemeNames = m_TxtReader.GetColName();
    m_FieldTypes.reserve(static_cast<size_t>(m_Col));
    m_ColOfName.reserve(static_cast<size_t>(m_Col));
    for (int i = 0; i < m_Col; ++i) {
        if (!m_SchemeNames) throw engine::NullReferenceException("the table has no names line (line 2)");
        if (static_cast<size_t>(i) >= m_SchemeNames->size())
            throw engine::IndexOutOfRangeException(Format(
                "Index was outside the bounds of the array. (the names line has {0} fields, line 0 has {1})",
                m_SchemeNames->size(), m_Col));
        int col = m_TxtReader.GetColIndex((*m_SchemeNames)[static_cast<size_t>(i)]);
        m_ColOfName.push_back(col);
        auto type = m_TxtReader.GetDataAt(FILETYPE_ROW, col);
        m_FieldTypes.push_back(type ? ParseFieldType(*type) : FieldType::Unkown);
    }
    m_CurRow = SCHEME_ROW_LEN;
    m_CurCol = 0;
    m_Rows = m_TxtReader.GetRows();
    m_Valid = true;
}

void DataStreamReader::NoData() {
    throw engine::NullReferenceException("the table reader has no data");
}

void DataStreamReader::ShortLine(size_t fields, int col) const {
    if (col < 0) throw engine::IndexOutOfRangeException();
    throw engine::IndexOutOfRangeException(Format(
        "Index was outside the bounds of the array. (line {0} has {1} fields, column \"{2}\" is field {3})",
        m_CurRow, fields, (*m_SchemeNames)[static_cast<size_t>(col)], col));
}

int DataStreamReader::GetRowCount() const {
    Require();
    return m_TxtReader.GetRows() - SCHEME_ROW_LEN;
}

std::vector<std::string_view> DataStreamReader::GetSchemeName() const {
    Require();
    if (!m_SchemeNames) return {};
    return std::vector<std::string_view>(m_SchemeNames->begin(), m_SchemeNames->end());
}

const std::vector<DataStreamReader::FieldType>& DataStreamReader::fieldTypes() const {
    Require();
    return m_FieldTypes;
}

DataStreamReader::FieldType DataStreamReader::NextFiledType() const {
    Require();
    if (m_CurCol < 0 || m_CurCol >= m_Col) throw engine::IndexOutOfRangeException();
    return m_FieldTypes[static_cast<size_t>(m_CurCol)];
}

std::vector<int> DataStreamReader::GetFieldIndex(
    const std::map<std::string, int, std::less<>>& nameToId) const {
    Require();
    std::vector<int> index(static_cast<size_t>(m_Col), -1);
    for (int i = 0; i < m_Col; ++i) {
        auto it = nameToId.find((*m_SchemeNames)[static_cast<size_t>(i)]);
        if (it != nameToId.end()) index[static_cast<size_t>(i)] = it->second;
    }
    return index;
}

void DataStreamReader::SkipSchemeName() {
    Require();
    m_CurRow += SCHEME_ROW_LEN;
}

std::string DataStreamReader::ReadString() {
    auto cell = NextCell();
    return cell ? std::string(*cell) : std::string();
}

int DataStreamReader::ReadInt() {
    auto cell = NextCell();
    return cell ? Helper::String2Int(*cell) : 0;
}

float DataStreamReader::ReadFloat() {
    auto cell = NextCell();
    return cell ? Helper::String2Float(*cell) : 0.0f;
}

bool DataStreamReader::ReadBool() {
    auto cell = NextCell();
    return cell ? Helper::String2Bool(*cell) : false;
}

engine::Vector2 DataStreamReader::ReadVector2() {
    auto cell = NextCell();
    return cell ? Helper::String2Vector2(*cell, ',') : engine::Vector2::zero();
}

engine::Vector3 DataStreamReader::ReadVector3() {
    auto cell = NextCell();
    return cell ? Helper::String2Vector3(*cell, ',') : engine::Vector3::zero();
}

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
