/*
 * Checks that the device id is made once, kept in a file in the data folder and replaced when that
 * file is unusable. A new run is imitated by resetting everything and naming the same data folder
 * again, so an id that stays equal must have come from disk.
 */
#include "engine/io/system_info.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/io/application.h"
#include "support/planted_files.h"
#include "support/world_fixture.h"

using engine::SystemInfo;

namespace {

class DeviceIdTest : public testing_support::WorldTest {
  protected:
    std::string IdFile() const { return dataDir() + "/device-id"; }
    // The id the next run of the program on the same data folder reads.
    std::string NextRunsId() {
        // The folder is named after the reset and before the id is asked for, so that the lookup
        // goes to this test's folder.
        testing_support::ResetEverything();
        engine::Application::persistentDataPath(dataDir());
        return SystemInfo::deviceUniqueIdentifier();
    }
};

}  // namespace

TEST_F(DeviceIdTest, TheIdIsMadeOnceAndKeptAcrossRuns) {
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(NextRunsId(), id);
    EXPECT_TRUE(log().Messages(engine::LogType::Warning).empty());
}

// A damaged or refused id file is no id: a new one is made with a warning naming the file, and the
// old file is kept aside.
TEST_F(DeviceIdTest, ADamagedIdFileIsReplacedWithAWarningAndKeptAside) {
    // The length has to be exact: the line-end case holds 32 valid digits and one byte more, and
    // is still damaged.
    struct Case {
        const char* what;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"too short", "0123456789abcdef", "is damaged"},
        {"a line end", "0123456789abcdef0123456789abcdef\n", "is damaged"},
        {"not hexadecimal", "0123456789abcdef0123456789abcdeX", "is damaged"},
        {"empty", "", "is damaged"},
        {"a FIFO", "", "is refused (not a regular file but a FIFO)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts as a new run, so the id comes from the planted file and not from the
        // case before.
        testing_support::ResetEverything();
        engine::Application::persistentDataPath(dataDir());
        log().Clear();
        std::filesystem::remove(IdFile() + ".bad");
        std::optional<testing_support::PlantedFifo> fifo;
        if (std::string(c.what) == "a FIFO")
            fifo.emplace(IdFile());
        else
            std::ofstream(IdFile(), std::ios::binary | std::ios::trunc) << c.bytes;
        std::string id = SystemInfo::deviceUniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_NE(id, c.bytes);
        auto warnings = log().Messages(engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], "The device id file " + IdFile() + " " + c.said + "; moved it to " + IdFile() +
                                   ".bad and made a new id");
        // NextRunsId resets once more, so equality shows that the new id was written and not just
        // returned.
        EXPECT_EQ(NextRunsId(), id) << "the new id is kept";
        std::filesystem::remove(IdFile());
    }
}
