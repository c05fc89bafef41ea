/*
 * Checks the text file that remembers which bundles of a package were updated, one line each as
 * name:md5:size:build time. The tests write the file by hand, let Load parse it, extend it with
 * AddRecord and replay it onto an AssetDataTable. File text and in-memory list are checked
 * separately, because a record has to reach both. The hand-written file must be in place before
 * Load is called.
 */
#include "framework/resources/hotupdate/res_update_record.h"

#include "engine/io/file_io.h"
#include "framework/resources/packages/asset_data_table.h"
#include "framework/resources/hotupdate/res_package.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

class ResUpdateRecordTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        package = std::make_shared<ResPackage>("ui/main", "sub/");
        record = std::make_unique<ResUpdateRecord>(package);
    }
    std::string path() const { return dataDir() + "/Res/sub/ui/main/update_config.bin"; }
    void WriteRecordFile(const std::string& text) const {
        ASSERT_TRUE(engine::FileIo::WriteAtomic(path(), text));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& cell : record->records())
            names.push_back(cell.name);
        return names;
    }

    std::shared_ptr<ResPackage> package;
    std::unique_ptr<ResUpdateRecord> record;
};

}  // namespace

TEST_F(ResUpdateRecordTest, TheFileLivesInThePackagesFolderUnderRes) {
    EXPECT_EQ(record->recordFilePath(), path());
}

TEST_F(ResUpdateRecordTest, LinesBecomeRecordsAndShortOrEmptyLinesAreSkipped) {
    // Four fields make a record. The line short:m:5 has three and is dropped, the extra fields
    // after 200 are ignored, and the last line counts although no newline ends it.
    WriteRecordFile("a.ab:m1:10:100\n\nshort:m:5\nb.ab:m2:20:200:extra:fields\nlast.ab:m3:30:300");
    record->Load();
    ASSERT_EQ(Names(), (std::vector<std::string>{"a.ab", "b.ab", "last.ab"}));
    const auto& last = record->records()[2];
    EXPECT_EQ(last.md5, "m3");
    EXPECT_EQ(last.fileSize, 30);
    EXPECT_EQ(last.buildTime, 300);
    EXPECT_TRUE(record->isOpen());
}

TEST_F(ResUpdateRecordTest, AnEmptyOrMissingFileLoadsNothingWithoutAnError) {
    record->Load();
    EXPECT_TRUE(record->records().empty());
    EXPECT_FALSE(record->isOpen());
    // Loading must not create the file as a side effect; AddRecord does that.
    EXPECT_FALSE(engine::FileIo::Exists(path()));
    WriteRecordFile("");
    record->Load();
    EXPECT_TRUE(record->records().empty());
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
    EXPECT_TRUE(log().Messages(engine::LogType::Exception).empty());
}

TEST_F(ResUpdateRecordTest, ANumberThatDoesNotParseEndsTheReadingAndKeepsWhatCameBefore) {
    struct Case {
        // A size that is no number, a build time that is no number, and a size of 2^32, one more
        // than 32 bits can hold.
        const char* badLine;
    } cases[] = {{"bad.ab:m:ten:1"}, {"bad.ab:m:1:later"}, {"bad.ab:m:4294967296:1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badLine);
        log().Clear();
        WriteRecordFile(std::string("a.ab:m1:10:100\n") + c.badLine + "\nc.ab:m3:30:300\n");
        // A new object for each case, so that Names() cannot show records left from the case
        // before.
        record = std::make_unique<ResUpdateRecord>(package);
        record->Load();
        EXPECT_EQ(Names(), std::vector<std::string>{"a.ab"});
        EXPECT_EQ(log().Messages(engine::LogType::Exception).size(), 1u);
    }
}

TEST_F(ResUpdateRecordTest, RecordsAddedAfterALoadFollowTheExistingLines) {
    WriteRecordFile("a.ab:m1:10:100\n");
    record->Load();
    record->AddRecord("b.ab", "m2", 20, 200);
    record->AddRecord("c.ab", "m3", 30, 300);
    // Read while the record is still open, so each added line must have reached the file without
    // waiting for Close.
    EXPECT_EQ(engine::FileIo::ReadAll(path()), "a.ab:m1:10:100\nb.ab:m2:20:200\nc.ab:m3:30:300\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.ab", "b.ab", "c.ab"}));
}

TEST_F(ResUpdateRecordTest, TheFirstRecordCreatesTheFileAndItsFolders) {
    // No Load comes first, so AddRecord has to open the file itself. The build time needs more
    // than 32 bits, unlike the size, and must survive the round trip.
    record->AddRecord("ui/one.ab", "abc", 7, 123456789012345);
    EXPECT_EQ(engine::FileIo::ReadAll(path()), "ui/one.ab:abc:7:123456789012345\n");
    record->Close();
    EXPECT_FALSE(record->isOpen());
    ResUpdateRecord again(package);
    again.Load();
    ASSERT_EQ(again.records().size(), 1u);
    EXPECT_EQ(again.records()[0].buildTime, 123456789012345);
}

TEST_F(ResUpdateRecordTest, ReplayUpdatesKnownUnitsInPlaceAndAddsTheOthersWithTheirSize) {
    AssetDataTable table;
    table.AddAssetBundleName("ui/known.ab", std::nullopt, "old", 1, 5, nullptr);
    // Kept to compare after the replay: a known unit must be changed in place, so pointers to it
    // that others hold stay valid.
    ABUnit* known = table.GetABUnit("ui/known.ab");
    WriteRecordFile("ui/known.ab:new:64:50\nfx/added.ab:fresh:2048:60\n");
    record->Load();
    record->ModifyAssetDataTable(&table);
    EXPECT_EQ(table.GetABUnit("ui/known.ab"), known);
    EXPECT_EQ(known->md5, std::optional<std::string>("new"));
    EXPECT_EQ(known->fileSize, 64);
    EXPECT_EQ(known->buildTime, 50);
    ABUnit* added = table.GetABUnit("fx/added.ab");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->md5, std::optional<std::string>("fresh"));
    EXPECT_EQ(added->fileSize, 2048);
    EXPECT_EQ(added->buildTime, 60);
    // The table had no fx package before; it comes from the first folder of fx/added.ab.
    EXPECT_NE(table.GetAssetDataPackage("fx"), nullptr);
}

TEST_F(ResUpdateRecordTest, DeleteClosesAndRemovesTheFile) {
    record->AddRecord("a.ab", "m", 1, 1);
    ASSERT_TRUE(record->isOpen());
    record->Delete();
    EXPECT_FALSE(record->isOpen());
    EXPECT_FALSE(engine::FileIo::Exists(path()));
    // A second Delete finds neither an open file nor one on disk and must stay silent.
    record->Delete();
    EXPECT_TRUE(log().Messages(engine::LogType::Exception).empty());
}
