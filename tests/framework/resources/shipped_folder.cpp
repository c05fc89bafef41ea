#include "shipped_folder.h"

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

}  // namespace testing_support
