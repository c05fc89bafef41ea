/*
 * Points the application's data path at a folder of its own, writes files under that folder's
 * Resources directory and loads them through engine::Resources by relative path without extension.
 * What a load did is judged by the pointer it returns and by the error lines the fixture's log
 * holds afterwards. The old data path is saved before it is replaced and restored before the world
 * goes down, so other tests see it unchanged.
 */
#include "engine/assets/resources.h"

#include <filesystem>
#include <fstream>

#include "engine/io/application.h"
#include "support/planted_files.h"
#include "support/world_fixture.h"

namespace {

class ResourceFilesTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        saved_ = engine::Application::dataPath();
        shipped_ = dataDir() + "/shipped";
        engine::Application::dataPath(shipped_);
    }
    void TearDown() override {
        engine::Application::dataPath(saved_);
        WorldTest::TearDown();
    }
    // An output stream creates no directories, so the parents are made first. The stream is a
    // temporary that closes at the end of its statement, which puts the bytes on disk before any
    // load. The returned path is the string the error line is searched for.
    std::string Ship(const std::string& relative, const std::string& bytes) {
        std::string path = shipped_ + "/Resources/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string shipped_;

  private:
    std::string saved_;
};

}  // namespace

// A shipped file that cannot become its asset is damage, reported with one error line that names
// it; the load answers nothing, as for a missing file.
TEST_F(ResourceFilesTest, AFileThatDoesNotDecodeOrIsTooLargeIsOneErrorLineNamingIt) {
    struct Case {
        std::string name;
        std::string file;
        std::string line;
    } cases[] = {
        {"UI/Broken", Ship("UI/Broken.png", "\x89PNG\r\n\x1a\n not really"),
         "it does not decode as an image"},
        {"UI/Photo", Ship("UI/Photo.jpg", "\xFF\xD8\xFF broken"), "it does not decode as an image"},
        {"Audio/Click", Ship("Audio/Click.wav", "RIFFxxxxWAVEjunk"), "it does not decode as a sound"},
        {"UI/Huge", shipped_ + "/Resources/UI/Huge.png",
         "67108865 bytes, more than the 67108864 bytes an image may have"},
    };
    // (64u << 20) + 1 is 67108865, one byte past the limit quoted in the expected line.
    testing_support::PlantSparseFile(cases[3].file, (64u << 20) + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        EXPECT_EQ(engine::Resources::Load(c.name), nullptr);
        auto errors = log().Messages(engine::LogType::Error);
        // ASSERT and not EXPECT, because errors[0] below needs at least one element.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.file), std::string::npos) << errors[0];
        EXPECT_TRUE(errors[0].ends_with(c.line)) << errors[0];
    }
    // A text resource is its bytes, whatever they hold.
    Ship("Config/Notes.json", "\x89PNG not json");
    log().Clear();
    EXPECT_NE(engine::Resources::Load("Config/Notes"), nullptr);
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
}
