// TxtReader: splits a table text (TAB between fields, LF after each record, no quoting) into lines
// and fields and answers cells by line and column name. A CR directly before an LF is dropped; text
// after the last LF is not a record. The text is decoded and cut into lines in one pass; a line is
// cut into its fields when it is first asked for (one line at a time, in a reused scratch list), and
// the names line once. Every field is a view into the decoded text, which the reader shares with
// whoever keeps views of it (sharedText).
#pragma once
#include <cstdint>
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

    TxtReader();
    ~TxtReader();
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
        if (row == m_SplitRow) return LineData(m_Fields.get(), m_FieldCount);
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
    // Cuts the line [begin, lf) into the field buffer; the text it lies in ends at textEnd.
    void Split(const char* begin, const char* lf, const char* textEnd) const;
    // Room for at least `count` fields, keeping those cut so far.
    void FieldRoom(size_t count) const;
    LineData SplitRow(int row) const;
    // Kept out of the way of the cutting of lines, which runs for every row.
    [[noreturn, gnu::cold, gnu::noinline]] void NoSuchLine(int row) const;

    // The decoded text of each parse (a second parse appends its lines), with the number of its
    // first line and where that line begins.
    struct TextLines {
        std::shared_ptr<const std::string> text;
        size_t firstLine = 0;
        uint32_t firstBegin = 0;
    };
    const TextLines* LastText() const;

    // The buffers below (line ends, names, fields) pass from a reader to the next one made on the
    // same thread, so that reading many small tables in a row (the start-up preload) does not
    // allocate them afresh for each.
    // Where each line's LF stands in its text; a line begins after the LF of the line before it.
    std::vector<uint32_t> m_LineEnd;
    // The first parse's text, and those of later parses (seldom any).
    TextLines m_FirstText;
    std::vector<TextLines> m_LaterTexts;
    int m_ColCount = 0;
    bool m_HasColName = false;
    std::vector<std::string_view> m_ColName;
    mutable int m_SplitRow = -1;
    // The fields of the line cut last: a plain buffer, so that cutting a line stores each field
    // without a check of its own (room is made for a run of sixteen bytes at a time).
    mutable std::unique_ptr<std::string_view[]> m_Fields;
    mutable size_t m_FieldCount = 0;
    mutable size_t m_FieldRoom = 0;
};

// The table text of the bytes: UTF-8 with every invalid sequence replaced by U+FFFD.
std::string DecodeUtf8(std::string bytes);

}  // namespace Velorn
