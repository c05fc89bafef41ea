// Helpers for tests of the data tables: table texts written where the table loader finds them
// first (the downloaded "Res/config/" folder of the test's data folder), and frames stepped until a
// condition holds while reader threads run on the real clock.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/io/application.h"
#include "support/world_fixture.h"

namespace testing_support {

// Makes `language` the device's language and reads its shipped language table at once.
void ReadShippedLanguageTable(engine::SystemLanguage language);

class TableTest : public WorldTest {
  public:
    // Writes "<Res>/config/<name>.txt".
    static void WriteTable(const std::string& name, const std::string& text);
    static void RemoveTable(const std::string& name);
    // Points the cloud text service at a local folder (file://) of this test and writes a file of
    // the application's cloud folder there.
    void UseCloudFolder();
    void WriteCloud(const std::string& fileName, const std::string& text);
    // Steps frames (sleeping a little between them) until `done` answers true; false after about
    // five seconds without it.
    static bool StepUntil(const std::function<bool()>& done);
    // A table text of the given header lines (TAB between cells) and data rows.
    static std::string Table(const std::vector<std::vector<std::string>>& lines);
};

}  // namespace testing_support
