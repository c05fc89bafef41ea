/*
 * Points the engine's data path at a folder beside the test's data directory for the length of one
 * test, and writes files there, among the downloads or into a zip package. SetUp saves the old
 * path and TearDown puts it back, so Ship, which builds on the folder name, belongs between the
 * two.
 */
#include "shipped_folder.h"

#include <zip.h>

#include <filesystem>
#include <fstream>

#include "engine/io/application.h"

namespace testing_support {

void ShippedFolderTest::SetUp() {
    WorldTest::SetUp();
    savedDataPath_ = engine::Application::dataPath();
    shippedDir_ = dataDir() + "-shipped";
    std::filesystem::create_directories(shippedDir_);
    engine::Application::dataPath(shippedDir_);
}

void ShippedFolderTest::TearDown() {
    // Restored before the base teardown, which then sees the path that was set when its own SetUp
    // ended.
    engine::Application::dataPath(savedDataPath_);
    WorldTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(shippedDir_, ec);
}

void ShippedFolderTest::WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void ShippedFolderTest::Ship(const std::string& relative, const std::string& bytes) {
    WriteFile(shippedDir_ + "/" + relative, bytes);
}

void ShippedFolderTest::Download(const std::string& relative, const std::string& bytes) {
    WriteFile(dataDir() + "/Res/" + relative, bytes);
}

void ShippedFolderTest::ShipPackage(const std::string& path,
                                    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // libzip keeps pointers to these buffers and reads them in zip_close, so the copies must live
    // until then; reserving up front stops the vector from moving them.
    std::vector<std::string> keep;
    keep.reserve(entries.size());
    for (auto& [name, text] : entries) {
        keep.push_back(text);
        zip_source_t* source = zip_source_buffer(archive, keep.back().data(), keep.back().size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace testing_support
