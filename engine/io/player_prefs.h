// The preference store: small int, float and string values under text keys, kept in memory and
// written to "prefs.json" in the persistent data folder by Save (and when the application quits).
// The file is read on first use; a damaged file is reported, moved aside and the store starts empty;
// a single entry of the wrong kind or out of range is reported and dropped alone. A file that exists
// but cannot be read is reported and never saved over in that run. Floats that JSON numbers cannot
// hold (NaN, infinities) are stored as the texts "NaN", "Infinity" and "-Infinity".
#pragma once
#include <string>

namespace engine {

class PlayerPrefs {
  public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // False when the file could not be written (or could not be read at start); the values stay in
    // memory and the next Save retries.
    static bool Save();

    static std::string FilePath();
    // Test support: forget the values in memory; the next use reads the file of the current folder.
    static void Unload();
};

}  // namespace engine
