/*
 * Runs real archives through ZipMgr and checks what lands on disk and what the callbacks hear.
 * Most archives come from the zip tool, run in the src folder; those the tool would not make, such
 * as an empty one or one with a false size, come from ZipPackage. For files, UnZip starts a
 * worker, Settle steps frames until a Journal has an outcome, and the test then inspects the out
 * folder. The UnZipData tests need no frames, as that call returns its result directly. The
 * Journal must outlive the extraction, since the callbacks write into it.
 */
#include "framework/resources/hotupdate/zip_mgr.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/exceptions.h"
#include "engine/core/time.h"
#include "engine/io/file_io.h"
#include "support/http_server.h"
#include "support/required_tools.h"
#include "support/shell.h"
#include "support/world_fixture.h"
#include "support/zip_builder.h"

using namespace Velorn;
namespace fs = std::filesystem;

namespace {

// What the callbacks of one extraction heard, frame by frame, and on which thread.
struct Journal {
    std::vector<float> progress;
    std::vector<int> progressFrames;
    // Stays -1 until an error arrives, so it cannot match a real frame by accident.
    int errorFrame = -1;
    std::vector<std::string> errors;
    int finished = 0;
    bool offMainThread = false;
    // Taken when the Journal is constructed, so a Journal has to be created on the thread that
    // steps the frames.
    std::thread::id main = std::this_thread::get_id();

    OnZipFinished Finished() {
        return OnZipFinished([this](const std::string&, const std::string&) {
            ++finished;
            Note();
        });
    }
    OnZipError Error() {
        return OnZipError([this](const std::string&, const std::string&, const std::string& message) {
            errors.push_back(message);
            errorFrame = engine::Time::frameCount();
            Note();
        });
    }
    OnZipProgress Progress() {
        return OnZipProgress([this](const std::string&, const std::string&, float value) {
            progress.push_back(value);
            progressFrames.push_back(engine::Time::frameCount());
            Note();
        });
    }
    bool over() const { return finished > 0 || !errors.empty(); }
    // Once set, the flag stays set: a single callback on another thread is enough to fail the
    // check, whatever follows.
    void Note() { offMainThread = offMainThread || std::this_thread::get_id() != main; }
};

class ZipMgrTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        WENDRIX_REQUIRE_TOOLS("zip", "zipnote");
        src = dataDir() + "/src";
        out = dataDir() + "/out";
        fs::create_directories(src);
    }
    void TearDown() override {
        // The limit is static and outlives the test. Without this reset, the 999 bytes set by the
        // limit test would refuse archives in later tests.
        ZipMgr::maxUnzipBytes = ZipMgr::kMaxUnzipBytes;
        WorldTest::TearDown();
    }

    void Put(const std::string& relative, const std::string& bytes) const {
        fs::create_directories(fs::path(src + "/" + relative).parent_path());
        std::ofstream(src + "/" + relative, std::ios::binary) << bytes;
    }
    // Runs a shell command in the source folder and fails the test when it fails.
    void Shell(const std::string& command) const {
        int status = 0;
        testing_support::RunShell("cd '" + src + "' && " + command + " 2>&1", &status);
        // ASSERT_EQ returns from this helper only. The test is marked as failed but its next lines
        // still run.
        ASSERT_EQ(status, 0) << command;
    }
    // An archive of the given source files made by Info-ZIP, stored under the data folder.
    std::string Zip(const std::string& name, const std::string& files,
                    const std::string& options = "-q") const {
        std::string archive = dataDir() + "/" + name;
        Shell("zip " + options + " '" + archive + "' " + files);
        return archive;
    }
    // Renames an entry inside the archive (Info-ZIP stores names as it finds them on disk).
    void Rename(const std::string& archive, const std::string& from, const std::string& to) const {
        // zipnote lists each entry as a line "@ name" and, with -w, renames an entry when a line
        // "@=new" follows it. For abs.txt, sed adds "@=/abs.txt" below "@ abs.txt". Both names go
        // into the sed expression unescaped, so they must not contain the | that delimits it.
        Shell("zipnote '" + archive + "' | sed 's|^@ " + from + "$|@ " + from + "\\n@=" + to +
              "|' | zipnote -w '" + archive + "'");
    }
    void UnZip(const std::string& archive, Journal& journal) const {
        ZipMgr::S()->UnZip(archive, out, journal.Finished(), journal.Error(), journal.Progress());
    }
    bool Settle(const Journal& journal) {
        // Waits for the workers as well as the outcome, so no thread is still writing to the out
        // folder when the test looks into it.
        return testing_support::StepUntil([&] { return journal.over() && ZipMgr::S()->workerCount() == 0; },
                                          30);
    }
    // Every file below `folder`, relative, sorted.
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> files;
        std::error_code ec;
        // SetUp does not create the out folder, so a missing folder counts as empty. The checks
        // that nothing was written hold whether or not the extraction made it.
        if (!fs::exists(folder, ec)) return files;
        // Folders are listed too, with a trailing slash, so even an empty folder left behind shows
        // up.
        for (auto& entry : fs::recursive_directory_iterator(folder))
            files.push_back(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
        std::sort(files.begin(), files.end());
        return files;
    }
    static std::string Read(const std::string& path) {
        // A missing file yields a marker text, so a comparison fails with a readable message.
        return engine::FileIo::ReadAll(path).value_or("<none>");
    }

    std::string src;
    std::string out;
};

}  // namespace

TEST_F(ZipMgrTest, AnArchiveIsExtractedAndReportedOnTheMainThreadAsAFractionOfEntries) {
    Put("a.txt", "alpha");
    Put("deep/er/b.txt", "beta");
    fs::create_directories(src + "/empty");
    std::string archive = Zip("many.zip", "-r a.txt deep empty");
    Journal journal;
    UnZip(archive, journal);
    // Asked before any frame is stepped: the worker must count from the call on.
    EXPECT_EQ(ZipMgr::S()->workerCount(), 1u);
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.finished, 1);
    EXPECT_TRUE(journal.errors.empty());
    EXPECT_FALSE(journal.offMainThread);
    EXPECT_EQ(Read(out + "/a.txt"), "alpha");
    EXPECT_EQ(Read(out + "/deep/er/b.txt"), "beta");
    EXPECT_TRUE(fs::is_directory(out + "/empty"));
    // Five entries: a.txt, deep/, deep/er/, deep/er/b.txt, empty/.
    ASSERT_FALSE(journal.progress.empty());
    EXPECT_FLOAT_EQ(journal.progress.back(), 1.0f);
    for (float p : journal.progress) {
        // With five entries each value must be a multiple of 0.2. For example, 0.4 gives 2 and
        // passes, while 0.5 gives 2.5 and fails, as it would if bytes were counted instead of
        // entries.
        float fifths = p * 5;
        EXPECT_NEAR(fifths, std::round(fifths), 1e-4) << p;
    }
    EXPECT_TRUE(std::is_sorted(journal.progress.begin(), journal.progress.end()));
    // A few more frames show that the finish is not reported a second time.
    StepFrames(3);
    EXPECT_EQ(journal.finished, 1);
}

TEST_F(ZipMgrTest, AnArchiveOfOneEntryReportsTheBytesOfThatEntry) {
    // 32 MiB, so that the extraction is likely to last over several frames and a value between 0
    // and 1 can be seen. Zeros keep the archive small.
    Shell("head -c 33554432 /dev/zero > big.bin");
    std::string archive = Zip("one.zip", "big.bin");
    fs::remove(src + "/big.bin");
    Journal journal;
    UnZip(archive, journal);
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.finished, 1);
    EXPECT_EQ(fs::file_size(out + "/big.bin"), 33554432u);
    bool between =
        std::any_of(journal.progress.begin(), journal.progress.end(), [](float p) { return p > 0 && p < 1; });
    EXPECT_TRUE(between) << "no progress inside the only entry was seen";
    EXPECT_FLOAT_EQ(journal.progress.back(), 1.0f);
}

TEST_F(ZipMgrTest, AnArchiveWithoutEntriesReportsNoProgressAndFinishes) {
    std::string archive = dataDir() + "/empty.zip";
    std::ofstream(archive, std::ios::binary) << testing_support::ZipPackage({});
    Journal journal;
    UnZip(archive, journal);
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.finished, 1);
    // There is no fraction to compute without entries, yet the progress callback must still be
    // heard, with 0 and not with the result of a division by zero.
    ASSERT_FALSE(journal.progress.empty());
    for (float p : journal.progress)
        EXPECT_EQ(p, 0.0f);
}

TEST_F(ZipMgrTest, AMissingOrTruncatedArchiveReportsOneErrorWithNoProgressInItsFrame) {
    Put("a.txt", std::string(20000, 'a'));
    Put("b.txt", std::string(20000, 'b'));
    // Stored without compression, the archive is a little over 40000 bytes. Half of it loses the
    // directory of entries that a zip keeps at its end, although much of the file data is still
    // there.
    std::string whole = Zip("whole.zip", "a.txt b.txt", "-q -0");
    std::string cut = dataDir() + "/cut.zip";
    std::string bytes = Read(whole);
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    for (const std::string& archive : {dataDir() + "/missing.zip", cut}) {
        SCOPED_TRACE(archive);
        Journal journal;
        UnZip(archive, journal);
        ASSERT_TRUE(Settle(journal));
        EXPECT_EQ(journal.errors.size(), 1u);
        // Progress and error must not be delivered in the same frame.
        EXPECT_EQ(
            std::count(journal.progressFrames.begin(), journal.progressFrames.end(), journal.errorFrame), 0);
        EXPECT_EQ(journal.finished, 0);
        // The message given to the callback must also appear in the error log.
        EXPECT_TRUE(log().Contains(engine::LogType::Error, journal.errors[0]));
        StepFrames(2);
        EXPECT_EQ(journal.errors.size(), 1u);
    }
    EXPECT_TRUE(Files(out).empty());
}

// A hostile archive is refused whole, before anything is written: nothing lands outside the target
// folder, and not even its harmless entries land inside.
TEST_F(ZipMgrTest, EntriesThatCouldLeaveTheFolderRefuseTheWholeArchive) {
    Put("inner/ok.txt", "fine");
    Put("escape.txt", "escaped");
    Put("abs.txt", "absolute");
    Put("target.txt", "outside");
    Shell("ln -s ../target.txt link.txt");
    // The harmless entry comes first, so code that checked each entry just before writing it would
    // already have left inner/ok.txt behind.
    std::string upward = Zip("upward.zip", "inner/ok.txt");
    // Run from the inner folder, zip keeps the ../ in the stored name. Extracted as it stands, the
    // entry would land in the data folder, beside out.
    Shell("cd inner && zip -q '" + upward + "' ../escape.txt");
    std::string absolute = Zip("absolute.zip", "inner/ok.txt abs.txt");
    // zip strips a leading slash when it adds a file, so the absolute name has to be put in
    // afterwards.
    Rename(absolute, "abs.txt", "/abs.txt");
    // With -y zip stores the link itself instead of the file it points to.
    std::string link = Zip("link.zip", "inner/ok.txt link.txt", "-q -y");
    struct Case {
        std::string archive;
        std::string why;
    } cases[] = {{upward, "Zip entry leads outside the target folder: ../escape.txt"},
                 {absolute, "Zip entry leads outside the target folder: /abs.txt"},
                 {link, "Zip entry is a link: link.txt"}};
    fs::create_directories(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive);
        Journal journal;
        UnZip(c.archive, journal);
        ASSERT_TRUE(Settle(journal));
        EXPECT_EQ(journal.errors, std::vector<std::string>{c.why});
        EXPECT_EQ(journal.finished, 0);
        EXPECT_TRUE(Files(out).empty());
    }
    EXPECT_FALSE(fs::exists(dataDir() + "/escape.txt"));
    EXPECT_FALSE(fs::exists("/abs.txt"));
    EXPECT_EQ(Read(src + "/target.txt"), "outside");
}

TEST_F(ZipMgrTest, ALinkAlreadyInTheTargetFolderIsNeverWrittenThrough) {
    fs::create_directories(out);
    fs::create_directories(dataDir() + "/elsewhere");
    fs::create_directory_symlink(dataDir() + "/elsewhere", out + "/sub");
    // The entry name has nothing suspicious in it; only the link on disk leads outside. A check of
    // the name alone would pass, so the real folders have to be looked at as well.
    Put("sub/x.txt", "through the link");
    std::string archive = Zip("sub.zip", "sub/x.txt");
    Journal journal;
    UnZip(archive, journal);
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.errors,
              std::vector<std::string>{"Zip entry leads outside the target folder: sub/x.txt"});
    EXPECT_TRUE(Files(dataDir() + "/elsewhere").empty());
}

// One entry of 1 GiB of zeros, about 4.5 MB compressed: refused on what it declares, before a byte
// is written.
TEST_F(ZipMgrTest, AZipBombStopsAtTheSizeLimitBeforeAnythingIsWritten) {
    // The zeros are piped in, so no file of 1 GiB is ever put on disk.
    Shell("head -c 1073741824 /dev/zero | zip -q -1 '" + dataDir() + "/bomb.zip' -");
    Journal journal;
    UnZip(dataDir() + "/bomb.zip", journal);
    ASSERT_TRUE(Settle(journal));
    ASSERT_EQ(journal.errors.size(), 1u);
    EXPECT_NE(journal.errors[0].find("more than the limit of " + std::to_string(ZipMgr::kMaxUnzipBytes)),
              std::string::npos)
        << journal.errors[0];
    EXPECT_TRUE(Files(out).empty());
}

// An entry that declares 1000 bytes and inflates to 8 MiB stops as soon as it passes what it
// declared, and leaves no part of itself behind.
TEST_F(ZipMgrTest, AnEntryThatHoldsMoreThanItDeclaresStopsTheExtraction) {
    testing_support::ZipEntry liar = testing_support::HonestEntry("liar.bin", 8 << 20);
    // The false size passes the check against the limit, so only counting the bytes while
    // inflating can catch this entry.
    liar.declaredSize = 1000;
    std::string archive = dataDir() + "/liar.zip";
    std::ofstream(archive, std::ios::binary) << testing_support::ZipPackage({liar});
    Journal journal;
    UnZip(archive, journal);
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.errors,
              std::vector<std::string>{"Zip entry liar.bin holds more than the 1000 bytes it declares"});
    EXPECT_TRUE(Files(out).empty());
}

TEST_F(ZipMgrTest, TheLimitCountsEveryEntryOfTheArchive) {
    Put("six.txt", std::string(600, '6'));
    Put("four.txt", std::string(400, '4'));
    std::string archive = Zip("two.zip", "six.txt four.txt");
    // The two files hold 600 + 400 = 1000 bytes. A limit of 1000 is still allowed and 999 is not,
    // though each file alone would fit.
    for (auto [limit, ok] : {std::pair<uint64_t, bool>{1000, true}, {999, false}}) {
        SCOPED_TRACE(limit);
        // Clears the files of the pass before, which would otherwise be counted at the end of this
        // one.
        fs::remove_all(out);
        ZipMgr::maxUnzipBytes = limit;
        Journal journal;
        UnZip(archive, journal);
        ASSERT_TRUE(Settle(journal));
        EXPECT_EQ(journal.finished, ok ? 1 : 0);
        EXPECT_EQ(journal.errors.size(), ok ? 0u : 1u);
        EXPECT_EQ(Files(out).size(), ok ? 2u : 0u);
    }
}

TEST_F(ZipMgrTest, ArchivesInMemoryAreExtractedOverExistingFilesOrReadByFirstEntry) {
    Put("first.txt", "first entry");
    Put("dir/second.txt", "second entry");
    std::string data = Read(Zip("mem.zip", "first.txt dir/second.txt"));
    fs::create_directories(out + "/dir");
    std::ofstream(out + "/dir/second.txt") << "old";
    EXPECT_TRUE(ZipMgr::UnZipData(data, out));
    EXPECT_EQ(Read(out + "/first.txt"), "first entry");
    EXPECT_EQ(Read(out + "/dir/second.txt"), "second entry");
    // Without a target folder the call returns the bytes of the first entry and writes nothing to
    // out.
    EXPECT_EQ(ZipMgr::UnZipData(data), "first entry");

    EXPECT_FALSE(ZipMgr::UnZipData(std::string("not a zip archive"), out + "/x"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Unzip Data error: "));
    // The two forms fail differently: with a folder the call logs and returns false, without one
    // it throws. An archive that is valid but has no first entry throws as well.
    EXPECT_THROW(ZipMgr::UnZipData(std::string("not a zip archive")), engine::IOException);
    EXPECT_THROW(ZipMgr::UnZipData(testing_support::ZipPackage({})), engine::IOException);
}

TEST_F(ZipMgrTest, AnArchiveInMemoryWithAnEscapingEntryWritesNothing) {
    Put("in/ok.txt", "ok");
    Put("up.txt", "up");
    std::string archive = Zip("mem-up.zip", "in/ok.txt");
    // Adds the entry from inside the in folder so that its stored name keeps the ../ part.
    Shell("cd in && zip -q '" + archive + "' ../up.txt");
    EXPECT_FALSE(ZipMgr::UnZipData(Read(archive), out));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Unzip Data error: Zip entry leads outside the target folder: ../up.txt"));
    EXPECT_TRUE(Files(out).empty());
    EXPECT_FALSE(fs::exists(dataDir() + "/up.txt"));
}

TEST_F(ZipMgrTest, CleanStopsRunningExtractionsWithoutTheirCallbacks) {
    // 256 MiB, to keep both workers busy when Clean is called right after they start.
    Shell("head -c 268435456 /dev/zero > big.bin");
    std::string archive = Zip("big.zip", "big.bin", "-q -1");
    fs::remove(src + "/big.bin");
    Journal journal;
    UnZip(archive, journal);
    UnZip(archive, journal);
    ZipMgr::S()->Clean();
    EXPECT_EQ(ZipMgr::S()->workerCount(), 0u);
    // Callbacks already queued for the main thread would arrive in these frames; none may.
    StepFrames(3);
    EXPECT_EQ(journal.finished, 0);
    EXPECT_TRUE(journal.errors.empty());
    EXPECT_TRUE(journal.progress.empty());
}

// Every entry is written under a temporary name of its own: none is taken for another entry or a
// file already in the folder, and the longest names a folder allows extract as well.
TEST_F(ZipMgrTest, EntriesExtractBesideLookAlikeNamesAndAtTheLongestNameAllowed) {
    // 250 characters fit the usual limit of 255 for a file name, but not with a suffix such as
    // .unzipping, which makes 260.
    const std::string longName(250, 'n');
    Put("x.unzipping", "entry x.unzipping");
    Put("x", "entry x");
    Put("y", "entry y");
    Put(longName, "long");
    // x.unzipping is extracted before x. If x were written under its own name plus that suffix, it
    // would overwrite the entry just extracted.
    std::string data = Read(Zip("names.zip", "x.unzipping x y " + longName));
    fs::create_directories(out);
    std::ofstream(out + "/y.unzipping") << "the user's own";
    EXPECT_TRUE(ZipMgr::UnZipData(data, out));
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Unzip Data error"));
    // The exact list also proves that no temporary file is left over.
    EXPECT_EQ(Files(out), (std::vector<std::string>{longName, "x", "x.unzipping", "y", "y.unzipping"}));
    EXPECT_EQ(Read(out + "/x.unzipping"), "entry x.unzipping");
    EXPECT_EQ(Read(out + "/x"), "entry x");
    EXPECT_EQ(Read(out + "/y.unzipping"), "the user's own");
    EXPECT_EQ(Read(out + "/" + longName), "long");
}
