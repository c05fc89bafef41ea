/*
 * Runs the download queue and the single-file URL downloader beneath it against a local HTTP
 * server. The queue tests hand recording tasks to ResDownloader and compare a journal of starts
 * and results; the others call WWWDownloader directly and collect its callbacks as text. Network
 * data arrives in real time, while the downloader notices it, saves it and reports it frame by
 * frame. Tests that depend on this split wait without frames first and then step the clock by
 * exact amounts.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "engine/io/file_io.h"
#include "framework/resources/download/res_downloader.h"
#include "framework/resources/download/www_downloader.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

// A download task that records what the queue tells it.
class RecordingTask : public IDownloadTask {
  public:
    // The journal is borrowed, not owned: it belongs to the fixture and is shared by its tasks, so
    // it shows the order across tasks.
    RecordingTask(std::string url, std::string path, std::vector<std::string>* journal)
        : m_Url(std::move(url)), m_Path(std::move(path)), m_Journal(journal) {}

    std::string localResPath() const override { return m_Path; }
    bool needDownload() const override { return wanted; }
    std::string url() const override { return m_Url; }
    int fileSize() const override { return 1; }
    bool logError() const override { return true; }
    void SetDownloadProgress(int, int) override {}
    // The queue's call to delete the old file serves as the sign of a start. A task that is
    // refused or no longer wanted gets no "start:" entry, so its old file is left alone.
    void DeleteOldResFile() override { m_Journal->push_back("start:" + name()); }
    // The result is counted and journaled before onResult runs, so whatever onResult sets off
    // appears later in the journal.
    void OnDownLoadResult(bool result) override {
        ++results;
        m_Journal->push_back((result ? "ok:" : "fail:") + name());
        if (onResult) onResult(result);
    }
    bool OnValidCheck(const std::string& raw) override { return valid; }

    // Just the file name, so that the expected journals do not depend on the data folder.
    std::string name() const { return std::filesystem::path(m_Path).filename().string(); }

    // Tests change this after queueing, to see when the queue asks.
    bool wanted = true;
    bool valid = true;
    int results = 0;
    std::function<void(bool)> onResult;

  private:
    std::string m_Url;
    std::string m_Path;
    std::vector<std::string>* m_Journal;
};

class DownloaderTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A skip in SetUp also keeps the test body from running, so a machine without the server
        // reports skipped tests and not failures.
        if (!server.running()) GTEST_SKIP() << "python3 could not start the local test server";
    }

    std::shared_ptr<RecordingTask> Task(const std::string& serverPath, const std::string& file) {
        // An empty server path makes a task with an empty URL, which the downloader refuses.
        std::string url = serverPath.empty() ? std::string() : server.url() + serverPath;
        return std::make_shared<RecordingTask>(url, dataDir() + "/dl/" + file, &journal);
    }
    static std::string Read(const std::string& path) {
        // A missing file becomes a text of its own, so it can be compared like any content.
        return engine::FileIo::ReadAll(path).value_or("<none>");
    }
    bool Settle(const std::function<bool()>& done) { return testing_support::StepUntil(done, 10); }
    // Waits in real time, without running frames, until `done` is true.
    static bool WaitOffFrame(const std::function<bool()>& done) {
        // At most 2000 waits of 5 ms, so about ten seconds. `done` is asked once more at the end,
        // so a change during the last wait still counts.
        for (int i = 0; i < 2000 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    }

    WWWDownloader* dl() { return WWWDownloader::S(); }

    // Callbacks of a direct use of the URL downloader, as text.
    OnDownloadError ErrorTo(std::vector<std::string>& out) {
        // The vector is captured by reference and must outlive the download.
        return OnDownloadError([&out](const std::string& m) { out.push_back("error:" + m); });
    }
    OnDownloadFinished FinishTo(std::vector<std::string>& out) {
        return OnDownloadFinished([&out](const std::string& f, int, int) { out.push_back("finish:" + f); });
    }
    // Both result callbacks are always passed; a call without one has to go to the downloader
    // directly.
    bool Add(const std::string& url, const std::string& path, std::vector<std::string>& out,
             OnDownloadValidCheck check = nullptr, bool logError = true) {
        return dl()->AddDownloadTask(url, path, 1, nullptr, ErrorTo(out), FinishTo(out), nullptr, check,
                                     logError);
    }

    std::vector<std::string> journal;
    // One server for the whole class. The paths whose hits are counted, "/unwanted" and "/two",
    // are used by one test each, so other tests cannot add to them.
    static inline testing_support::LocalHttpServer server;
};

}  // namespace

TEST_F(DownloaderTest, TheNewestWaitingTaskGoesFirst) {
    auto a = Task("/a", "a.txt");
    auto b = Task("/b", "b.txt");
    auto c = Task("/c", "c.txt");
    ResDownloader::S()->AddDownloadTask(a);
    ResDownloader::S()->AddDownloadTask(b);
    ResDownloader::S()->AddDownloadTask(c);
    // The first task found the queue idle and started inside the call; the other two have to wait.
    EXPECT_EQ(ResDownloader::S()->downloadingTask(), a);
    // "b" was queued before "c" and so finishes last; once it has its result, the journal is
    // complete.
    ASSERT_TRUE(Settle([&] { return b->results == 1; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"start:a.txt", "ok:a.txt", "start:c.txt", "ok:c.txt",
                                                 "start:b.txt", "ok:b.txt"}));
    EXPECT_EQ(Read(dataDir() + "/dl/c.txt"), "text of /c");
    EXPECT_FALSE(ResDownloader::S()->HasDownloadTask(c));
    EXPECT_EQ(ResDownloader::S()->downloadingTask(), nullptr);
}

TEST_F(DownloaderTest, AnUnwantedWaitingTaskIsAnsweredFalseWithoutADownload) {
    auto a = Task("/a", "a.txt");
    auto gone = Task("/unwanted", "gone.txt");
    ResDownloader::S()->AddDownloadTask(a);
    ResDownloader::S()->AddDownloadTask(gone);
    // Turned off while the task waits behind "a". The false answer shows that needDownload is
    // asked when the task's turn comes, not just when it is added.
    gone->wanted = false;
    ASSERT_TRUE(Settle([&] { return gone->results == 1; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"start:a.txt", "ok:a.txt", "fail:gone.txt"}));
    EXPECT_EQ(server.Hits("/unwanted"), 0);
    EXPECT_FALSE(ResDownloader::S()->HasDownloadTask(gone));
}

TEST_F(DownloaderTest, ARemovedTaskIsForgottenButARunningDownloadStillAnswers) {
    auto a = Task("/a", "a.txt");
    auto b = Task("/b", "b.txt");
    ResDownloader::S()->AddDownloadTask(a);
    ResDownloader::S()->AddDownloadTask(b);
    EXPECT_TRUE(ResDownloader::S()->RemoveDownloadTask(b));
    EXPECT_FALSE(ResDownloader::S()->RemoveDownloadTask(b));
    // Removing the running task answers true but does not stop the transfer: its start and result
    // are both journaled below.
    EXPECT_TRUE(ResDownloader::S()->RemoveDownloadTask(a));
    EXPECT_FALSE(ResDownloader::S()->RemoveDownloadTask(nullptr));
    ASSERT_TRUE(Settle([&] { return a->results == 1; }));
    // Extra frames give "b" the chance to start if it were still queued.
    StepFrames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"start:a.txt", "ok:a.txt"}));
    EXPECT_EQ(b->results, 0);
}

// A task the URL downloader refuses fails at once, and the queue goes on with the next one.
TEST_F(DownloaderTest, ATaskTheDownloaderRefusesFailsAndTheQueueGoesOn) {
    auto a = Task("/a", "a.txt");
    auto c = Task("/c", "c.txt");
    auto noUrl = Task("", "nourl.txt");
    ResDownloader::S()->AddDownloadTask(a);
    ResDownloader::S()->AddDownloadTask(c);
    // Queued last and therefore taken right after "a", ahead of "c". Without moving on after the
    // refusal, "c" would never get its turn.
    ResDownloader::S()->AddDownloadTask(noUrl);
    ASSERT_TRUE(Settle([&] { return c->results == 1; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"start:a.txt", "ok:a.txt", "fail:nourl.txt", "start:c.txt",
                                                 "ok:c.txt"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "uri is empty"));
    EXPECT_FALSE(ResDownloader::S()->HasDownloadTask(noUrl));
}

TEST_F(DownloaderTest, AFailedDownloadIsLoggedAndTheNextTaskStarts) {
    auto missing = Task("/status/404", "missing.txt");
    auto b = Task("/b", "b.txt");
    ResDownloader::S()->AddDownloadTask(missing);
    ResDownloader::S()->AddDownloadTask(b);
    ASSERT_TRUE(Settle([&] { return b->results == 1; }));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start:missing.txt", "fail:missing.txt", "start:b.txt", "ok:b.txt"}));
    // The downloader logs this text itself; the queue then logs it again behind its own prefix, as
    // a plain log line.
    std::string expected = "WWWDownload :" + server.url() + "/status/404, WWW Errors:HTTP/1.1 404 Not Found";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, expected));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "ResDownloader: Downloading Error:" + expected));
    EXPECT_FALSE(engine::FileIo::Exists(dataDir() + "/dl/missing.txt"));
}

TEST_F(DownloaderTest, ATaskQueuedFromAResultStartsAfterIt) {
    auto a = Task("/a", "a.txt");
    auto b = Task("/b", "b.txt");
    // Adds to the queue from inside the queue's own result call, while the finished task is still
    // being dealt with.
    a->onResult = [&](bool) { ResDownloader::S()->AddDownloadTask(b); };
    ResDownloader::S()->AddDownloadTask(a);
    ASSERT_TRUE(Settle([&] { return b->results == 1; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"start:a.txt", "ok:a.txt", "start:b.txt", "ok:b.txt"}));
}

TEST_F(DownloaderTest, TheFetchIsSavedInTheNextFrameAndReportedInTheFrameAfter) {
    std::vector<std::string> out;
    std::string path = dataDir() + "/deep/er/file.txt";
    ASSERT_TRUE(Add(server.url() + "/frames", path, out));
    int frame = 0, fetchedAt = -1, savedAt = -1, reportedAt = -1;
    // The short sleep gives the transfer real time between frames, and the frame limit ends the
    // loop if no answer comes.
    while (reportedAt < 0 && frame < 2000) {
        Step();
        ++frame;
        // Looked at after the step, so the number is that of the first frame at whose end the
        // fetch is done. www() is null when there is no fetch, hence the check.
        if (fetchedAt < 0 && dl()->www() && dl()->www()->isDone()) fetchedAt = frame;
        if (savedAt < 0 && engine::FileIo::Exists(path)) savedAt = frame;
        if (reportedAt < 0 && !out.empty()) reportedAt = frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(fetchedAt, 0);
    // Example: done at the end of frame 7, the file is there after frame 8 and the callback has
    // run after frame 9.
    EXPECT_EQ(savedAt, fetchedAt + 1);
    EXPECT_EQ(reportedAt, fetchedAt + 2);
    EXPECT_EQ(out, std::vector<std::string>{"finish:" + path});
    EXPECT_EQ(Read(path), "text of /frames");
}

TEST_F(DownloaderTest, AddingWhileBusyAnswersFalseAndChangesNothing) {
    std::vector<std::string> out, other;
    std::string path = dataDir() + "/one.txt";
    ASSERT_TRUE(Add(server.url() + "/one", path, out));
    // No frame has run since the first Add, so the downloader is surely still busy. The refusal
    // calls neither callback of the second request, as the empty `other` shows below.
    EXPECT_FALSE(Add(server.url() + "/two", dataDir() + "/two.txt", other));
    EXPECT_EQ(dl()->targetFile(), path);
    ASSERT_TRUE(Settle([&] { return !out.empty(); }));
    EXPECT_EQ(out, std::vector<std::string>{"finish:" + path});
    EXPECT_TRUE(other.empty());
    EXPECT_EQ(server.Hits("/two"), 0);
}

TEST_F(DownloaderTest, RefusalsNameTheirReason) {
    std::vector<std::string> out;
    // `callbacks` false means that the error callback is null while the finish callback is still
    // given: one missing is enough for a refusal.
    struct Case {
        std::string url, path;
        bool callbacks;
        const char* message;
    } cases[] = {
        {"", "p", true, "uri is empty"},
        {"u", "", true, "LocalPath is empty"},
        {"u", "p", false, "onError & onFinshed should not be null!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        bool added = c.callbacks ? Add(c.url, c.path, out)
                                 : dl()->AddDownloadTask(c.url, c.path, 1, nullptr, nullptr, FinishTo(out),
                                                         nullptr, nullptr, true);
        EXPECT_FALSE(added);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.message));
    }
    // A refusal must not leave the downloader marked as busy, or later tasks could not be added.
    EXPECT_FALSE(dl()->isDownloading());
}

TEST_F(DownloaderTest, AFailedContentCheckWritesNothing) {
    std::vector<std::string> out;
    std::string path = dataDir() + "/kept.txt";
    // An earlier file shows that rejected data does not touch what is already there.
    ASSERT_TRUE(engine::FileIo::WriteAtomic(path, "old"));
    std::string checked;
    // The check receives the whole body before it is written; false turns the finished fetch into
    // an error.
    ASSERT_TRUE(Add(server.url() + "/checked", path, out, OnDownloadValidCheck([&](const std::string& raw) {
                        checked = raw;
                        return false;
                    })));
    ASSERT_TRUE(Settle([&] { return !out.empty(); }));
    EXPECT_EQ(out, std::vector<std::string>{"error:Raw Data Invalid."});
    EXPECT_EQ(checked, "text of /checked");
    EXPECT_EQ(Read(path), "old");
}

TEST_F(DownloaderTest, FetchErrorsCarryAMessageOnlyWhenAskedTo) {
    for (bool logError : {true, false}) {
        SCOPED_TRACE(logError);
        // Without this, the line logged in the first round would also be found in the second,
        // which expects none.
        log().Clear();
        std::vector<std::string> out;
        ASSERT_TRUE(Add(server.url() + "/status/500", dataDir() + "/e.txt", out, nullptr, logError));
        ASSERT_TRUE(Settle([&] { return !out.empty(); }));
        // With logError off the error callback still comes, but with an empty text, so callers
        // learn of the failure and not of its reason.
        std::string message = logError ? "WWWDownload :" + server.url() +
                                             "/status/500, WWW Errors:HTTP/1.1 500 Internal Server Error"
                                       : "";
        EXPECT_EQ(out, std::vector<std::string>{"error:" + message});
        EXPECT_EQ(log().Contains(engine::LogType::Error, "WWWDownload :"), logError);
    }
}

TEST_F(DownloaderTest, AWriteFailureIsReported) {
    std::vector<std::string> out;
    std::string path = dataDir() + "/locked.txt";
    // The fetch itself succeeds; just the write to this path fails, so the error must come from
    // the saving step.
    engine::FileIo::SetWriteFault([&](const std::string& p) { return p == path; });
    ASSERT_TRUE(Add(server.url() + "/w", path, out));
    ASSERT_TRUE(Settle([&] { return !out.empty(); }));
    EXPECT_EQ(out, std::vector<std::string>{"error:## Write WWW Download Data in File Error:" + path});
    EXPECT_FALSE(engine::FileIo::Exists(path));
}

// The stall watch counts whole seconds of the local clock: the error comes once the clock has moved
// on by 11 since the progress last changed, and any change starts the count again.
TEST_F(DownloaderTest, AStalledFetchTimesOutAfterMoreThanTenWholeSeconds) {
    std::vector<std::string> out;
    ASSERT_TRUE(Add(server.url() + "/trickle/stall", dataDir() + "/stall.txt", out));
    // Waits without frames, so the bytes arrive while the downloader has not yet looked at them.
    ASSERT_TRUE(WaitOffFrame([&] { return dl()->www()->bytesDownloaded() >= 10; }));
    Step(0.5f);  // 10:00:00.5: the first piece is seen.
    Step(8.0f);  // 08.5
    server.Release("stall");
    ASSERT_TRUE(WaitOffFrame([&] { return dl()->www()->bytesDownloaded() >= 20; }));
    Step(0.1f);   // 08.6: the second piece is seen; the count starts again from second 8.
    Step(10.3f);  // 18.9
    // An error raised in the frame at 18.9 would be handled in this one. 18 - 8 is 10, which is
    // not more than ten, so nothing may come.
    Step(0.05f);
    EXPECT_TRUE(out.empty());
    Step(0.2f);  // 19.15: eleven whole seconds after second 8
    // 19 - 8 is 11, so the timeout is raised in this frame, but a raised event is handled one
    // frame later.
    EXPECT_TRUE(out.empty());
    Step(0.01f);
    EXPECT_EQ(out, std::vector<std::string>{"error:TimeOut"});
    EXPECT_FALSE(dl()->isDownloading());
    EXPECT_EQ(dl()->www(), nullptr);
    server.Release("stall");
}

// Without an announced length the fraction stays 0: the received bytes count as progress.
TEST_F(DownloaderTest, AFetchOfUnknownLengthThatKeepsComingDoesNotTimeOut) {
    std::vector<std::string> out;
    ASSERT_TRUE(Add(server.url() + "/unsized/go", dataDir() + "/unsized.txt", out));
    ASSERT_TRUE(WaitOffFrame([&] { return dl()->www()->bytesDownloaded() >= 10; }));
    Step(0.5f);
    Step(8.0f);
    server.Release("go");
    ASSERT_TRUE(WaitOffFrame([&] { return dl()->www()->bytesDownloaded() >= 20; }));
    // The server announced no length, so this fraction cannot show that data is arriving.
    EXPECT_EQ(dl()->alreadyDownloadProgress(), 0.0f);
    Step(0.1f);   // 08.6: the second piece is seen
    Step(10.3f);  // 18.9: more than ten whole seconds after the start, not after the second piece
    // If the fraction alone counted, the last change would be at second 0 and 18 - 0 would have
    // timed out. Counted from the second piece, it is 18 - 8 = 10. This extra frame would deliver
    // a timeout raised in the one before.
    Step(0.05f);
    EXPECT_TRUE(out.empty());
    server.Release("go");
    ASSERT_TRUE(Settle([&] { return !out.empty(); }));
    EXPECT_EQ(out, std::vector<std::string>{"finish:" + dataDir() + "/unsized.txt"});
    EXPECT_EQ(Read(dataDir() + "/unsized.txt"),
              std::string(10, 'a') + std::string(10, 'b') + std::string(10, 'c'));
}

// A stall noticed in the frame in which the fetch fails: only the event raised last is handled.
TEST_F(DownloaderTest, OnlyTheLastEventOfAFrameIsHandled) {
    std::vector<std::string> out;
    ASSERT_TRUE(Add(server.url() + "/cut/both", dataDir() + "/both.txt", out));
    ASSERT_TRUE(WaitOffFrame([&] { return dl()->www()->bytesDownloaded() >= 10; }));
    Step(0.5f);
    server.Release("both");
    // The fetch's end now waits in the main thread queue. No frame has run since, so the
    // downloader does not know of it yet.
    ASSERT_TRUE(WaitOffFrame([] { return engine::MainThreadQueue::pending() > 0; }));
    // From 00.5 to 11.5 the whole seconds differ by 11, enough for the stall watch.
    Step(11.0f);  // the fetch fails and the stall is seen in the same frame
    EXPECT_TRUE(out.empty());
    Step();
    ASSERT_EQ(out.size(), 1u);
    // The fetch error won over "TimeOut". Its last part is left open, since the text depends on
    // how the connection broke.
    EXPECT_NE(out[0].find("error:WWWDownload :" + server.url() + "/cut/both, WWW Errors:"), std::string::npos)
        << out[0];
    // These frames would bring out a timeout that had merely been delayed; the count must stay at
    // one.
    StepFrames(3);
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(DownloaderTest, ClearWaitsUntilTheDownloaderIsIdle) {
    std::vector<std::string> out;
    ASSERT_TRUE(Add(server.url() + "/c1", dataDir() + "/c1.txt", out));
    // Called in the middle of a download, it must not drop the request: the finish callback still
    // comes, and the fetch object is gone by then.
    dl()->Clear();
    ASSERT_TRUE(Settle([&] { return !out.empty(); }));
    EXPECT_EQ(out, std::vector<std::string>{"finish:" + dataDir() + "/c1.txt"});
    EXPECT_EQ(dl()->www(), nullptr);
}
