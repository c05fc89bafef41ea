// A fresh world for tests of the player record: its file in the test's data folder, read and
// written as JSON text, and the next run of the program on the same folder.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "support/world_fixture.h"

namespace testing_support {

class RecordTest : public WorldTest {
  protected:
    // The record file's JSON (null when there is none or it does not read).
    static nlohmann::json SavedJson();
    // Writes the record file as an older version would have: `record` is the player record object.
    static void WriteSavedRecord(const nlohmann::json& record);
    static std::string FileBytes();
    // Forgets everything in memory, as a new process on the same data folder.
    void NextRun();
};

}  // namespace testing_support
