// DataRecord_Default: the record store kept as "|key:value" entries, in the order keys were first
// set or read, in the preference "DataRecord". Values change in memory and reach the preference
// store only through Save. Keys never hold "|" or ":" and values never hold "|": a change that
// would is refused with a warning, and a stored value that does not read as the type asked for
// answers the caller's default with a warning. Main thread only.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resources/saves/i_data_record.h"

namespace Velorn {

class DataRecord_Default : public IDataRecord {
  public:
    static constexpr const char* PREF_KEY = "DataRecord";

    // One entry; the typed views convert the stored text on every access.
    class RecordCell {
      public:
        RecordCell(std::string key, std::string value) : key(std::move(key)), stringValue(std::move(value)) {}
        std::string key;
        std::string stringValue;

        bool boolValue() const { return stringValue == "1"; }
        void boolValue(bool value) { stringValue = value ? "1" : "0"; }
        // 0 for an empty text; no value when the text is not a decimal 32-bit integer.
        std::optional<int> intValue() const;
        void intValue(int value) { stringValue = std::to_string(value); }
        // 0 for an empty text; no value when the text is not a number.
        std::optional<float> floatValue() const;
        void floatValue(float value);
    };

    void Init() override;
    void Reset() override;
    void Save() override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void AddInt(const std::string& key, int offset) override;
    // What Save does; for the application's quit.
    void OnApplicationQuit() { Save(); }

    bool isDirty() const { return m_IsMapDirty; }
    // The stored string as Save would write it.
    std::string Serialize() const;

  private:
    RecordCell* Find(const std::string& key);
    // The cell of the key, made when missing and marked changed; nullptr (with a warning) for a key
    // the stored form cannot hold.
    RecordCell* Writable(const std::string& key);

    std::vector<RecordCell> m_Cells;
    std::unordered_map<std::string, size_t> m_DataMap;
    bool m_IsMapDirty = false;
};

}  // namespace Velorn
