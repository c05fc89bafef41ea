/*
 * Checks how a relative file name becomes a file on disk: the downloaded copy under Res first,
 * then added search folders, then the files shipped with the application. The tests plant files in
 * those places, read them through FileMgr and compare contents, paths and log lines. Further tests
 * cover the folder and path helpers the search builds on, the refusal of paths that leave their
 * folder, and the moving aside of files that are in the way or too large. The application's data
 * path must be set before the first use of FileMgr, which opens the shipped folder when it is
 * created.
 */
#include "framework/resources/files/file_mgr.h"

#include <filesystem>
#include <fstream>

#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/files/file_path.h"
#include "framework/resources/files/path_helper.h"
#include "../shipped_folder.h"
#include "support/planted_files.h"

using Velorn::FileMgr;
using Velorn::FilePath;
using Velorn::PathHelper;

namespace {

class FileMgrTest : public testing_support::ShippedFolderTest {};

// Nothing read becomes a text of its own, so a missing file cannot pass for an empty one.
std::string Text(const std::optional<std::string>& bytes) {
    return bytes ? *bytes : std::string("<none>");
}

}  // namespace

TEST_F(FileMgrTest, DownloadedCopyWinsUntilItIsDeleted) {
    Ship("config/const.txt", "shipped");
    Download("config/const.txt", "downloaded");
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("config/const.txt")), "downloaded");
    // Deleted behind the manager's back: the next read must look at the disk again and not rely on
    // where it found the file before.
    std::filesystem::remove(dataDir() + "/Res/config/const.txt");
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("config/const.txt")), "shipped");
    EXPECT_EQ(Text(FileMgr::S()->ReadSyncInternal("config/const.txt")), "shipped");
    // The read limited to downloaded files does not fall back to the shipped copy, which still
    // exists here.
    EXPECT_FALSE(FileMgr::S()->ReadSyncExtenal("config/const.txt"));
}

TEST_F(FileMgrTest, FileExistsAndReadSyncAgreeOnLetterCase) {
    Ship("config/Levels.txt", "rows");
    EXPECT_TRUE(FileMgr::S()->FileExists("config/Levels.txt"));
    // Existence and read must give the same answer, or a caller that asks first would still fail
    // on the read.
    EXPECT_FALSE(FileMgr::S()->FileExists("config/levels.txt"));
    EXPECT_FALSE(FileMgr::S()->ReadSync("config/levels.txt"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't Find File config/levels.txt"));
    EXPECT_TRUE(FileMgr::S()->FindResInAppInternal("config/Levels.txt"));
    EXPECT_FALSE(FileMgr::S()->FindResInAppInternal("config/LEVELS.txt"));
}

TEST_F(FileMgrTest, MissingFileIsSilentForExistsAndLoggedForRead) {
    EXPECT_FALSE(FileMgr::S()->FileExists("none.txt"));
    // Checked before the read, which adds an error line of its own.
    EXPECT_TRUE(log().Messages(engine::LogType::Error).empty());
    EXPECT_FALSE(FileMgr::S()->ReadSync("none.txt"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't Find File none.txt"));
}

TEST_F(FileMgrTest, WithoutAShippedFolderEveryPackageReadSaysSo) {
    // Set before the first S() of this test, because the manager tries to open the shipped folder
    // while it is being created.
    engine::Application::dataPath(dataDir() + "/no-such-folder");
    FileMgr* mgr = FileMgr::S();
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "FileMgr OnSingletonInit==》"));
    EXPECT_FALSE(mgr->packageOpen());
    EXPECT_FALSE(mgr->FileExists("a.txt"));
    EXPECT_FALSE(mgr->ReadSync("a.txt"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "can't open apk"));
    // Downloaded files do not need the package, so they stay readable although it could not be
    // opened.
    Download("a.txt", "still here");
    EXPECT_EQ(Text(mgr->ReadSync("a.txt")), "still here");
}

TEST_F(FileMgrTest, PathsThatLeaveTheirFolderAreRefused) {
    Ship("inside.txt", "x");
    // Lies one level above Res, exactly where "../secret.txt" would lead from there; the file
    // exists, so a read that was not refused would find it.
    WriteFile(dataDir() + "/secret.txt", "secret");
    // A step up, a step up hidden behind a folder, an absolute path, a drive letter and a
    // backslash as separator.
    for (std::string bad :
         {"../secret.txt", "a/../../secret.txt", "/etc/passwd", "c:secret.txt", "..\\secret.txt"}) {
        SCOPED_TRACE(bad);
        // Cleared so that every path has to produce its own refusal line.
        log().Clear();
        EXPECT_FALSE(FileMgr::S()->ReadSync(bad));
        EXPECT_FALSE(FileMgr::S()->FileExists(bad));
        EXPECT_FALSE(FileMgr::S()->FindFilePath(bad));
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Refused file path"));
    }
    EXPECT_TRUE(FileMgr::S()->FileExists("inside.txt"));
}

TEST_F(FileMgrTest, FindFilePathLooksDownloadedThenShipped) {
    Ship("a.txt", "s");
    EXPECT_EQ(Text(FileMgr::S()->FindFilePath("a.txt")), FilePath::streamingAssetsPath() + "a.txt");
    Download("a.txt", "d");
    // The Res path already ends in "/", and the search adds another, so the found path contains
    // "Res//a.txt". Code that compares such paths as text has to expect this.
    EXPECT_EQ(Text(FileMgr::S()->FindFilePath("a.txt")), FilePath::persistentDataPath4Res() + "/a.txt");
    EXPECT_FALSE(FileMgr::S()->FindFilePath("b.txt"));
}

TEST_F(FileMgrTest, AddedSearchFolderIsTriedAfterRes) {
    std::string extra = dataDir() + "/extra/";
    WriteFile(extra + "x.txt", "extra");
    FileMgr::S()->AddSearchPath(extra);
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("x.txt")), "extra");
    // The same name now exists in both folders, and the one in Res wins.
    Download("x.txt", "res");
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("x.txt")), "res");
}

TEST_F(FileMgrTest, OpenReadStreamReadsPlainFilesAndPackageEntries) {
    Ship("config/t.bin", "entry");
    EXPECT_EQ(FileMgr::S()->OpenReadStream(""), nullptr);
    EXPECT_EQ(FileMgr::S()->OpenReadStream(dataDir() + "/missing"), nullptr);
    auto plain = FileMgr::S()->OpenReadStream(shippedDir() + "/config/t.bin");
    ASSERT_NE(plain, nullptr);
    std::string got((std::istreambuf_iterator<char>(*plain)), {});
    EXPECT_EQ(got, "entry");
    // No such apk exists on disk: the part behind "/!/assets/" is looked up among the shipped
    // files, here config/t.bin.
    auto entry = FileMgr::S()->OpenReadStream("/data/app/base.apk/!/assets/config/t.bin");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(FileMgr::S()->OpenReadStream("/data/app/base.apk/!/assets/config/none.bin"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Can't Find File /data/app/base.apk/!/assets/config/none.bin"));
}

TEST_F(FileMgrTest, GetFileInInnerListsShippedFilesEndingWithTheName) {
    Ship("a/table.bin", "1");
    Ship("b/c/table.bin", "2");
    Ship("b/other.bin", "3");
    std::vector<std::string> found;
    // The name is matched at any depth, and the results are full paths, not paths relative to the
    // shipped folder.
    FileMgr::S()->GetFileInInner("table.bin", found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], shippedDir() + "/a/table.bin");
    EXPECT_EQ(found[1], shippedDir() + "/b/c/table.bin");
}

TEST_F(FileMgrTest, PersistentFoldersAreMadeOnFirstRequest) {
    EXPECT_EQ(FilePath::persistentDataPath(), dataDir() + "/");
    EXPECT_EQ(FilePath::persistentDataPath4Res(), dataDir() + "/Res/");
    EXPECT_EQ(FilePath::persistentDownloadCachePath(), dataDir() + "/Download/");
    EXPECT_EQ(FilePath::persistentDataPath4Photo(), dataDir() + "/Photos\\");
    // Looked at after the calls above, since asking for the path is what makes the folder.
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() + "/Res"));
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() + "/Download"));
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() + "/Photos\\"));
    EXPECT_EQ(FilePath::GetPersistentPath("cache/"), dataDir() + "/cache/");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir() + "/cache"));
    EXPECT_EQ(FilePath::streamingAssetsPath(), shippedDir() + "/");
}

TEST_F(FileMgrTest, ResPathPrefersTheDownloadedCopyWithoutCheckingTheShippedOne) {
    // Nothing was shipped under this name, yet its shipped path is returned. A caller must be
    // ready for a file that is not there.
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("Assets/ui.ab"), shippedDir() + "/Assets/ui.ab");
    Download("Assets/ui.ab", "x");
    EXPECT_EQ(FilePath::GetResPathInPersistentOrStream("Assets/ui.ab"), dataDir() + "/Res/Assets/ui.ab");
}

TEST(FilePathText, GetParentDirCutsFloorElements) {
    // The number says how many elements to cut from the end: 2 of "a/b/c" leaves "a".
    EXPECT_EQ(FilePath::GetParentDir("a/b/c", 2), "a");
    EXPECT_EQ(FilePath::GetParentDir("a/b/c", 1), "a/b");
    EXPECT_EQ(FilePath::GetParentDir("a/b/c", 0), "a/b/c");
    // Zero and negative numbers cut nothing.
    EXPECT_EQ(FilePath::GetParentDir("a/b/c", -3), "a/b/c");
    // Cutting the one element there is leaves an empty text, not the name itself.
    EXPECT_EQ(FilePath::GetParentDir("a", 1), "");
}

TEST_F(FileMgrTest, GetFileInFolderListsOwnFilesBeforeSubFolders) {
    std::string root = dataDir() + "/tree";
    // Planted out of order, "z" before "a", so that the expected order cannot come from the order
    // of creation.
    WriteFile(root + "/z/t.bin", "");
    WriteFile(root + "/a/t.bin", "");
    WriteFile(root + "/t.bin", "");
    WriteFile(root + "/a/deeper/t.bin", "");
    std::vector<std::string> found;
    FilePath::GetFileInFolder(root, "t.bin", found);
    // A folder's own file comes first, then its sub-folders by name, each walked to the bottom
    // before the next: "a/deeper" comes before "z".
    EXPECT_EQ(found, (std::vector<std::string>{root + "/t.bin", root + "/a/t.bin", root + "/a/deeper/t.bin",
                                               root + "/z/t.bin"}));
    std::vector<std::string> folders;
    FilePath::GetFolderInFolder(root, "deeper", folders);
    EXPECT_EQ(folders, (std::vector<std::string>{root + "/a/deeper"}));
}

TEST(PathHelperText, CutsNamesAndSuffixes) {
    EXPECT_EQ(PathHelper::FullAssetPath2Name("Assets/UI/Panels/Logo.prefab"), "Logo");
    EXPECT_EQ(PathHelper::FullAssetPath2Name("Logo"), "Logo");
    // A slash at the very start does not count as the end of a folder and stays in the name.
    EXPECT_EQ(PathHelper::FullAssetPath2Name("/Logo.x"), "/Logo");
    EXPECT_EQ(PathHelper::FullAssetPath2Name(""), "");
    // The last dot alone separates the suffix.
    EXPECT_EQ(PathHelper::FileNameWithoutSuffix("a.b.c"), "a.b");
    // A dot at the start begins a name, not a suffix; cutting there would leave nothing.
    EXPECT_EQ(PathHelper::FileNameWithoutSuffix(".hidden"), ".hidden");
    EXPECT_EQ(PathHelper::FileNameWithoutSuffix("plain"), "plain");
    EXPECT_EQ(PathHelper::GetFolderPath("/x/y/z.txt"), "/x/y/");
}

TEST(PathHelperText, SafeRelativePaths) {
    // Two dots are refused as a whole path element only, so "a..b" and "...x" pass.
    for (std::string ok : {"a.txt", "config/a.txt", "a..b/c", "...x"})
        EXPECT_TRUE(PathHelper::IsSafeRelativePath(ok)) << ok;
    for (std::string bad : {"", "/a", "\\a", "..", "a/..", "a/../b", "a\\..\\b", "http://x", "C:a"})
        EXPECT_FALSE(PathHelper::IsSafeRelativePath(bad)) << bad;
}

// Files where the persistent sub-folders belong would stop every read and write below them: each is
// moved aside, as damaged files are, and the folder is made in its place.
TEST_F(FileMgrTest, FilesStandingWhereThePersistentFoldersBelongAreMovedAside) {
    // Each file holds its own name as content, so the check of the ".bad" files shows that the
    // right one was moved.
    for (const char* name : {"Res", "Download", "cache"})
        WriteFile(dataDir() + "/" + name, name);
    EXPECT_EQ(FilePath::persistentDataPath4Res(), dataDir() + "/Res/");
    EXPECT_EQ(FilePath::persistentDownloadCachePath(), dataDir() + "/Download/");
    // The leading slash stays in the returned text as "//", while the folder made and named in the
    // log is the plain one.
    EXPECT_EQ(FilePath::GetPersistentPath("/cache/"), dataDir() + "//cache/");
    for (const std::string name : {"Res", "Download", "cache"}) {
        SCOPED_TRACE(name);
        const std::string folder = dataDir() + "/" + name;
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(Text(engine::FileIo::ReadAll(folder + ".bad")), name);
        // Exactly one line for each folder: the move is reported once.
        EXPECT_EQ(log().Count("A file stood where the folder " + folder + " belongs; moved it to " + folder +
                              ".bad"),
                  1u);
    }
    // The folder made in place of the file must be usable at once, for writing as well as for
    // reading.
    Download("config/const.txt", "downloaded");
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("config/const.txt")), "downloaded");
}

// A downloaded copy that is refused unread is moved out of the way with one error line, and the
// shipped file stands in for it.
TEST_F(FileMgrTest, ARefusedDownloadedCopyIsMovedAsideAndTheShippedFileRead) {
    Ship("config/levels.txt", "shipped");
    // As the search forms it: the search folder, "/" and the relative path.
    const std::string downloaded = dataDir() + "/Res//config/levels.txt";
    // One byte over the limit: 67108864 + 1 = 67108865, the size named in the message. A sparse
    // file has that length without the bytes being written.
    testing_support::PlantSparseFile(downloaded, engine::FileLimits::kTable.maxBytes + 1);
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("config/levels.txt")), "shipped");
    auto errors = log().Messages(engine::LogType::Error);
    // One error in total, so falling back to the shipped file adds no line of its own.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot read the downloaded file " + downloaded +
                             ": 67108865 bytes, more than the " +
                             "67108864 bytes a table file may have; moved it to " + downloaded + ".bad");
    EXPECT_FALSE(std::filesystem::exists(downloaded));
    // With the copy moved away, the next read finds the shipped file directly.
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("config/levels.txt")), "shipped");
}

TEST_F(FileMgrTest, ReadingADownloadedCopyRemovesTheTemporariesItsDownloadsLeft) {
    Download("config/const.txt", "downloaded");
    // The leftover has the file's own name followed by ".tmp." and more; that beginning ties it to
    // this file.
    const std::string stale = dataDir() + "/Res/config/const.txt.tmp.99999.3";
    WriteFile(stale, "down");
    EXPECT_EQ(Text(FileMgr::S()->ReadSync("config/const.txt")), "downloaded");
    // The read cleans up beside the file it found, and the file itself stays readable.
    EXPECT_FALSE(std::filesystem::exists(stale));
}
