/*
 * Parses one preference string into cells, serves typed reads and writes from them, and writes the
 * string back on Save. The cells keep the order of the entries, and a map leads from each key to
 * its index in the vector. Setters go through Writable, which checks the key and marks the store
 * dirty; getters use Find and never create a cell. Init replaces whatever is in memory, so unsaved
 * changes are lost when it runs again.
 */
#include "framework/resources/saves/data_record_default.h"

#include <limits>

#include "engine/io/player_prefs.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"

namespace Velorn {

// Parsing in 64 bits first lets the range check catch values an int cannot hold: "2147483648"
// parses but yields no value.
std::optional<int> DataRecord_Default::RecordCell::intValue() const {
    if (stringValue.empty()) return 0;
    std::optional<int64_t> value = Helper::TryParseInt64(stringValue);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> DataRecord_Default::RecordCell::floatValue() const {
    if (stringValue.empty()) return 0.0f;
    return Helper::TryParseFloat(stringValue);
}

void DataRecord_Default::RecordCell::floatValue(float value) {
    stringValue = NumberText(value);
}

// Splits at each bar. For "|a:1|b:2" the first piece is empty and skipped, then come "a:1" and
// "b:2"; with no bar left, start becomes size + 1 = 9, which ends the loop.
void DataRecord_Default::Init() {
    m_Cells.clear();
    m_DataMap.clear();
    std::string stored = engine::PlayerPrefs::GetString(PREF_KEY, "");
    size_t start = 0;
    while (start <= stored.size()) {
        size_t bar = stored.find('|', start);
        std::string piece = stored.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        start = bar == std::string::npos ? stored.size() + 1 : bar + 1;
        if (piece.empty()) continue;
        // Only the first colon separates, so a value may hold colons: "k:a:b" gives key "k" and
        // value "a:b".
        size_t colon = piece.find(':');
        if (colon == std::string::npos) {
            Log::w("DataRecord: skipped an entry without a value: {0}", piece);
            continue;
        }
        std::string key = piece.substr(0, colon);
        std::string value = piece.substr(colon + 1);
        // For a repeated key the last value wins, at the position of the first.
        if (RecordCell* cell = Find(key)) {
            cell->stringValue = std::move(value);
        } else {
            // The index must be taken before the cell is appended, and the key copied into the map
            // before it is moved from.
            m_DataMap.emplace(key, m_Cells.size());
            m_Cells.emplace_back(std::move(key), std::move(value));
        }
    }
    m_IsMapDirty = false;
}

// Unlike Init, this leaves the store dirty, so the next Save overwrites the stored string with an
// empty one.
void DataRecord_Default::Reset() {
    m_Cells.clear();
    m_DataMap.clear();
    m_IsMapDirty = true;
}

// Each entry brings its own leading bar, which Init reads back as an empty first piece.
std::string DataRecord_Default::Serialize() const {
    std::string text;
    for (const RecordCell& cell : m_Cells) {
        text += '|';
        text += cell.key;
        text += ':';
        text += cell.stringValue;
    }
    return text;
}

void DataRecord_Default::Save() {
    if (!m_IsMapDirty) return;
    engine::PlayerPrefs::SetString(PREF_KEY, Serialize());
    // A failed disk write leaves the change pending, so that the next Save tries again.
    if (engine::PlayerPrefs::Save()) m_IsMapDirty = false;
}

// The pointer leads into the vector, so adding a cell may invalidate it; use it at once and do not
// keep it.
DataRecord_Default::RecordCell* DataRecord_Default::Find(const std::string& key) {
    auto it = m_DataMap.find(key);
    return it == m_DataMap.end() ? nullptr : &m_Cells[it->second];
}

// The dirty mark is set even if the caller then writes the same text again.
DataRecord_Default::RecordCell* DataRecord_Default::Writable(const std::string& key) {
    if (key.find_first_of("|:") != std::string::npos) {
        Log::w("DataRecord: a key may not hold \"|\" or \":\": {0}", key);
        return nullptr;
    }
    RecordCell* cell = Find(key);
    if (!cell) {
        m_DataMap.emplace(key, m_Cells.size());
        cell = &m_Cells.emplace_back(key, std::string());
    }
    m_IsMapDirty = true;
    return cell;
}

// The default answers only for a missing key; any stored text other than "1" reads as false.
bool DataRecord_Default::GetBool(const std::string& key, bool defaultValue) {
    RecordCell* cell = Find(key);
    return cell ? cell->boolValue() : defaultValue;
}

std::string DataRecord_Default::GetString(const std::string& key, const std::string& defaultValue) {
    RecordCell* cell = Find(key);
    return cell ? cell->stringValue : defaultValue;
}

// An entry with empty text gives 0, not the default, since floatValue treats it as a number.
float DataRecord_Default::GetFloat(const std::string& key, float defaultValue) {
    RecordCell* cell = Find(key);
    if (!cell) return defaultValue;
    std::optional<float> value = cell->floatValue();
    if (value) return *value;
    Log::w("DataRecord: the value of {0} is not a number: {1}", key, cell->stringValue);
    return defaultValue;
}

int DataRecord_Default::GetInt(const std::string& key, int defaultValue) {
    RecordCell* cell = Find(key);
    if (!cell) return defaultValue;
    std::optional<int> value = cell->intValue();
    if (value) return *value;
    Log::w("DataRecord: the value of {0} is not an integer: {1}", key, cell->stringValue);
    return defaultValue;
}

// The value is checked before Writable runs, so a refused value neither creates a cell nor marks
// the store dirty. A bar inside a value would split the entry at the next Init.
void DataRecord_Default::SetString(const std::string& key, const std::string& value) {
    if (value.find('|') != std::string::npos) {
        Log::w("DataRecord: the value of {0} may not hold \"|\"", key);
        return;
    }
    if (RecordCell* cell = Writable(key)) cell->stringValue = value;
}

void DataRecord_Default::SetBool(const std::string& key, bool value) {
    if (RecordCell* cell = Writable(key)) cell->boolValue(value);
}

void DataRecord_Default::SetFloat(const std::string& key, float value) {
    if (RecordCell* cell = Writable(key)) cell->floatValue(value);
}

void DataRecord_Default::SetInt(const std::string& key, int value) {
    if (RecordCell* cell = Writable(key)) cell->intValue(value);
}

// A missing key counts from 0, so adding 5 to it stores "5".
void DataRecord_Default::AddInt(const std::string& key, int offset) {
    RecordCell* existing = Find(key);
    std::optional<int> current = existing ? existing->intValue() : std::optional<int>(0);
    if (!current) {
        Log::w("DataRecord: the value of {0} is not an integer, counting from 0: {1}", key,
               existing->stringValue);
        current = 0;
    }
    // The sum is made in 64 bits because overflow of a signed int is undefined; the cast then
    // keeps the low 32 bits, so 2147483647 + 1 is stored as -2147483648.
    if (RecordCell* cell = Writable(key))
        cell->intValue(static_cast<int>(static_cast<int64_t>(*current) + offset));
}

}  // namespace Velorn
