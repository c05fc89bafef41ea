// TxtReader: splits a table text (TAB between fields, LF after each record, no quoting) into lines
// and fields and answers cells by line and column name. A CR directly before an LF is dropped; text
// after the last LF is not a record. The text is decoded and cut into lines in one pass; a line is
// cut into its fields when it is first asked for (one line at a time, in a reused scratch list), and
// the names line once. Every field is a view into the decoded text, which the reader shares with
// whoever keeps views of it (sharedText).
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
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
    int GetRows() const;
    // Throw IndexOutOfRangeException for a line or field that does not exist. The fields of GetARow
    // stay valid until another line is asked for.
    LineData GetARow(int row) const {
        if (row == m_SplitRow) return LineData(m_Scratch);
        return SplitRow(row);
    }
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
    const std::shared_ptr<const std::string>& sharedText() const;

  private:
    static void Split(const char* begin, const char* end, std::vector<std::string_view>& out);
    LineData SplitRow(int row) const;

    // Decoded texts, one per parse (a second parse appends its lines).
    std::deque<std::shared_ptr<const std::string>> m_FileData;
    // Where each line's LF stands in its text; a line begins after the LF of the line before it.
    std::vector<uint32_t> m_LineEnd;
    // The lines of each parsed text: the first line's number and where it begins.
    struct TextLines {
        size_t firstLine;
        uint32_t firstBegin;
        const std::string* text;
    };
    std::vector<TextLines> m_Texts;
    int m_ColCount = 0;
    std::optional<std::vector<std::string_view>> m_ColName;
    mutable int m_SplitRow = -1;
    mutable std::vector<std::string_view> m_Scratch;
};

// The table text of the bytes: UTF-8 with every invalid sequence replaced by U+FFFD.
std::string DecodeUtf8(std::string bytes);

}  // namespace Velorn
