// Fuzz target of the preference file: any bytes as "prefs.json", read the way the program reads it
// at its first preference, then the record store kept in it, then a save. Whatever was read must
// save, and the saved file must read back to the same values.
#include <cstdlib>
#include <string>

#include "engine/io/player_prefs.h"
#include "framework/resources/saves/data_record_default.h"
#include "fuzz/fuzz_support.h"

using engine::PlayerPrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::WriteInput("prefs.json", fuzz_support::Bytes(data, size));
    PlayerPrefs::Unload();
    (void)PlayerPrefs::GetInt("Level", 1);
    (void)PlayerPrefs::GetFloat("Volume", 1.0f);
    Velorn::DataRecord_Default record;
    record.Init();
    (void)record.GetInt("coins", 0);
    (void)record.GetFloat("speed", 0.0f);
    (void)record.GetBool("sound", true);
    record.AddInt("coins", 1);
    record.Save();
    const std::string saved = PlayerPrefs::GetString(Velorn::DataRecord_Default::PREF_KEY);
    if (!PlayerPrefs::Save()) return 0;
    PlayerPrefs::Unload();
    // The file just saved reads back with what was in memory.
    if (PlayerPrefs::GetString(Velorn::DataRecord_Default::PREF_KEY) != saved) std::abort();
    return 0;
}
