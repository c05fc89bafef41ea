#include "framework/tables/txt_reader.h"

#include <algorithm>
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

// The offset of the first byte that does not begin a valid sequence (the size when all do), with
// the offset of every LF before it appended to `lineEnds` (when given): one pass does both.
size_t ScanText(const std::string& s, std::vector<uint32_t>* lineEnds) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* end = p + s.size();
    const auto* at = p;
    auto lf = [&](const unsigned char* q) {
        if (lineEnds) lineEnds->push_back(static_cast<uint32_t>(q - p));
    };
    while (at < end) {
        // Plain ASCII runs are the common case: eight bytes at a time, finding the LFs among them
        // with a zero-byte test (a candidate is checked, since the test may flag a byte after one).
        while (end - at >= 8) {
            uint64_t chunk;
            std::memcpy(&chunk, at, 8);
            if (chunk & 0x8080808080808080ULL) break;
            if (lineEnds) {
                uint64_t x = chunk ^ 0x0A0A0A0A0A0A0A0AULL;
                uint64_t found = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
                while (found) {
                    const unsigned char* q = at + (__builtin_ctzll(found) >> 3);
                    if (*q == '\n') lf(q);
                    found &= found - 1;
                }
            }
            at += 8;
        }
        if (at >= end) break;
        if (*at < 0x80) {
            if (*at == '\n') lf(at);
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
    size_t first = ScanText(bytes, nullptr);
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
    // Line ends are kept as 32-bit offsets; a table text is far below 4 GiB.
    if (fileData->size() >= UINT32_MAX)
        throw engine::ArgumentOutOfRangeException("the table text is too large");
    std::vector<uint32_t> lineEnds;
    lineEnds.reserve(fileData->size() / 48 + 4);
    std::string decoded = std::move(*fileData);
    if (ScanText(decoded, &lineEnds) != decoded.size()) {
        // Invalid bytes: repair the text, then find its lines again.
        decoded = DecodeUtf8(std::move(decoded));
        lineEnds.clear();
        ScanText(decoded, &lineEnds);
    }
    auto text = std::make_shared<const std::string>(std::move(decoded));
    m_FileData.push_back(text);
    m_SplitRow = -1;
    if (m_Scratch.capacity() < 512) m_Scratch.reserve(512);

    // Only text followed by an LF forms a line; lines before start_line are skipped.
    const size_t skip = start_line > 0 ? std::min(static_cast<size_t>(start_line), lineEnds.size()) : 0;
    const uint32_t firstBegin = skip == 0 ? 0 : lineEnds[skip - 1] + 1;
    m_Texts.push_back({m_LineEnd.size(), firstBegin, text.get()});
    m_LineEnd.insert(m_LineEnd.end(), lineEnds.begin() + static_cast<std::ptrdiff_t>(skip), lineEnds.end());

    const char* base = text->data();
    for (size_t i = skip; i < lineEnds.size(); ++i) {
        const int line = static_cast<int>(i);
        if (m_ColCount != 0 && line != colNameLine) {
            if (line > colNameLine) break;
            continue;
        }
        const char* begin = base + (i == 0 ? 0 : lineEnds[i - 1] + 1);
        std::vector<std::string_view> fields;
        Split(begin, base + lineEnds[i], fields);
        if (m_ColCount == 0) m_ColCount = static_cast<int>(fields.size());
        if (line == colNameLine) m_ColName = std::move(fields);
    }
    return true;
}

void TxtReader::Split(const char* begin, const char* lf, std::vector<std::string_view>& out) {
    const char* end = lf > begin && lf[-1] == '\r' ? lf - 1 : lf;
    out.clear();
    const char* field = begin;
    while (const char* tab =
               static_cast<const char*>(std::memchr(field, '\t', static_cast<size_t>(end - field)))) {
        out.emplace_back(field, static_cast<size_t>(tab - field));
        field = tab + 1;
    }
    out.emplace_back(field, static_cast<size_t>(end - field));
}

const std::string& TxtReader::fileData() const {
    static const std::string empty;
    return m_FileData.empty() ? empty : *m_FileData.back();
}

const std::shared_ptr<const std::string>& TxtReader::sharedText() const {
    static const std::shared_ptr<const std::string> none;
    return m_FileData.empty() ? none : m_FileData.back();
}

int TxtReader::GetRows() const {
    return static_cast<int>(m_LineEnd.size());
}

std::optional<TxtReader::LineData> TxtReader::GetColName() const {
    if (!m_ColName) return std::nullopt;
    return LineData(*m_ColName);
}

TxtReader::LineData TxtReader::SplitRow(int row) const {
    if (row < 0 || row >= GetRows())
        throw engine::IndexOutOfRangeException(
            Format("Index was outside the bounds of the array. (line {0} of {1})", row, GetRows()));
    // The text of the parse the line came from: the last whose first line is at or before it.
    size_t t = m_Texts.size() - 1;
    while (m_Texts[t].firstLine > static_cast<size_t>(row))
        --t;
    const TextLines& lines = m_Texts[t];
    const char* base = lines.text->data();
    const size_t r = static_cast<size_t>(row);
    const char* begin = base + (r == lines.firstLine ? lines.firstBegin : m_LineEnd[r - 1] + 1);
    Split(begin, base + m_LineEnd[r], m_Scratch);
    m_SplitRow = row;
    return LineData(m_Scratch);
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
