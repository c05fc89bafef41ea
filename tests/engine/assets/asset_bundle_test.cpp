#include "engine/assets/asset_bundle.h"

#include <cstdint>
#include <fstream>

#include "engine/assets/asset.h"
#include "support/world_fixture.h"
#include "support/zip_builder.h"

namespace {

using Entry = testing_support::ZipEntry;
using testing_support::HonestEntry;
using testing_support::ZipPackage;

class AssetBundleTest : public testing_support::WorldTest {
  protected:
    std::shared_ptr<engine::AssetBundle> Open(const std::vector<Entry>& entries) {
        path = dataDir() + "/package.ab";
        std::ofstream(path, std::ios::binary) << ZipPackage(entries);
        return engine::AssetBundle::LoadFromFile(path);
    }
    std::string path;
};

}  // namespace

// A package may declare any size for an entry and inflate to any size: what it declares is never
// allocated up front, and more than the limit, or more or less than declared, is refused.
TEST_F(AssetBundleTest, HostileEntrySizesAreRefusedAndLoggedAndTheRestLoads) {
    constexpr uint64_t limit = engine::AssetBundle::kMaxEntrySize;
    Entry declared4g = HonestEntry("declared4g.txt", 0, "tiny");
    declared4g.declaredSize = 0xFFFFFFF0u;
    Entry huge64 = HonestEntry("zip64.txt", 0, "tiny");
    huge64.declaredSize = uint64_t{1} << 50;
    huge64.zip64 = true;
    Entry bomb = HonestEntry("bomb.txt", 8 << 20);
    bomb.declaredSize = 1000;
    Entry shortEntry = HonestEntry("short.txt", 0, "tiny");
    shortEntry.declaredSize = 60 << 20;
    struct Case {
        Entry entry;
        std::string why;
    } cases[] = {
        {declared4g, "it declares 4294967280 bytes, more than the limit of " + std::to_string(limit)},
        {huge64, "it declares 1125899906842624 bytes, more than the limit of " + std::to_string(limit)},
        {HonestEntry("over.txt", limit + 1), "it declares " + std::to_string(limit + 1) + " bytes"},
        {bomb, ""},
        {shortEntry, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.name);
        log().Clear();
        auto bundle = Open({HonestEntry("good.txt", 3, "text"), c.entry});
        ASSERT_NE(bundle, nullptr);
        EXPECT_EQ(bundle->LoadAsset(c.entry.name), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Error,
                                   "Package entry refused: " + c.entry.name + " in " + path + ": " + c.why));
        auto good = std::dynamic_pointer_cast<engine::TextAsset>(bundle->LoadAsset("good"));
        ASSERT_NE(good, nullptr);
        EXPECT_EQ(good->text(), std::string(3, '\0') + "text");
    }
}

TEST_F(AssetBundleTest, AnEntryAtTheLimitLoads) {
    auto bundle = Open({HonestEntry("full.txt", engine::AssetBundle::kMaxEntrySize)});
    ASSERT_NE(bundle, nullptr);
    auto full = std::dynamic_pointer_cast<engine::TextAsset>(bundle->LoadAsset("full"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->bytes().size(), engine::AssetBundle::kMaxEntrySize);
}
