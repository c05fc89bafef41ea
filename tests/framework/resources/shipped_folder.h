// A test's own shipped package: a temporary folder that stands in for the engine's data path while
// the fixture lives, with helpers to put shipped and downloaded files in place.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "support/world_fixture.h"

namespace testing_support {

class ShippedFolderTest : public WorldTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    const std::string& shippedDir() const { return shippedDir_; }
    // Writes <shipped>/<relative> (folders made as needed).
    void Ship(const std::string& relative, const std::string& bytes);
    // Writes <persistent>/Res/<relative>, a downloaded copy.
    void Download(const std::string& relative, const std::string& bytes);
    static void WriteFile(const std::string& path, const std::string& bytes);
    // An asset package (a zip archive) of text entries at `path`, folders made as needed.
    static void ShipPackage(const std::string& path,
                            const std::vector<std::pair<std::string, std::string>>& entries);

  private:
    std::string shippedDir_;
    std::string savedDataPath_;
};

}  // namespace testing_support
