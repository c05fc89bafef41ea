/*
 * Writes serialized asset tables into a shipped or a downloaded folder, lets ResMgr reload them,
 * and reads the outcome back through the table, the captured log and the player preferences. Other
 * tests skip the files and build packages or tables in memory. The table and ResMgr are reached
 * through S(), so files must be in place before ReloadABTable is called, and a second reload meets
 * what the first one recorded. The tests cover which package a unit name belongs to, which of
 * several tables with one key wins, which packages lookups consult, and which downloaded units a
 * new install deletes.
 */
#include "framework/resources/packages/asset_data_table.h"

#include <filesystem>

#include "engine/io/player_prefs.h"
#include "framework/resources/packages/ab_unit_helper.h"
#include "framework/resources/loading/res_mgr.h"
#include "framework/resources/saves/serialize_helper.h"
#include "../shipped_folder.h"
#include "../table_files.h"

using namespace Velorn;
using testing_support::TableOf;
using testing_support::WriteTable;

namespace {

// Tables in these tests share this one file name, so the folder tells them apart. Save writes
// under the same name, as the round-trip test expects, so the spelling has to stay as it is.
constexpr const char* kTable = "asset_bindle_config.bin";

// Adds table helpers to the folder fixture. A shipped and a downloaded table given the same folder
// name become counterparts of each other.
class AssetDataTableTest : public testing_support::ShippedFolderTest {
  protected:
    AssetDataTable* table() { return AssetDataTable::S(); }
    void ShipTable(const std::string& folder, const AssetDataPackage::SerializeData& d) {
        WriteTable(shippedDir() + "/" + folder + "/" + kTable, d);
    }
    // Downloaded content lies under Res in the data folder, which is also where the deletion test
    // looks for downloaded units.
    void DownloadTable(const std::string& folder, const AssetDataPackage::SerializeData& d) {
        WriteTable(dataDir() + "/Res/" + folder + "/" + kTable, d);
    }
};

}  // namespace

// The key is normally the first folder of the name, or the whole name when there is no folder. A
// folder after i18res or subres becomes part of the key in brackets and part of the path without
// them: "ui/i18res/en/panel.ab" gives "ui/i18res/[en]" and "ui/i18res/en". With nothing usable
// after the marker, as in "a/i18res//b" and "a/i18res", the first folder is used again. The first
// marker ends the search, so the subres in "x/i18res/cn/subres/y" plays no part.
TEST(AssetDataTableKeys, UnitNamesChooseTheirPackageKey) {
    struct Case {
        const char* name;
        const char* key;
        const char* path;
    } cases[] = {
        {"ui/panel.ab", "ui", "ui"},
        {"single.ab", "single.ab", "single.ab"},
        {"ui/i18res/en/panel.ab", "ui/i18res/[en]", "ui/i18res/en"},
        {"ui/subres/hd/x.ab", "ui/subres/[hd]", "ui/subres/hd"},
        {"a/i18res//b", "a", "a"},
        {"a/i18res", "a", "a"},
        {"x/i18res/cn/subres/y", "x/i18res/[cn]", "x/i18res/cn"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string key, path;
        EXPECT_TRUE(AssetDataTable::GetPackageKeyFromABName(c.name, key, path));
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(path, c.path);
    }
}

TEST_F(AssetDataTableTest, LookupsFoldCaseExceptTheUnitNameLookup) {
    ShipTable("a", testing_support::SampleTable());
    ResMgr::S()->ReloadABTable();
    // Must stop the test on failure, because a line below dereferences the result of the same
    // lookup.
    ASSERT_NE(table()->GetAssetData("maintitle"), nullptr);
    EXPECT_NE(table()->GetAssetData("MAINTITLE"), nullptr);
    EXPECT_EQ(table()->GetAssetData("MainTitle")->m_AssetType, 1);
    EXPECT_EQ(table()->GetAssetBundleName("maintitle", 0), "ui/panel.ab");
    // GetAssetData accepts this spelling, but the unit name lookup compares it exactly. A miss
    // gives an empty string and a warning that names the asset and the index.
    EXPECT_EQ(table()->GetAssetBundleName("MainTitle", 0), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Failed GetAssetBundleName : MainTitle - Index:0"));
    // A known name with an index that has no record is a miss too, again answered with an empty
    // string.
    EXPECT_EQ(table()->GetAssetBundleName("maintitle", 7), "");
    EXPECT_EQ(table()->GetAllDependenciesByUrl("ui/panel.ab"),
              (std::vector<std::string>{"ui/common.ab", "fx/glow.ab"}));
    // A full path below the shipped Assets folder is reduced to the unit name, so it finds the
    // same two dependencies as the short form above.
    EXPECT_EQ(table()->GetAllDependenciesByUrl(shippedDir() + "/Assets/ui/panel.ab")->size(), 2u);
    // The answer is the absence of a list, not a list of size zero, so a caller has to test it
    // before dereferencing.
    EXPECT_FALSE(table()->GetAllDependenciesByUrl("ui/common.ab"));
    EXPECT_EQ(table()->GetAssetBundlePath("MainTitle"), shippedDir() + "/a/" + kTable + "ui/panel.ab");
    EXPECT_EQ(table()->GetAssetBundlePath("none"), "");
    EXPECT_EQ(table()->GetABUnit("UI/Panel.ab")->fileSize, 2048);
    EXPECT_EQ(table()->GetAllABUnit().size(), 3u);
}

// Traced in folder order: a brings k with build time 100, c has the same 100 and still replaces
// it, and d with 99 is refused. An equal build time therefore favours the later table, and
// k/two.ab can win only if c is read after a.
TEST_F(AssetDataTableTest, LaterTableOfAKeyReplacesUnlessOlder) {
    ShipTable("a", TableOf("k", 100, {{"k/one.ab", "1", 1}}));
    ShipTable("b", TableOf("other", 5, {{"other/x.ab", "x", 1}}));
    ShipTable("c", TableOf("k", 100, {{"k/two.ab", "2", 1}}));
    ShipTable("d", TableOf("k", 99, {{"k/three.ab", "3", 1}}));
    ResMgr::S()->ReloadABTable();
    ASSERT_EQ(table()->allAssetDataPackages().size(), 2u);
    // The replacement is appended rather than put in the old slot: k was loaded first but now
    // stands behind other.
    EXPECT_EQ(table()->allAssetDataPackages()[0]->key(), "other");
    EXPECT_EQ(table()->allAssetDataPackages()[1]->key(), "k");
    EXPECT_NE(table()->GetAssetData("k/two.ab"), nullptr);
    EXPECT_EQ(table()->GetAssetData("k/one.ab"), nullptr);
    EXPECT_EQ(table()->GetAssetData("k/three.ab"), nullptr);
}

// The newer table replaces the package as a whole. Nothing is merged, so k/old.ab disappears
// although the downloaded table never mentions it.
TEST_F(AssetDataTableTest, DownloadedTableReplacesTheShippedOne) {
    ShipTable("a", TableOf("k", 100, {{"k/old.ab", "1", 1}}));
    DownloadTable("a", TableOf("k", 200, {{"k/new.ab", "2", 2}}));
    ResMgr::S()->ReloadABTable();
    EXPECT_NE(table()->GetAssetData("k/new.ab"), nullptr);
    EXPECT_EQ(table()->GetAssetData("k/old.ab"), nullptr);
}

// Both language packages are kept in the full list, but lookups go through the active list, which
// holds just the one whose bracketed part matches the current language, here cn.
TEST_F(AssetDataTableTest, OtherLanguagePackagesAreLoadedButNeverConsulted) {
    ShipTable("en", TableOf("ui/i18res/[en]", 1, {{"ui/i18res/en/p.ab", "", 1}}));
    ShipTable("cn", TableOf("ui/i18res/[cn]", 1, {{"ui/i18res/cn/p.ab", "", 1}}));
    ResMgr::S()->ReloadABTable();
    EXPECT_EQ(table()->allAssetDataPackages().size(), 2u);
    EXPECT_EQ(table()->activeAssetDataPackages().size(), 1u);
    EXPECT_EQ(table()->GetAssetData("ui/i18res/en/p.ab"), nullptr);
    EXPECT_NE(table()->GetAssetData("ui/i18res/cn/p.ab"), nullptr);
    EXPECT_TRUE(log().Contains("AssetDataTable Switch 2 Language:cn"));
}

TEST_F(AssetDataTableTest, DamagedAndForeignFilesAreSkipped) {
    // Bytes that cannot be decoded at all. This case has its own error text, "Failed Deserialize",
    // while the two tables below that decode to something unusable end in "Failed Load".
    Ship("bad/" + std::string(kTable), "not a table");
    // A well-formed object graph whose root belongs to another class, so it is the class and not
    // the encoding that gets the file skipped.
    Velorn::nrbf::ObjectGraph foreign;
    auto layout =
        std::make_shared<nrbf::ClassLayout>(nrbf::ClassLayout{"Other.Class", foreign.AddLibrary("L"), {}});
    foreign.rootId = foreign.AddClass(nrbf::ClassObject{layout, {}});
    SerializeHelper::SerializeBinary(shippedDir() + "/foreign/" + kTable, &foreign);
    auto outOfRange = TableOf("k", 1, {{"k/a.ab", "", 1}});
    // The table has one unit, so 0 is the sole valid unit index. The 5 points past the end, and
    // that one record makes the whole table be skipped, including its valid unit.
    outOfRange.m_AssetDataArray->emplace_back("x", 1, 5);
    ShipTable("range", outOfRange);
    ShipTable("good", TableOf("g", 1, {{"g/a.ab", "", 1}}));
    ResMgr::S()->ReloadABTable();
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Failed Deserialize AssetDataTable:" + shippedDir() + "/bad/"));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "DeserializeBinary Failed!"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Failed Load AssetDataTable:" + shippedDir() + "/foreign/"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Failed Load AssetDataTable:" + shippedDir() + "/range/"));
    ASSERT_EQ(table()->allAssetDataPackages().size(), 1u);
    EXPECT_EQ(table()->allAssetDataPackages()[0]->key(), "g");
}

TEST_F(AssetDataTableTest, DuplicateRecordsKeepTheFirstAndSayWhy) {
    // Works on a package of its own, without files or the shared table. The units get the indexes
    // 0 for k/a.ab and 1 for k/anim.ab, which the records below refer to.
    AssetDataPackage package("k", "k", 1);
    package.AddAssetBundleName("k/a.ab", std::nullopt, "", 1, 1);
    package.AddAssetBundleName("k/anim.ab", std::nullopt, "", 1, 1);
    EXPECT_TRUE(package.AddAssetData(AssetData("Hero", 1, 0)));
    // Asset names are compared without case, so this counts as a second Hero. The first record
    // stays, with unit index 0, and the error names both units.
    EXPECT_FALSE(package.AddAssetData(AssetData("hero", 1, 1)));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Already Add AssetData :hero \n OldAB:k/a.ab      NewAB:k/anim.ab"));
    EXPECT_EQ(package.GetAssetData("HERO")->m_AbIndex, 0);
    EXPECT_TRUE(package.AddAssetData(AssetData("Walk", 1, 1)));
    // Apart from the name, this differs from the Hero case in the order of the units: here the
    // record already held lies in k/anim.ab. That lowers the message from an error to a warning.
    EXPECT_FALSE(package.AddAssetData(AssetData("walk", 1, 0)));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Already Add AssetData :walk"));
    // The second call runs only if the first one returns true, that is, if the new name was
    // accepted. The warning checked below proves that the second call was reached and refused.
    EXPECT_FALSE(package.AddAssetData(AssetData("hero_spritesdata", 1, 0)) &&
                 package.AddAssetData(AssetData("HERO_spritesdata", 1, 0)));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Already Add AssetData :HERO_spritesdata"));
    package.AddAssetData(AssetData("trailing ", 1, 0));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Asset Name Is InValid:trailing "));
    // Adding a known unit name again creates nothing and answers the index it already has.
    EXPECT_EQ(package.AddAssetBundleName("k/a.ab", std::nullopt, "", 1, 1), 0);
    EXPECT_EQ(package.GetAssetBundleIndex("k/anim.ab"), 1);
    // Unlike asset names, unit names keep their case in this lookup, and a miss is -1.
    EXPECT_EQ(package.GetAssetBundleIndex("K/ANIM.ab"), -1);
}

// A unit whose package does not exist yet creates that package, but only in the full list. Lookups
// cannot see it until SwitchLanguage has rebuilt the active list, so code that adds units has to
// switch before it reads.
TEST_F(AssetDataTableTest, AddingAUnitMakesItsPackageOutsideTheActiveList) {
    AssetDataPackage* made = nullptr;
    // The result is the index of the unit within its package, hence 0 for the first one. The
    // package itself comes back through the last argument.
    EXPECT_EQ(table()->AddAssetBundleName("fx/glow.ab", std::nullopt, "m", 3, 4, &made), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->key(), "fx");
    EXPECT_TRUE(log().Contains("#Create Config Group:fx"));
    EXPECT_EQ(table()->GetAssetData("fx/glow.ab"), nullptr);
    table()->SwitchLanguage("cn");
    EXPECT_NE(table()->GetAssetData("fx/glow.ab"), nullptr);
    EXPECT_EQ(table()->AddAssetBundleName("", std::nullopt, "", 0, 0, &made), -1);
    // Adding an asset, unlike adding a unit, does not create a missing package: it fails and logs
    // the key.
    EXPECT_FALSE(table()->AddAssetData("none", AssetData("x", 1, 0)));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Group:none"));
}

TEST_F(AssetDataTableTest, SavedTablesLoadBackWithTheirRecordsInOrder) {
    table()->AddAssetBundleName("ui/a.ab", std::vector<std::string>{"ui/b.ab"}, "m1", 3, 4, nullptr);
    table()->AddAssetBundleName("ui/b.ab", std::nullopt, "m2", 5, 6, nullptr);
    table()->AddAssetData("ui", AssetData("Logo", 1, 0));
    // The folder is passed with its trailing slash, and each package goes into a subfolder named
    // after its key.
    table()->Save(dataDir() + "/out/");
    EXPECT_TRUE(log().Contains("Success Save AssetDataTable:" + dataDir() + "/out/ui/" + kTable));
    // The placeholder key x shows that LoadFromFile takes the key from the file: it reads ui
    // afterwards.
    AssetDataPackage loaded("x", "x", 0);
    ASSERT_TRUE(loaded.LoadFromFile(dataDir() + "/out/ui/" + kTable));
    EXPECT_EQ(loaded.key(), "ui");
    EXPECT_EQ(testing_support::TableText(loaded.GetSerializeData()),
              testing_support::TableText(table()->GetAssetDataPackage("ui")->GetSerializeData()));
    table()->Dump();
    // The dump puts the build time before the size: the unit was added with size 3 and build time
    // 4 and prints as <4>-<3B>.
    EXPECT_TRUE(log().Contains("ABName:ui/a.ab<m1>-<4>-<3B> #:ui/b.ab"));
}

// A unit is late when its checksum differs and the old build time is lower. same.ab has equal
// checksums, newer-old.ab differs but has 9 against 6, and changed.ab differs with 5 against 6, so
// it alone is listed.
TEST_F(AssetDataTableTest, OutdatedUnitsAreThoseWithAnotherChecksumAndAnOlderBuild) {
    // Two tables separate from the shared one, so nothing loaded from a folder can mix into the
    // comparison.
    AssetDataTable oldTable, newTable;
    oldTable.AddAssetBundleName("p/same.ab", std::nullopt, "a", 1, 5, nullptr);
    oldTable.AddAssetBundleName("p/changed.ab", std::nullopt, "a", 1, 5, nullptr);
    oldTable.AddAssetBundleName("p/newer-old.ab", std::nullopt, "a", 1, 9, nullptr);
    newTable.AddAssetBundleName("p/same.ab", std::nullopt, "a", 1, 6, nullptr);
    newTable.AddAssetBundleName("p/changed.ab", std::nullopt, "b", 1, 6, nullptr);
    newTable.AddAssetBundleName("p/newer-old.ab", std::nullopt, "b", 1, 6, nullptr);
    newTable.AddAssetBundleName("p/added.ab", std::nullopt, "b", 1, 6, nullptr);
    auto names = [](const std::vector<ABUnit*>& units) {
        std::vector<std::string> out;
        for (auto* u : units)
            out.push_back(u->abName);
        return out;
    };
    EXPECT_EQ(names(ABUnitHelper::CalculateLateList(&oldTable, &newTable, false)),
              std::vector<std::string>{"p/changed.ab"});
    // The flag also admits units that the old table lacks. added.ab comes first in the result
    // although it was registered last.
    EXPECT_EQ(names(ABUnitHelper::CalculateLateList(&oldTable, &newTable, true)),
              (std::vector<std::string>{"p/added.ab", "p/changed.ab"}));
    // Without an old table the list is empty, even though the flag asks for added units.
    EXPECT_TRUE(ABUnitHelper::CalculateLateList(nullptr, &newTable, true).empty());
}

TEST_F(AssetDataTableTest, NewInstallCheckAllowsABuildTimeDifferenceOfOne) {
    // The preference holds a 32-bit number, so only the low half of the 64-bit build time is
    // stored: (7 << 32) + 1000 becomes 1000.
    ShipTable("a", TableOf("k", (int64_t{7} << 32) + 1000, {{"k/a.ab", "", 1}}));
    ResMgr::S()->ReloadABTable();
    EXPECT_EQ(engine::PlayerPrefs::GetString(ResMgr::INNER_RES_PACKAGE), "k");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ResMgr::INNER_RES_BUILDTIME), 1000);
    // The stored value may differ from 1000 by one in either direction: 999 to 1001 are the same
    // install, 998 and 1002 are a new one.
    for (auto [stored, isNew] :
         {std::pair{999, false}, {1000, false}, {1001, false}, {1002, true}, {998, true}}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetInt(ResMgr::INNER_RES_BUILDTIME, stored);
        EXPECT_EQ(ResMgr::S()->CheckIsNewInstall(), isNew);
    }
    // A recorded key that no loaded package has counts as a new install, and so does a missing
    // record below.
    engine::PlayerPrefs::SetString(ResMgr::INNER_RES_PACKAGE, "gone");
    EXPECT_TRUE(ResMgr::S()->CheckIsNewInstall());
    engine::PlayerPrefs::DeleteKey(ResMgr::INNER_RES_PACKAGE);
    EXPECT_TRUE(ResMgr::S()->CheckIsNewInstall());
}

TEST_F(AssetDataTableTest, NewInstallDeletesDownloadedUnitsTheShippedTableOutdates) {
    // changed.ab has another checksum and build time 20 against 10, so its downloaded copy is
    // outdated. kept.ab is just as much older but has the same checksum, so its copy stays.
    ShipTable("a", TableOf("k", 50, {{"k/changed.ab", "new", 20}, {"k/kept.ab", "same", 20}}));
    DownloadTable("a", TableOf("k", 40, {{"k/changed.ab", "old", 10}, {"k/kept.ab", "same", 10}}));
    Download("Assets/k/changed.ab", "stale");
    Download("Assets/k/kept.ab", "fine");
    ResMgr::S()->ReloadABTable();
    EXPECT_TRUE(log().Contains("Check Is New Install:True"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "/Res/Assets/k/changed.ab"));
    EXPECT_TRUE(std::filesystem::exists(dataDir() + "/Res/Assets/k/kept.ab"));
    // The first reload recorded the shipped package, so the second one is no new install. Clearing
    // the log makes sure that the line found next comes from the second reload.
    log().Clear();
    ResMgr::S()->ReloadABTable();
    EXPECT_TRUE(log().Contains("Check Is New Install:False"));
}

TEST_F(AssetDataTableTest, UnitNamesThatLeaveTheFolderAreNeverDeleted) {
    std::filesystem::create_directories(dataDir() + "/keep");
    testing_support::ShippedFolderTest::WriteFile(dataDir() + "/keep/me.txt", "x");
    // Starting at Res/Assets in the data folder, this name leads up two levels to the file written
    // above. The checksum and build times also put the unit among the outdated ones, so the
    // refusal of the name is what keeps the file.
    ShipTable("a", TableOf("k", 50, {{"../../keep/me.txt", "new", 20}}));
    DownloadTable("a", TableOf("k", 40, {{"../../keep/me.txt", "old", 10}}));
    ResMgr::S()->ReloadABTable();
    EXPECT_TRUE(std::filesystem::exists(dataDir() + "/keep/me.txt"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Refused asset package name as a file path: ../../keep/me.txt"));
}

// One unit with a 4 KB name, referenced from every element of a 20,000-element unit array: a file
// of about 100 KB that would copy 80 MB of text. It is refused as damaged; the others still load.
TEST_F(AssetDataTableTest, ATableNamingOneLongTextFromEveryUnitIsSkippedAsDamaged) {
    // Built as an object graph because one unit has to be shared by many array elements. Members
    // and elements hold object ids, so each step below looks the next object up by its number.
    nrbf::ObjectGraph g = TableOf("h", 1, {{"h/a.ab", "", 1}}).ToGraph();
    auto& units = std::get<nrbf::ArrayObject>(
        g.objects.at(static_cast<int32_t>(g.root()->Member("m_ABUnitArray")->number)));
    auto unitId = static_cast<int32_t>(units.elements[0].number);
    auto& unit = std::get<nrbf::ClassObject>(g.objects.at(unitId));
    std::get<nrbf::StringObject>(g.objects.at(static_cast<int32_t>(unit.values[0].number))).value =
        std::string(4096, 'n');
    // The file stores the unit and its name once plus 20,000 references. Read out as separate
    // texts that is 20,000 * 4,096 = 81,920,000 bytes, above the limit of 64 MB (67,108,864).
    units.elements.assign(20000, nrbf::Value::Ref(unitId));
    ASSERT_TRUE(SerializeHelper::SerializeBinary(shippedDir() + "/huge/" + kTable, &g));
    // Keeps the case meaningful: the file itself is small, so the refusal must come from the text
    // total and not from the file size.
    ASSERT_LT(std::filesystem::file_size(shippedDir() + "/huge/" + kTable), 200u * 1024);
    ShipTable("good", TableOf("g", 1, {{"g/a.ab", "", 1}}));
    ResMgr::S()->ReloadABTable();
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "SerializationException: the texts of the table add up to more than 64 MB"));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Failed Load AssetDataTable:" + shippedDir() + "/huge/"));
    ASSERT_EQ(table()->allAssetDataPackages().size(), 1u);
    EXPECT_EQ(table()->allAssetDataPackages()[0]->key(), "g");
}
