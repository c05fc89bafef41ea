#include "engine/io/url_fetch.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/core/main_thread_queue.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using engine::UrlFetch;
using engine::UrlRequest;
using engine::UrlResponse;

namespace {

UrlRequest Req(const std::string& url, const std::string& method = "GET") {
    UrlRequest r;
    r.url = url;
    r.method = method;
    return r;
}

class UrlFetchTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (!server.running()) GTEST_SKIP() << "python3 could not start the local test server";
    }
    std::optional<UrlResponse> Fetch(UrlRequest request) {
        std::optional<UrlResponse> answer;
        UrlFetch::Send(std::move(request), [&](const UrlResponse& r) { answer = r; });
        EXPECT_TRUE(testing_support::StepUntil([&] { return answer.has_value(); }));
        return answer;
    }
    std::optional<UrlResponse> Get(const std::string& path, double timeout = 15) {
        UrlRequest r;
        r.url = server.url() + path;
        r.timeoutSeconds = timeout;
        return Fetch(r);
    }
    static inline testing_support::LocalHttpServer server;
};

}  // namespace

TEST_F(UrlFetchTest, AnswersOnTheMainThreadInALaterFrame) {
    bool called = false;
    UrlRequest r;
    r.url = server.url() + "/hello";
    UrlFetch::Send(r, [&](const UrlResponse& response) {
        called = true;
        EXPECT_TRUE(response.completed);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "text of /hello");
        EXPECT_TRUE(response.error.empty());
    });
    EXPECT_FALSE(called);
    EXPECT_TRUE(testing_support::StepUntil([&] { return called; }));
}

TEST_F(UrlFetchTest, ErrorStatusesCarryTheStatusLine) {
    auto r = Get("/status/404");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->completed);
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(r->error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(r->body, "status body");
    auto empty = Get("/status/204");
    EXPECT_EQ(empty->status, 204);
    EXPECT_TRUE(empty->error.empty());
}

TEST_F(UrlFetchTest, FailuresAreReportedNotThrown) {
    auto refused = Fetch(Req("http://127.0.0.1:1/x"));
    EXPECT_FALSE(refused->completed);
    EXPECT_FALSE(refused->error.empty());
    auto late = Get("/slow", 0.5);
    EXPECT_FALSE(late->completed);
    EXPECT_NE(late->error.find("timed out"), std::string::npos) << late->error;
    auto big = Get("/big");
    EXPECT_FALSE(big->completed);
    EXPECT_EQ(big->error, "the response is too large");
    auto scheme = Fetch(Req("ftp://127.0.0.1/x"));
    EXPECT_FALSE(scheme->completed);
}

TEST_F(UrlFetchTest, ReadsLocalFiles) {
    std::string path = dataDir() + "/local.txt";
    std::ofstream(path) << "on disk";
    auto r = Fetch(Req("file://" + path));
    EXPECT_TRUE(r->completed);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "on disk");
    auto missing = Fetch(Req("file://" + dataDir() + "/none.txt"));
    EXPECT_FALSE(missing->completed);
}

TEST_F(UrlFetchTest, SendsMethodHeadersAndBody) {
    UrlRequest put = Req(server.url() + "/created/x", "PUT");
    put.headers = {{"Authorization", "Token abc"}};
    put.body = "{\"a\":1}";
    auto r = Fetch(put);
    EXPECT_EQ(r->status, 201);
    auto last = Get("/last");
    EXPECT_NE(last->body.find("\"method\": \"PUT\""), std::string::npos) << last->body;
    EXPECT_NE(last->body.find("Token abc"), std::string::npos);
    EXPECT_NE(last->body.find("{\\\"a\\\":1}"), std::string::npos);
}

TEST_F(UrlFetchTest, AnswersOfRequestsMadeBeforeAResetAreDropped) {
    bool called = false;
    UrlFetch::Send(Req(server.url() + "/x"), [&](const UrlResponse&) { called = true; });
    testing_support::ResetEverything();
    testing_support::StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(called);
}

namespace {

// Waits in real time, without running frames.
bool WaitOffFrame(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

}  // namespace

TEST_F(UrlFetchTest, APolledFetchShowsItsProgressAndThenItsAnswer) {
    auto op = engine::UrlFetchOperation::Get(server.url() + "/trickle/polled");
    ASSERT_TRUE(WaitOffFrame([&] { return op->bytesDownloaded() >= 10; }));
    EXPECT_FLOAT_EQ(op->progress(), 1.0f / 3.0f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(op->bytes().empty());
    server.Release("polled");
    server.Release("polled");
    ASSERT_TRUE(testing_support::StepUntil([&] { return op->isDone(); }));
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(op->error().empty());
    EXPECT_EQ(op->bytes(), std::string(10, 'a') + std::string(10, 'b') + std::string(10, 'c'));
    EXPECT_EQ(op->texture(), nullptr);
}

TEST_F(UrlFetchTest, AFailedPolledFetchKeepsTheFractionItReached) {
    auto op = engine::UrlFetchOperation::Get(server.url() + "/cut/failed");
    ASSERT_TRUE(WaitOffFrame([&] { return op->bytesDownloaded() >= 10; }));
    server.Release("failed");
    ASSERT_TRUE(testing_support::StepUntil([&] { return op->isDone(); }));
    EXPECT_FALSE(op->error().empty());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f / 3.0f);
}

TEST_F(UrlFetchTest, ADisposedFetchNeverBecomesDone) {
    auto op = engine::UrlFetchOperation::Get(server.url() + "/hello");
    op->Dispose();
    testing_support::StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(op->isDisposed());
    EXPECT_TRUE(op->bytes().empty());
}

TEST_F(UrlFetchTest, DroppingAPolledFetchMidTransferIsSafe) {
    auto op = engine::UrlFetchOperation::Get(server.url() + "/stall");
    ASSERT_TRUE(WaitOffFrame([&] { return op->bytesDownloaded() >= 100; }));
    op.reset();
    // The worker lets go of the abandoned transfer; a later request is served as usual.
    auto next = Get("/after-stall");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->body, "text of /after-stall");
}
