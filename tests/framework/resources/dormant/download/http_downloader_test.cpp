/*
 * Runs the download manager against a real nginx and compares three things: the file on disk, the
 * callbacks received and the requests in the server's access log. A test puts a source file on the
 * server, queues a task with the callbacks of a Journal, and steps frames until the journal holds
 * an error or a finished file. Bytes collect in the target's name plus ".temp", and the target
 * itself appears on success. After a failure the temporary file stays, and the next task for the
 * same target continues from it, which is why several tests stop the server or write that file
 * themselves.
 */
#include "framework/resources/dormant/download/http_downloader_mgr.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/saves/encrypt_util.h"
#include "support/http_server.h"
#include "support/nginx_server.h"
#include "support/required_tools.h"
#include "support/world_fixture.h"

using namespace Velorn;
namespace fs = std::filesystem;
using testing_support::StepUntil;

namespace {

// nginx serves files from its root; below /slow/ at 1 MiB a second (below /noetag/ too, without
// entity tags), below /paced/ at 8 MiB a second, below /norange/ always whole (it ignores byte
// ranges), and /sleep answers after 30 seconds.
constexpr const char* kLocations =
    "    location /slow/ { limit_rate 1m; }\n"
    "    location /noetag/ { limit_rate 1m; etag off; }\n"
    "    location /paced/ { limit_rate 8m; }\n"
    "    location /norange/ { max_ranges 0; }\n"
    "    location /sleep { echo_sleep 30; echo late; }\n";

// The same size and seed give the same bytes on every run. Random content makes a shifted,
// repeated or missing piece show up in the hash, which a regular pattern could hide.
std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

// What one download told its caller: each call with the frame it came in, and whether all came on
// the main thread.
struct Journal {
    std::vector<std::string> calls;
    std::vector<int> frames;
    std::vector<std::pair<int, int>> progress;
    // The -1 here and in the other counts means the callback has not come, which a real length of
    // 0 could not be confused with.
    int beginLength = -1;
    std::string error;
    std::string finishedFile;
    int finishedBytes = -1;
    int finishedLength = -1;
    bool offMainThread = false;
    // Taken when the Journal is built, so it has to be built on the thread that steps the frames.
    std::thread::id main = std::this_thread::get_id();

    // Once a call has come from another thread the flag stays set, whatever follows.
    void Note(const std::string& call) {
        calls.push_back(call);
        frames.push_back(engine::Time::frameCount());
        offMainThread = offMainThread || std::this_thread::get_id() != main;
    }
    // Empty strings stand for "not yet", so this turns true for a failure as well as a success; an
    // error with an empty message would not count.
    bool over() const { return !error.empty() || !finishedFile.empty(); }
    // The callbacks made here and below hold a pointer to this Journal, so it must neither move
    // nor end while the download can still call them.
    OnDownloadProgress Progress() {
        return OnDownloadProgress([this](int download, int total) {
            progress.emplace_back(download, total);
            Note("progress");
        });
    }
    OnDownloadError Error() {
        return OnDownloadError([this](const std::string& message) {
            error = message;
            Note("error");
        });
    }
    OnDownloadFinished Finished() {
        return OnDownloadFinished([this](const std::string& file, int download, int total) {
            finishedFile = file;
            finishedBytes = download;
            finishedLength = total;
            Note("finish");
        });
    }
    OnDownloadBegin Begin() {
        return OnDownloadBegin([this](int length) {
            beginLength = length;
            Note("begin");
        });
    }
};

class HttpDownloaderTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        WENDRIX_REQUIRE_TOOLS("nginx");
        // A fatal failure in SetUp keeps the test body from running, so no test waits on a server
        // that did not start.
        ASSERT_TRUE(nginx.Start(kLocations)) << nginx.ErrorLog();
    }
    void TearDown() override {
        // Reachability is global to the application, and one test sets it to a mobile network.
        // Left that way, later downloads over the limit would stop and wait for an answer.
        engine::Application::internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        WorldTest::TearDown();
    }

    HttpDownloaderMgr* mgr() { return HttpDownloaderMgr::S(); }
    std::string Target(const std::string& name) const { return dataDir() + "/downloads/" + name; }
    // The result says whether the task was accepted, not how the download went; that arrives later
    // through the journal.
    bool Add(const std::string& path, const std::string& target, Journal& journal) {
        return mgr()->AddDownloadTask(nginx.url() + path, target, journal.Progress(), journal.Error(),
                                      journal.Finished(), journal.Begin());
    }
    // True means the download ended either way, so callers look at journal.error next. False means
    // the seconds ran out first.
    bool Settle(const Journal& journal, double seconds = 20) {
        return StepUntil([&] { return journal.over(); }, seconds);
    }
    static std::string Sha(const std::string& path) {
        return EncryptUtil::Sha256(engine::FileIo::ReadAll(path).value_or("<none>"));
    }
    // It returns void because ASSERT_TRUE can be used only in functions that do.
    static void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(engine::FileIo::WriteAtomic(path, bytes));
    }
    // The tests expect a line to hold the request, the byte range in quotes with "-" for none, the
    // status, and the number of bytes sent.
    std::string LastRequest() const {
        auto lines = nginx.AccessLog();
        return lines.empty() ? std::string() : lines.back();
    }

    testing_support::NginxServer nginx;
};

}  // namespace

TEST_F(HttpDownloaderTest, AFreshDownloadArrivesWholeWithOneEventPerFrameOnTheMainThread) {
    // 3 MiB at 8 MiB a second takes a good third of a second, enough for progress to be reported
    // over several frames.
    std::string source = RandomBytes(3 << 20, 1);
    nginx.Put("paced/fresh.bin", source);
    Journal journal;
    ASSERT_TRUE(Add("/paced/fresh.bin", Target("fresh.bin"), journal));
    // An accepted task waits in the queue until a frame is stepped, so it is counted but nothing
    // is downloading yet.
    EXPECT_FALSE(mgr()->isDownloading());
    EXPECT_EQ(mgr()->taskCount(), 1);
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.error, "");
    EXPECT_FALSE(journal.offMainThread);
    EXPECT_EQ(journal.calls.front(), "begin");
    EXPECT_EQ(journal.calls.back(), "finish");
    EXPECT_EQ(journal.beginLength, 3 << 20);
    EXPECT_EQ(journal.finishedFile, Target("fresh.bin"));
    EXPECT_EQ(journal.finishedBytes, 3 << 20);
    EXPECT_EQ(journal.finishedLength, 3 << 20);
    EXPECT_EQ(Sha(Target("fresh.bin")), EncryptUtil::Sha256(source));
    EXPECT_FALSE(fs::exists(Target("fresh.bin.temp")));
    // The main thread handles one event a frame, and pending progress is coalesced into one.
    EXPECT_TRUE(std::adjacent_find(journal.frames.begin(), journal.frames.end()) == journal.frames.end());
    // Neighbouring values may be equal, but the byte count must never go back.
    for (size_t i = 1; i < journal.progress.size(); ++i)
        EXPECT_LE(journal.progress[i - 1].first, journal.progress[i].first);
    EXPECT_EQ(LastRequest(), "GET /paced/fresh.bin HTTP/1.1 \"-\" 200 3145728");
    EXPECT_FALSE(mgr()->isDownloading());
}

// The server is stopped mid-way; the next download of the same target asks for the rest with a
// byte range, from the last byte it has, and the result is the source byte for byte.
TEST_F(HttpDownloaderTest, ADownloadCutOffMidWayResumesWithARangeToAnIdenticalFile) {
    std::string source = RandomBytes(8 << 20, 2);
    nginx.Put("slow/big.bin", source);
    std::string target = Target("big.bin");
    Journal first;
    ASSERT_TRUE(Add("/slow/big.bin", target, first));
    // At 1 MiB a second the 8 MiB take about eight seconds, so stopping after the first MiB leaves
    // most of the file to fetch.
    ASSERT_TRUE(StepUntil([&] {
        std::error_code ec;
        // The temporary file may not exist yet. In that case file_size returns the largest
        // possible number, which passes the comparison, so the error code has to be checked too;
        // && makes sure it is read after the call has set it.
        return fs::file_size(target + ".temp", ec) >= (1u << 20) && !ec;
    }));
    nginx.Stop();
    ASSERT_TRUE(Settle(first));
    // rfind with position 0 tests for a prefix. The text between this prefix and the address at
    // the end depends on how the connection broke, so it is left open.
    EXPECT_EQ(first.error.rfind("#OnReadCallback:", 0), 0u) << first.error;
    EXPECT_TRUE(first.error.ends_with("," + nginx.url() + "/slow/big.bin")) << first.error;
    EXPECT_TRUE(log().Contains(engine::LogType::Error, first.error));
    // Read before the second download starts, because the expected range is worked out from it and
    // the file will grow.
    uintmax_t kept = fs::file_size(target + ".temp");
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, source.size());
    EXPECT_FALSE(fs::exists(target));

    ASSERT_TRUE(nginx.Start()) << nginx.ErrorLog();
    Journal second;
    ASSERT_TRUE(Add("/slow/big.bin", target, second));
    ASSERT_TRUE(Settle(second));
    EXPECT_EQ(second.error, "");
    EXPECT_EQ(second.finishedLength, static_cast<int>(source.size()));
    EXPECT_EQ(Sha(target), EncryptUtil::Sha256(source));
    // With 1048576 bytes kept, for example, the request is "bytes=1048575-" and the answer has
    // 8388608 - 1048576 + 1 = 7340033 bytes: the missing part and the one byte fetched again.
    EXPECT_EQ(LastRequest(), "GET /slow/big.bin HTTP/1.1 \"bytes=" + std::to_string(kept - 1) + "-\" 206 " +
                                 std::to_string(source.size() - kept + 1));
}

// Only the first 4999 bytes of a 5000-byte temporary file are trusted: the last stored byte is
// fetched again (here it was wrong). An empty temporary file asks for the whole file.
TEST_F(HttpDownloaderTest, TheResumeStartsAtTheLastStoredByte) {
    std::string source = RandomBytes(20000, 3);
    nginx.Put("files/part.bin", source);
    struct Case {
        size_t stored;
        // Offsets count from 0, so "bytes=4999-" covers 20000 - 4999 = 15001 bytes.
        std::string request;
    } cases[] = {{5000, "\"bytes=4999-\" 206 15001"}, {0, "\"-\" 200 20000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string target = Target("part-" + std::to_string(c.stored) + ".bin");
        std::string stored = source.substr(0, c.stored);
        // Turning over all bits gives a byte that surely differs from the source, so the hash
        // fails if the stored one is kept. The check for empty is needed because back() on an
        // empty string is undefined.
        if (!stored.empty()) stored.back() = static_cast<char>(~stored.back());
        // Nothing but the temporary file is written, without the ".temp.validator" beside it, and
        // the range is still expected in the request.
        Write(target + ".temp", stored);
        Journal journal;
        ASSERT_TRUE(Add("/files/part.bin", target, journal));
        ASSERT_TRUE(Settle(journal));
        EXPECT_EQ(journal.error, "");
        EXPECT_EQ(journal.finishedLength, 20000);
        EXPECT_EQ(Sha(target), EncryptUtil::Sha256(source));
        EXPECT_EQ(LastRequest(), "GET /files/part.bin HTTP/1.1 " + c.request);
    }
}

// A kept copy the server's answer cannot continue starts over instead of getting the answer
// appended to what it held: a server that sends the whole file to a range request, and a copy
// longer than the server's file, which no range can ever continue (416).
TEST_F(HttpDownloaderTest, AKeptCopyTheServerCannotContinueStartsOver) {
    struct Case {
        const char* path;
        size_t size, kept;
        // The requests expected in order. Where the server ignores the range, its first answer
        // already is the whole file and one request is enough; after a 416 a second one without a
        // range has to follow.
        std::vector<std::string> requests;
        const char* warning;
    } cases[] = {
        {"/norange/whole.bin", 30000, 5000, {"\"bytes=4999-\" 200 30000"}, "ignored the range request"},
        {"/files/short.bin",
         20000,
         30000,
         {"\"bytes=29999-\" 416 ", "\"-\" 200 20000"},
         "longer than the file on the server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string source = RandomBytes(c.size, 4);
        // Put takes a path relative to the server's root, so the leading slash is cut off.
        nginx.Put(std::string(c.path).substr(1), source);
        std::string target = Target(fs::path(c.path).filename());
        // Another seed than the source's, so any kept byte that survives into the result changes
        // the hash.
        Write(target + ".temp", RandomBytes(c.kept, 99));
        // The log still holds the lines of the round before, so the new ones are counted from
        // here.
        size_t before = nginx.AccessLog().size();
        Journal journal;
        ASSERT_TRUE(Add(c.path, target, journal));
        ASSERT_TRUE(Settle(journal));
        EXPECT_EQ(journal.error, "");
        auto lines = nginx.AccessLog();
        ASSERT_EQ(lines.size(), before + c.requests.size());
        // Only the start of each line is compared, which leaves open how long the body of the 416
        // answer is.
        for (size_t i = 0; i < c.requests.size(); ++i)
            EXPECT_EQ(lines[before + i].rfind("GET " + std::string(c.path) + " HTTP/1.1 " + c.requests[i], 0),
                      0u)
                << lines[before + i];
        EXPECT_EQ(journal.finishedLength, static_cast<int>(c.size));
        // The count must start again from 0 as well: 30000 in the first case, not the kept bytes
        // added to the 30000 received.
        EXPECT_EQ(journal.finishedBytes, static_cast<int>(c.size));
        EXPECT_EQ(fs::file_size(target), c.size);
        EXPECT_EQ(Sha(target), EncryptUtil::Sha256(source));
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, c.warning));
    }
}

TEST_F(HttpDownloaderTest, ANotFoundAnswerReportsTheServersDescription) {
    Journal journal;
    std::string target = Target("missing.bin");
    ASSERT_TRUE(Add("/files/missing.bin", target, journal));
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.error, "Not Found," + nginx.url() + "/files/missing.bin");
    // A failed status ends the task before any begin or progress, so the error is the one call the
    // caller gets.
    EXPECT_EQ(journal.calls, std::vector<std::string>{"error"});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "StatusCode=NotFound, desc=Not Found"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, journal.error));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(mgr()->isDownloading());
}

// The clock counts whole seconds: no sign of life for 10 of them is still patience, 11 are not.
TEST_F(HttpDownloaderTest, NoAnswerForMoreThanTenWholeSecondsIsATimeOut) {
    Journal journal;
    ASSERT_TRUE(Add("/sleep", Target("sleep.bin"), journal));
    // This frame starts the task. The short sleep that follows is real time for the request to go
    // out, while the steps below move the game's clock, so the test does not wait out the limit.
    Step();
    ASSERT_TRUE(mgr()->isDownloading());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The clock now stands 10 seconds on, and the plain step after it gives the manager a frame to
    // look: still no error.
    Step(10.0f);
    Step();
    EXPECT_TRUE(journal.calls.empty());
    // That makes 11 seconds, but the error is not delivered in this frame; it comes with the next
    // step.
    Step(1.0f);
    EXPECT_TRUE(journal.calls.empty());
    Step();
    EXPECT_EQ(journal.calls, std::vector<std::string>{"error"});
    EXPECT_EQ(journal.error, "Time-Out," + nginx.url() + "/sleep");
    EXPECT_FALSE(mgr()->isDownloading());
}

TEST_F(HttpDownloaderTest, OffWifiADownloadOverOneMebibyteWaitsForTheAnswer) {
    engine::Application::internetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    std::string limit = RandomBytes(1048576, 5), over = RandomBytes(1048577, 6);
    nginx.Put("files/limit.bin", limit);
    nginx.Put("files/over.bin", over);
    Journal atLimit;
    ASSERT_TRUE(Add("/files/limit.bin", Target("limit.bin"), atLimit));
    // Nobody answers a question here, so reaching the end shows that exactly 1048576 bytes do not
    // raise one. One byte more does.
    ASSERT_TRUE(Settle(atLimit));
    EXPECT_EQ(Sha(Target("limit.bin")), EncryptUtil::Sha256(limit));
    EXPECT_FALSE(mgr()->isWaitDownloadOrExit());

    for (bool download : {true, false}) {
        SCOPED_TRACE(download);
        // Each answer gets its own target, so the file finished in the first round cannot make the
        // second look downloaded.
        std::string target = Target(download ? "over.bin" : "over-cancelled.bin");
        Journal journal;
        ASSERT_TRUE(Add("/files/over.bin", target, journal));
        ASSERT_TRUE(StepUntil([&] { return mgr()->isWaitDownloadOrExit(); }));
        // Begin comes before the wait and carries the length, so a caller knows the size when it
        // has to answer.
        EXPECT_EQ(journal.calls, std::vector<std::string>{"begin"});
        EXPECT_EQ(journal.beginLength, 1048577);
        EXPECT_FALSE(mgr()->isDownloading());
        // Stepping on changes nothing: without an answer there is neither progress nor an end.
        StepFrames(5);
        EXPECT_EQ(journal.calls, std::vector<std::string>{"begin"});
        mgr()->AnswerDownloadOrExit(download);
        EXPECT_FALSE(mgr()->isWaitDownloadOrExit());
        ASSERT_TRUE(Settle(journal));
        if (download) {
            EXPECT_EQ(journal.error, "");
            EXPECT_EQ(Sha(target), EncryptUtil::Sha256(over));
        } else {
            // A refusal reaches the caller through the error callback like any other failure, and
            // the temporary file stays.
            EXPECT_EQ(journal.error, "Download Cancelled," + nginx.url() + "/files/over.bin");
            EXPECT_FALSE(fs::exists(target));
            EXPECT_TRUE(fs::exists(target + ".temp"));
        }
    }
    // With no question open, an answer starts nothing.
    mgr()->AnswerDownloadOrExit(true);
    EXPECT_FALSE(mgr()->isDownloading());
}

// Two calls accepted before the next frame are two downloads, each with its own address, target
// and callbacks.
TEST_F(HttpDownloaderTest, TasksAcceptedBeforeTheNextFrameRunInTurnWithTheirOwnValues) {
    std::string a = RandomBytes(100000, 7), b = RandomBytes(200000, 8);
    nginx.Put("files/a.bin", a);
    nginx.Put("files/b.bin", b);
    Journal first, second;
    ASSERT_TRUE(Add("/files/a.bin", Target("a.bin"), first));
    ASSERT_TRUE(Add("/files/b.bin", Target("b.bin"), second));
    EXPECT_EQ(mgr()->taskCount(), 2);
    // Waiting for the second is enough, as tasks run in the order they were added; the checks on
    // the first would fail if it had not ended.
    ASSERT_TRUE(Settle(second));
    EXPECT_EQ(first.finishedFile, Target("a.bin"));
    EXPECT_EQ(first.finishedLength, 100000);
    EXPECT_EQ(second.finishedFile, Target("b.bin"));
    EXPECT_EQ(second.finishedLength, 200000);
    // The two do not overlap: the last call of the first comes in an earlier frame than the first
    // call of the second.
    EXPECT_LT(first.frames.back(), second.frames.front());
    EXPECT_EQ(Sha(Target("a.bin")), EncryptUtil::Sha256(a));
    EXPECT_EQ(Sha(Target("b.bin")), EncryptUtil::Sha256(b));
    EXPECT_EQ(mgr()->taskCount(), 0);
}

TEST_F(HttpDownloaderTest, RefusalsNameTheirReason) {
    Journal j;
    struct Case {
        std::string uri, path;
        bool callbacks;
        const char* message;
    } cases[] = {
        {"", Target("x"), true, "uri is empty"},
        {nginx.url() + "/x", "", true, "LocalPath is empty"},
        {nginx.url() + "/x", Target("x"), false, "onError & onFinshed should not be null!"},
    };
    // Each row breaks one rule and keeps the others, so the logged message can be tied to its
    // cause. The last row leaves out the error callback while finish is given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        bool added = c.callbacks
                         ? mgr()->AddDownloadTask(c.uri, c.path, nullptr, j.Error(), j.Finished(), nullptr)
                         : mgr()->AddDownloadTask(c.uri, c.path, nullptr, nullptr, j.Finished(), nullptr);
        EXPECT_FALSE(added);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.message));
    }
    EXPECT_EQ(mgr()->taskCount(), 0);

    // 4 MiB at 1 MiB a second keep the manager occupied for about four seconds, well beyond the
    // next call.
    nginx.Put("slow/busy.bin", RandomBytes(4 << 20, 9));
    Journal busy;
    ASSERT_TRUE(Add("/slow/busy.bin", Target("busy.bin"), busy));
    Step();
    ASSERT_TRUE(mgr()->isDownloading());
    // Tasks can queue up before a frame has run, but once a download is in progress a new one is
    // turned away. The count of 0 below shows that the running task has left the queue and the
    // refused one never entered it.
    EXPECT_FALSE(
        mgr()->AddDownloadTask(nginx.url() + "/x", Target("x"), nullptr, j.Error(), j.Finished(), nullptr));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "HttpDownloaderMgr is busy!"));
    EXPECT_EQ(mgr()->taskCount(), 0);
}

TEST_F(HttpDownloaderTest, AnAddressTheRuleRefusesFailsWithoutARequest) {
    Journal journal;
    // The manager is called directly because Add would put the test server's address in front. The
    // task is accepted; the refusal comes later as an error, whose message already names the
    // address before it is appended once more.
    ASSERT_TRUE(mgr()->AddDownloadTask("http://192.0.2.1/file.bin", Target("refused.bin"), journal.Progress(),
                                       journal.Error(), journal.Finished(), journal.Begin()));
    ASSERT_TRUE(Settle(journal));
    EXPECT_EQ(journal.error,
              "#StartHttpWebRequest:The address is not a secure one: "
              "http://192.0.2.1/file.bin,http://192.0.2.1/file.bin");
}

// The manager's end stops the download in progress: no callback comes after it, and the
// temporary file stays for a later resume.
TEST_F(HttpDownloaderTest, TheManagersEndStopsTheDownloadAndKeepsTheTemporaryFile) {
    nginx.Put("slow/ending.bin", RandomBytes(4 << 20, 10));
    std::string target = Target("ending.bin");
    Journal journal;
    ASSERT_TRUE(Add("/slow/ending.bin", target, journal));
    // Progress shows that bytes are arriving, so the end falls in the middle of the transfer.
    ASSERT_TRUE(StepUntil([&] { return !journal.progress.empty(); }));
    size_t calls = journal.calls.size();
    engine::Object::Destroy(mgr()->gameObject());
    StepFrames(3);
    // Real time for work still running in the background to show itself; the frames after it would
    // deliver a late callback, and the count would then differ.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    StepFrames(3);
    EXPECT_EQ(journal.calls.size(), calls);
    EXPECT_TRUE(fs::exists(target + ".temp"));
    EXPECT_FALSE(fs::exists(target));
}

// The file on the server changed between the cut-off and the resume: the kept part belongs to the
// old file. With an entity tag the server answers the resume with the whole new file; with only a
// date that still matches, the rest it sends has another total, which the downloader checks. Either
// way the result is the new file, never a mix of the two.
TEST_F(HttpDownloaderTest, AFileThatChangedOnTheServerStartsOverInsteadOfMixingTwoFiles) {
    struct Case {
        const char* location;
        // The first file keeps its size of 2 MiB, so its date alone gives the change away. The
        // second keeps its date and grows to 2098152 bytes, so the total is what differs.
        size_t newSize;
        bool sameDate;
    } cases[] = {{"/slow/", 2 << 20, false}, {"/noetag/", (2 << 20) + 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        ASSERT_TRUE(nginx.Start(kLocations)) << nginx.ErrorLog();
        const std::string name = std::string(c.location).substr(1) + "changing.bin";
        const std::string served = nginx.root() + "/" + name;
        nginx.Put(name, RandomBytes(2 << 20, 11));
        // Four characters after the slash keep the targets apart: "slow-changing.bin" and
        // "noet-changing.bin".
        const std::string target = Target(std::string(c.location).substr(1, 4) + "-changing.bin");
        Journal first;
        ASSERT_TRUE(Add("/" + name, target, first));
        ASSERT_TRUE(StepUntil([&] {
            std::error_code ec;
            return fs::file_size(target + ".temp", ec) >= (512u << 10) && !ec;
        }));
        nginx.Stop();
        ASSERT_TRUE(Settle(first));
        ASSERT_FALSE(first.error.empty());

        // Read before Put writes the new content, which would replace the date.
        const fs::file_time_type oldDate = fs::last_write_time(served);
        const std::string changed = RandomBytes(c.newSize, 12);
        nginx.Put(name, changed);
        // The hour's difference is needed because both versions could otherwise be written within
        // the same second, and nginx builds its entity tag from the date and the size.
        fs::last_write_time(served, c.sameDate ? oldDate : oldDate + std::chrono::hours(1));
        ASSERT_TRUE(nginx.Start(kLocations)) << nginx.ErrorLog();
        Journal second;
        ASSERT_TRUE(Add("/" + name, target, second));
        ASSERT_TRUE(Settle(second, 30));
        EXPECT_EQ(second.error, "");
        EXPECT_EQ(second.finishedLength, static_cast<int>(c.newSize));
        EXPECT_EQ(Sha(target), EncryptUtil::Sha256(changed));
        EXPECT_FALSE(fs::exists(target + ".temp"));
        // The note kept beside the temporary file must go with it, or it would describe a part
        // that no longer exists.
        EXPECT_FALSE(fs::exists(target + ".temp.validator"));
        auto lines = nginx.AccessLog();
        ASSERT_FALSE(lines.empty());
        // In both cases the last answer is a full one with the new size, whether or not a partial
        // answer came before it.
        EXPECT_TRUE(lines.back().ends_with(" 200 " + std::to_string(c.newSize))) << lines.back();
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the download starts over"));
        // Otherwise the warning of this round would satisfy the check in the next.
        log().Clear();
    }
}
