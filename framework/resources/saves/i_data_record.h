// IDataRecord: the key-value record store's operations, so that another store can stand in for
// the default one.
#pragma once
#include <string>

namespace Velorn {

class IDataRecord {
  public:
    virtual ~IDataRecord() = default;
    // Loads the stored string.
    virtual void Init() = 0;
    // Empties the store; the stored string is replaced at the next Save.
    virtual void Reset() = 0;
    // When something changed: writes the stored string and the preference store to disk.
    virtual void Save() = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    // Kept in memory until Save.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    // The key's integer (0 when absent) plus offset.
    virtual void AddInt(const std::string& key, int offset) = 0;
};

}  // namespace Velorn
