#include "framework/tables/txt_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/format/string_format.h"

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
        // Plain ASCII runs are the common case: 32 bytes at a time where the processor has vector
        // compares (every x86-64 one does), then eight at a time, finding the LFs among them
        // with a zero-byte test (a candidate is checked, since the test may flag a byte after one).
#if defined(__SSE2__)
        const __m128i newline = _mm_set1_epi8('\n');
        while (end - at >= 32) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16));
            if (_mm_movemask_epi8(_mm_or_si128(low, high)) != 0) break;
            if (lineEnds) {
                uint32_t found = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, newline))) |
                                 static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, newline)))
                                     << 16;
                for (; found; found &= found - 1)
                    lf(at + __builtin_ctz(found));
            }
            at += 32;
        }
#endif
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

// Buffers a reader leaves behind for the next one on its thread.
struct SpareBuffers {
    std::vector<uint32_t> lineEnds;
    std::vector<std::string_view> names;
    std::unique_ptr<std::string_view[]> fields;
    size_t fieldRoom = 0;
};
thread_local SpareBuffers t_spare;

// Keeps the larger of two buffers in `kept`, the other (emptied) in `given`.
template <class V>
void KeepLarger(V& kept, V& given) {
    if (given.capacity() > kept.capacity()) kept.swap(given);
    kept.clear();
}

}  // namespace

TxtReader::TxtReader() {
    m_LineEnd.swap(t_spare.lineEnds);
    m_ColName.swap(t_spare.names);
    m_Fields = std::move(t_spare.fields);
    m_FieldRoom = std::exchange(t_spare.fieldRoom, 0);
}

TxtReader::~TxtReader() {
    KeepLarger(t_spare.lineEnds, m_LineEnd);
    KeepLarger(t_spare.names, m_ColName);
    if (m_FieldRoom > t_spare.fieldRoom) {
        t_spare.fields = std::move(m_Fields);
        t_spare.fieldRoom = m_FieldRoom;
    }
}

const TxtReader::TextLines* TxtReader::LastText() const {
    if (!m_LaterTexts.empty()) return &m_LaterTexts.back();
    return m_FirstText.text ? &m_FirstText : nullptr;
}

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
    // The line ends of this text follow those of earlier texts in the one list.
    const size_t firstNew = m_LineEnd.size();
    m_LineEnd.reserve(firstNew + fileData->size() / 48 + 4);
    std::string decoded = std::move(*fileData);
    if (ScanText(decoded, &m_LineEnd) != decoded.size()) {
        // Invalid bytes: repair the text, then find its lines again.
        decoded = DecodeUtf8(std::move(decoded));
        m_LineEnd.resize(firstNew);
        ScanText(decoded, &m_LineEnd);
    }
    auto text = std::make_shared<const std::string>(std::move(decoded));
    m_SplitRow = -1;

    // Only text followed by an LF forms a line; lines before start_line are skipped.
    const size_t lines = m_LineEnd.size() - firstNew;
    const size_t skip = start_line > 0 ? std::min(static_cast<size_t>(start_line), lines) : 0;
    const uint32_t firstBegin = skip == 0 ? 0 : m_LineEnd[firstNew + skip - 1] + 1;
    m_LineEnd.erase(m_LineEnd.begin() + static_cast<std::ptrdiff_t>(firstNew),
                    m_LineEnd.begin() + static_cast<std::ptrdiff_t>(firstNew + skip));
    const char* base = text->data();
    const char* const textEnd = base + text->size();
    (m_FirstText.text ? m_LaterTexts.emplace_back() : m_FirstText) = {std::move(text), firstNew, firstBegin};

    for (size_t i = skip; i < lines; ++i) {
        const int line = static_cast<int>(i);
        if (m_ColCount != 0 && line != colNameLine) {
            if (line > colNameLine) break;
            continue;
        }
        const char* begin = base + (i == skip ? firstBegin : m_LineEnd[firstNew + i - skip - 1] + 1);
        Split(begin, base + m_LineEnd[firstNew + i - skip], textEnd);
        if (m_ColCount == 0) m_ColCount = static_cast<int>(m_FieldCount);
        if (line == colNameLine) {
            m_ColName.assign(m_Fields.get(), m_Fields.get() + m_FieldCount);
            m_HasColName = true;
        }
    }
    return true;
}

void TxtReader::FieldRoom(size_t count) const {
    if (count <= m_FieldRoom) return;
    size_t room = std::max<size_t>(32, m_FieldRoom * 2);
    while (room < count)
        room *= 2;
    auto grown = std::make_unique<std::string_view[]>(room);
    std::copy(m_Fields.get(), m_Fields.get() + m_FieldCount, grown.get());
    m_Fields = std::move(grown);
    m_FieldRoom = room;
}

void TxtReader::Split(const char* begin, const char* lf, const char* textEnd) const {
    const char* end = lf > begin && lf[-1] == '\r' ? lf - 1 : lf;
    // Worked on in locals, written back at the end: a field's length stored through a member
    // would make the compiler read the count back after every field.
    std::string_view* out = m_Fields.get();
    size_t count = 0;
    size_t room = m_FieldRoom;
    auto makeRoom = [&](size_t more) {
        if (room - count >= more) return;
        m_FieldCount = count;
        FieldRoom(count + more);
        out = m_Fields.get();
        room = m_FieldRoom;
    };
    const char* field = begin;
    auto cut = [&](const char* tab) {
        out[count++] = std::string_view(field, static_cast<size_t>(tab - field));
        field = tab + 1;
    };
    const char* at = begin;
#if defined(__SSE2__)
    // A line's TABs come out of vector compares, however short its fields: 64 bytes at a time
    // while the text goes on that far (what lies past the line is masked off), so that an ordinary
    // line is one run over the bits of one mask, then 16 at a time near the end of the text.
    const __m128i tab = _mm_set1_epi8('\t');
    auto tabsAt = [&](const char* p) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, tab)));
    };
    for (; at < end && textEnd - at >= 64; at += 64) {
        uint64_t found = uint64_t{tabsAt(at)} | uint64_t{tabsAt(at + 16)} << 16 |
                         uint64_t{tabsAt(at + 32)} << 32 | uint64_t{tabsAt(at + 48)} << 48;
        if (end - at < 64) found &= (uint64_t{1} << (end - at)) - 1;
        makeRoom(65);
        for (; found; found &= found - 1)
            cut(at + __builtin_ctzll(found));
    }
    if (at > end) at = end;
    for (; end - at >= 16; at += 16) {
        makeRoom(17);
        for (unsigned found = tabsAt(at); found; found &= found - 1)
            cut(at + __builtin_ctz(found));
    }
    // The rest of the line in one more compare, when the text goes on far enough to read sixteen
    // bytes (what lies past the line is masked off).
    if (at < end && textEnd - at >= 16) {
        makeRoom(17);
        for (unsigned found = tabsAt(at) & ((1u << (end - at)) - 1); found; found &= found - 1)
            cut(at + __builtin_ctz(found));
        at = end;
    }
#endif
    for (; at < end; ++at) {
        if (*at != '\t') continue;
        makeRoom(2);
        cut(at);
    }
    makeRoom(1);
    out[count++] = std::string_view(field, static_cast<size_t>(end - field));
    m_FieldCount = count;
}

const std::string& TxtReader::fileData() const {
    static const std::string empty;
    const TextLines* last = LastText();
    return last ? *last->text : empty;
}

const std::shared_ptr<const std::string>& TxtReader::sharedText() const {
    static const std::shared_ptr<const std::string> none;
    const TextLines* last = LastText();
    return last ? last->text : none;
}

int TxtReader::GetRows() const {
    return static_cast<int>(m_LineEnd.size());
}

std::optional<TxtReader::LineData> TxtReader::GetColName() const {
    if (!m_HasColName) return std::nullopt;
    return LineData(m_ColName);
}

void TxtReader::NoSuchLine(int row) const {
    throw engine::IndexOutOfRangeException(
        Format("Index was outside the bounds of the array. (line {0} of {1})", row, GetRows()));
}

TxtReader::LineData TxtReader::SplitRow(int row) const {
    if (row < 0 || row >= GetRows()) NoSuchLine(row);
    // The text of the parse the line came from: the last whose first line is at or before it.
    const size_t r = static_cast<size_t>(row);
    const TextLines* text = &m_FirstText;
    for (size_t t = m_LaterTexts.size(); t-- > 0;) {
        if (m_LaterTexts[t].firstLine <= r) {
            text = &m_LaterTexts[t];
            break;
        }
    }
    const TextLines& lines = *text;
    const char* base = lines.text->data();
    const char* begin = base + (r == lines.firstLine ? lines.firstBegin : m_LineEnd[r - 1] + 1);
    Split(begin, base + m_LineEnd[r], base + lines.text->size());
    m_SplitRow = row;
    return LineData(m_Fields.get(), m_FieldCount);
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
