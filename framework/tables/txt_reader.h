// TxtReader: splits a table text (TAB between fields, LF after each record, no quoting) into lines
// of fields in one pass and answers cells by line and column name. A CR directly before an LF is
// dropped; text after the last LF is not a record. The reader owns the decoded text and every field
// is a view into it, so a reader is neither copied nor moved.
#pragma once
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velorn {

class TxtReader {
  public:
    using LineData = std::span<const std::string_view>;

    TxtReader() = default;
    TxtReader(const TxtReader&) = delete;
    TxtReader& operator=(const TxtReader&) = delete;

    // Decodes the bytes as UTF-8 (an invalid sequence becomes U+FFFD, a byte-order mark stays) and
    // splits them. Lines before start_line are skipped; the line colNameLine names the columns.
    // False, with nothing split, when there is no text at all.
    bool ParseData(std::optional<std::string> fileData, int start_line, int colNameLine);

    // The fields of the names line; empty when the text has no such line.
    std::optional<LineData> GetColName() const;
    int GetCols() const { return m_ColCount; }
    int GetRows() const { return static_cast<int>(m_LineStart.size()); }
    // Throw IndexOutOfRangeException for a line or field that does not exist.
    LineData GetARow(int row) const;
    std::string_view GetField(int row, int col) const;
    // The position of the first column of that name, or -1.
    int GetColIndex(std::string_view colName) const;
    // No value past the last line or for an unknown column; IndexOutOfRangeException when the line
    // is shorter than the column's position.
    std::optional<std::string_view> GetData(int row, std::string_view colName) const;
    // The same with the column's position already resolved (colIndex -1: no such column).
    std::optional<std::string_view> GetDataAt(int row, int colIndex) const;

    std::string ReadString(int row, std::string_view colName) const;
    int ReadInt(int row, std::string_view colName) const;
    int64_t ReadInt64(int row, std::string_view colName) const;
    float ReadFloat(int row, std::string_view colName) const;
    bool ReadBool(int row, std::string_view colName) const;
    // Empty unless the cell is a valid configuration text; else every piece between split characters.
    std::vector<int> ReadIntArray(int row, std::string_view colName, char split) const;
    std::vector<int64_t> ReadInt64Array(int row, std::string_view colName, char split) const;
    std::vector<std::string> ReadStringArray(int row, std::string_view colName, char split) const;

    // The decoded text of the last parse.
    const std::string& fileData() const;

  private:
    // Decoded texts, one per parse; a deque keeps earlier texts (and the views into them) in place.
    std::deque<std::string> m_FileData;
    int m_ColCount = 0;
    int m_ColNameLine = -1;
    // Every field of every line, line after line; a line is m_Fields[m_LineStart[i] .. m_LineStart[i+1]).
    std::vector<std::string_view> m_Fields;
    std::vector<size_t> m_LineStart;
};

// The table text of the bytes: UTF-8 with every invalid sequence replaced by U+FFFD.
std::string DecodeUtf8(std::string bytes);

}  // namespace Velorn
