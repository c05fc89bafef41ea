#include "framework/tables/txt_reader.h"

#include <cstring>

#include "engine/core/exceptions.h"
#include "framework/core/helper.h"
#include "framework/core/string_format.h"

namespace Velorn {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at `p` (1 to 4), or 0 when the bytes there are not one; in
// that case `bad` is the length of the maximal invalid prefix that one U+FFFD replaces.
size_t SequenceLength(const unsigned char* p, const unsigned char* end, size_t& bad) {
    unsigned char c = p[0];
    size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    for (size_t i = 1; i <= need; ++i) {
        if (p + i >= end || p[i] < lo || p[i] > hi) {
            bad = i;
            return 0;
        }
        lo = 0x80;
        hi = 0xBF;
    }
    return need + 1;
}

// The offset of the first byte that does not begin a valid sequence, or the size when all do.
size_t FirstInvalid(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    const auto* at = p;
    while (at < end) {
        // Plain ASCII runs are the common case: test eight bytes at a time.
        while (end - at >= 8) {
            uint64_t chunk;
            std::memcpy(&chunk, at, 8);
            if (chunk & 0x8080808080808080ULL) break;
            at += 8;
        }
        if (at >= end) break;
        if (*at < 0x80) {
            ++at;
            continue;
        }
        size_t bad = 0;
        size_t len = SequenceLength(at, end, bad);
        if (len == 0) return static_cast<size_t>(at - p);
        at += len;
    }
    return s.size();
}

}  // namespace

std::string DecodeUtf8(std::string bytes) {
    size_t first = FirstInvalid(bytes);
    if (first == bytes.size()) return bytes;
    std::string out;
    out.reserve(bytes.size() + 16);
    out.append(bytes, 0, first);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + first;
    const auto* end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
    while (p < end) {
        if (*p < 0x80) {
            out.push_back(static_cast<char>(*p++));
            continue;
        }
        size_t bad = 0;
        size_t len = SequenceLength(p, end, bad);
        if (len) {
            out.append(reinterpret_cast<const char*>(p), len);
            p += len;
        } else {
            out.append(kReplacement);
            p += bad;
        }
    }
    return out;
}

bool TxtReader::ParseData(std::optional<std::string> fileData, int start_line, int colNameLine) {
    if (!fileData) return false;
    m_FileData.push_back(DecodeUtf8(std::move(*fileData)));
    const std::string& text = m_FileData.back();
    m_ColNameLine = colNameLine;

    const char* p = text.data();
    const char* end = p + text.size();
    int line = 0;
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        // Text after the last LF is not a record.
        if (!lf) break;
        if (line >= start_line) {
            const char* lineEnd = lf;
            if (lineEnd > p && lineEnd[-1] == '\r') --lineEnd;
            size_t first = m_Fields.size();
            m_LineStart.push_back(first);
            const char* field = p;
            while (true) {
                const char* tab =
                    static_cast<const char*>(std::memchr(field, '\t', static_cast<size_t>(lineEnd - field)));
                if (!tab) break;
                m_Fields.emplace_back(field, static_cast<size_t>(tab - field));
                field = tab + 1;
            }
            m_Fields.emplace_back(field, static_cast<size_t>(lineEnd - field));
            if (m_ColCount == 0) m_ColCount = static_cast<int>(m_Fields.size() - first);
        }
        p = lf + 1;
        ++line;
    }
    return true;
}

const std::string& TxtReader::fileData() const {
    static const std::string empty;
    return m_FileData.empty() ? empty : m_FileData.back();
}

std::optional<TxtReader::LineData> TxtReader::GetColName() const {
    if (m_ColNameLine < 0 || m_ColNameLine >= GetRows()) return std::nullopt;
    return GetARow(m_ColNameLine);
}

TxtReader::LineData TxtReader::GetARow(int row) const {
    if (row < 0 || row >= GetRows())
        throw engine::IndexOutOfRangeException(
            Format("Index was outside the bounds of the array. (line {0} of {1})", row, GetRows()));
    size_t begin = m_LineStart[static_cast<size_t>(row)];
    size_t end = static_cast<size_t>(row) + 1 < m_LineStart.size() ? m_LineStart[static_cast<size_t>(row) + 1]
                                                                   : m_Fields.size();
    return LineData(m_Fields.data() + begin, end - begin);
}

std::string_view TxtReader::GetField(int row, int col) const {
    LineData line = GetARow(row);
    if (col < 0 || static_cast<size_t>(col) >= line.size())
        throw engine::IndexOutOfRangeException(
            Format("Index was outside the bounds of the array. (line {0} has {1} fields, field {2} asked)",
                   row, line.size(), col));
    return line[static_cast<size_t>(col)];
}

int TxtReader::GetColIndex(std::string_view colName) const {
    auto names = GetColName();
    if (!names) return -1;
    for (size_t i = 0; i < names->size(); ++i) {
        if ((*names)[i] == colName) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string_view> TxtReader::GetDataAt(int row, int colIndex) const {
    if (row < 0 || row >= GetRows() || colIndex < 0) return std::nullopt;
    return GetField(row, colIndex);
}

std::optional<std::string_view> TxtReader::GetData(int row, std::string_view colName) const {
    if (row >= GetRows()) return std::nullopt;
    return GetDataAt(row, GetColIndex(colName));
}

std::string TxtReader::ReadString(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? std::string(*cell) : std::string();
}

int TxtReader::ReadInt(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Int(*cell) : 0;
}

int64_t TxtReader::ReadInt64(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Int64(*cell) : 0;
}

float TxtReader::ReadFloat(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Float(*cell) : 0.0f;
}

bool TxtReader::ReadBool(int row, std::string_view colName) const {
    auto cell = GetData(row, colName);
    return cell ? Helper::String2Bool(*cell) : false;
}

std::vector<int> TxtReader::ReadIntArray(int row, std::string_view colName, char split) const {
    auto cell = GetData(row, colName);
    if (!cell || !Helper::IsConfigStringValid(*cell)) return {};
    return Helper::String2ListInt(*cell, std::string_view(&split, 1));
}

std::vector<int64_t> TxtReader::ReadInt64Array(int row, std::string_view colName, char split) const {
    std::vector<int64_t> out;
    for (const std::string& piece : ReadStringArray(row, colName, split))
        out.push_back(Helper::String2Int64(piece));
    return out;
}

std::vector<std::string> TxtReader::ReadStringArray(int row, std::string_view colName, char split) const {
    auto cell = GetData(row, colName);
    if (!cell || !Helper::IsConfigStringValid(*cell)) return {};
    return Helper::String2ListString(*cell, std::string_view(&split, 1));
}

}  // namespace Velorn
