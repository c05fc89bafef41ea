/*
 * Exercises URL fetching in its two forms against a local HTTP server: requests answered through a
 * callback, and operations that are polled for progress and result. Transfers advance outside the
 * frame loop, but answers are delivered only while frames run, so most tests send first and then
 * step frames until the answer is there. The server is shared by the whole fixture; it can hold a
 * response until Release is called and counts the requests for each path. Those counts are how the
 * tests show that a refused address was never asked.
 */
#include "engine/io/url_fetch.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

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
    // A skip raised in SetUp keeps the test body from running, so no test here runs without the
    // server.
    void SetUp() override {
        WorldTest::SetUp();
        if (!server.running()) GTEST_SKIP() << "python3 could not start the local test server";
    }
    // Turns the callback form into a plain call by stepping frames until the answer has been
    // stored. An empty result means none came in time, which is already recorded as a failure.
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
    // One server serves all tests of the fixture, so its hit counts add up across them. A path
    // whose hits are checked should therefore belong to one test or case.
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
    // Send must return before the callback runs, however fast the server is; the answer waits for
    // a later frame.
    EXPECT_FALSE(called);
    EXPECT_TRUE(testing_support::StepUntil([&] { return called; }));
}

TEST_F(UrlFetchTest, ErrorStatusesCarryTheStatusLine) {
    // An error status is still a completed request: the answer arrived with its body, and the
    // error text is the status line.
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
    // Nothing listens on port 1 of this machine, so the connection itself fails. There is then no
    // HTTP answer, and completed stays false.
    auto refused = Fetch(Req("http://127.0.0.1:1/x"));
    EXPECT_FALSE(refused->completed);
    EXPECT_FALSE(refused->error.empty());
    // The server stays silent on this path for longer than the half second allowed.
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
    // A file has no HTTP status; a successful read is reported as 200, while a missing file counts
    // as not completed instead of as a 404.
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
    // The server describes the request before this one as JSON, so this has to follow the PUT
    // directly. The quotes of the body are escaped in it: {"a":1} appears as {\"a\":1}.
    auto last = Get("/last");
    EXPECT_NE(last->body.find("\"method\": \"PUT\""), std::string::npos) << last->body;
    EXPECT_NE(last->body.find("Token abc"), std::string::npos);
    EXPECT_NE(last->body.find("{\\\"a\\\":1}"), std::string::npos);
}

TEST_F(UrlFetchTest, AnswersOfRequestsMadeBeforeAResetAreDropped) {
    bool called = false;
    UrlFetch::Send(Req(server.url() + "/x"), [&](const UrlResponse&) { called = true; });
    testing_support::ResetEverything();
    // The condition never holds, so frames run for the full half second and a late answer has
    // every chance to show up.
    testing_support::StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(called);
}

namespace {

// Waits in real time, without running frames.
bool WaitOffFrame(const std::function<bool()>& done) {
    // Gives up after 2000 waits of 5 ms, at least 10 seconds in all.
    for (int i = 0; i < 2000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asks once more, so that a condition met during the last sleep still counts.
    return done();
}

}  // namespace

TEST_F(UrlFetchTest, APolledFetchShowsItsProgressAndThenItsAnswer) {
    auto op = engine::UrlFetchOperation::Get(server.url() + "/trickle/polled");
    // No frame runs during this wait, so the byte count has to advance without the main loop.
    ASSERT_TRUE(WaitOffFrame([&] { return op->bytesDownloaded() >= 10; }));
    // 10 of the 30 bytes have come, hence a third. The bytes themselves stay hidden until the
    // operation is done.
    EXPECT_FLOAT_EQ(op->progress(), 1.0f / 3.0f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(op->bytes().empty());
    // Each release lets one more piece of ten bytes go, first the b's and then the c's.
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
    // The released response ends before its full length, so the operation finishes with an error
    // and its progress stays at a third instead of jumping to 1.
    server.Release("failed");
    ASSERT_TRUE(testing_support::StepUntil([&] { return op->isDone(); }));
    EXPECT_FALSE(op->error().empty());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f / 3.0f);
}

TEST_F(UrlFetchTest, ADisposedFetchNeverBecomesDone) {
    auto op = engine::UrlFetchOperation::Get(server.url() + "/hello");
    // Disposed before any frame has run, the operation must ignore whatever the transfer still
    // brings.
    op->Dispose();
    testing_support::StepUntil([] { return false; }, 0.5);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(op->isDisposed());
    EXPECT_TRUE(op->bytes().empty());
}

TEST_F(UrlFetchTest, DroppingAPolledFetchMidTransferIsSafe) {
    auto op = engine::UrlFetchOperation::Get(server.url() + "/stall");
    // Waiting for some bytes makes sure that the transfer is under way when the operation is
    // dropped.
    ASSERT_TRUE(WaitOffFrame([&] { return op->bytesDownloaded() >= 100; }));
    op.reset();
    // The worker lets go of the abandoned transfer; a later request is served as usual.
    auto next = Get("/after-stall");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->body, "text of /after-stall");
}

namespace {

// The fixture's address that redirects (with `code`) to `target`.
std::string RedirectTo(const testing_support::LocalHttpServer& server, const std::string& target,
                       int code = 302) {
    // The target is escaped because it may be a redirect address itself: its own "&code=308" would
    // otherwise be read as a parameter of the outer address. libcurl allocates the result, so it
    // is released with curl_free once the URL has been built.
    char* escaped = curl_easy_escape(nullptr, target.c_str(), static_cast<int>(target.size()));
    std::string url = server.url() + "/redirect?to=" + escaped + "&code=" + std::to_string(code);
    curl_free(escaped);
    return url;
}

}  // namespace

// Every address a redirect leads to passes the same rule as the first one; a refused one is never
// asked (the server counts no request for it).
TEST_F(UrlFetchTest, RedirectsLeadOnlyToAllowedAddresses) {
    ASSERT_EQ(testing_support::LocalHttpServer::FetchAddress(server.refusedUrl() + "/reachable"),
              "text of /reachable")
        << "the fixture must answer on the refused address for this test to mean anything";
    // Takes everything from the last colon, such as ":8080", to build the same server's address
    // under another host name.
    std::string port = server.url().substr(server.url().rfind(':'));
    // A non-empty body marks a redirect that has to be followed. Otherwise the fetch must fail,
    // and a non-empty refused address must also be named in the error and show no hits.
    struct Case {
        std::string name, url, body, refused;
    } cases[] = {
        {"to the same host", RedirectTo(server, server.url() + "/r1"), "text of /r1", ""},
        {"relative", RedirectTo(server, "/r2", 301), "text of /r2", ""},
        {"to loopback by name", RedirectTo(server, "http://localhost" + port + "/r3", 307), "text of /r3",
         ""},
        {"to another host", RedirectTo(server, server.refusedUrl() + "/r4"), "", server.refusedUrl() + "/r4"},
        {"in a second step", RedirectTo(server, RedirectTo(server, server.refusedUrl() + "/r5", 308)), "",
         server.refusedUrl() + "/r5"},
        {"to a local file", RedirectTo(server, "file:///etc/hostname"), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Fetch(Req(c.url));
        ASSERT_TRUE(r);
        if (!c.body.empty()) {
            EXPECT_TRUE(r->completed) << r->error;
            EXPECT_EQ(r->status, 200);
            EXPECT_EQ(r->body, c.body);
            continue;
        }
        EXPECT_FALSE(r->completed);
        EXPECT_TRUE(r->body.empty());
        if (!c.refused.empty()) {
            EXPECT_EQ(r->error, "redirected to an address that is not a secure one: " + c.refused);
            // Cuts the path out of the address, such as "/r4", which is what the server counts by.
            EXPECT_EQ(server.Hits(c.refused.substr(c.refused.rfind('/'))), 0);
        }
    }
    // A polled fetch follows the same rule.
    auto op = engine::UrlFetchOperation::Get(RedirectTo(server, server.refusedUrl() + "/r6"));
    ASSERT_TRUE(testing_support::StepUntil([&] { return op->isDone(); }));
    EXPECT_NE(op->error().find("not a secure one"), std::string::npos) << op->error();
    EXPECT_EQ(server.Hits("/r6"), 0);
}

TEST_F(UrlFetchTest, AnAddressOutsideTheRuleIsNeverAsked) {
    // Here the first address is already refused, so the message differs from the one for a
    // redirect.
    for (const std::string& url : {server.refusedUrl() + "/direct", std::string("ftp://127.0.0.1/x")}) {
        SCOPED_TRACE(url);
        auto r = Fetch(Req(url));
        EXPECT_FALSE(r->completed);
        EXPECT_EQ(r->error, "not a secure address: " + url);
    }
    EXPECT_EQ(server.Hits("/direct"), 0);
}

namespace {

// Sets environment variables for its lifetime and puts back what was there.
class ScopedEnvironment {
  public:
    // Each name should appear once in the list: a second entry would save the value set here as
    // the old one.
    explicit ScopedEnvironment(std::vector<std::pair<std::string, std::string>> values) {
        for (auto& [name, value] : values) {
            // The old value is copied into a string before setenv runs, since changing the
            // variable may invalidate the pointer from getenv. A variable that was not set is kept
            // as nullopt, distinct from one set to an empty text, so that the destructor can
            // remove it again.
            const char* old = std::getenv(name.c_str());
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    ~ScopedEnvironment() {
        for (auto& [name, old] : saved_) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

// A proxy the environment names would carry plain HTTP off the machine in the clear: a request
// to this machine's loopback goes straight to it, whatever proxy is set (here one at a port where
// nothing listens, so a proxied request would fail).
TEST_F(UrlFetchTest, PlainHttpToThisMachineNeverGoesThroughAProxy) {
    const std::string proxy = "http://127.0.0.1:1";
    const std::string port = server.url().substr(server.url().rfind(':'));
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> environment;
        std::string url, path;
    } cases[] = {
        {"http_proxy", {{"http_proxy", proxy}}, server.url() + "/direct-1", "/direct-1"},
        {"all_proxy", {{"all_proxy", proxy}}, server.url() + "/direct-2", "/direct-2"},
        {"ALL_PROXY", {{"ALL_PROXY", proxy}}, server.url() + "/direct-3", "/direct-3"},
        {"loopback by name", {{"http_proxy", proxy}}, "http://localhost" + port + "/direct-4", "/direct-4"},
        {"no_proxy naming another host",
         {{"http_proxy", proxy}, {"no_proxy", "example.org"}},
         server.url() + "/direct-5",
         "/direct-5"},
        {"a redirect to loopback",
         {{"http_proxy", proxy}},
         RedirectTo(server, "http://localhost" + port + "/direct-6"),
         "/direct-6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<UrlResponse> r;
        {
            // The variables stay set until the answer is in, because the transfer may read them at
            // any point. They are put back before the checks run.
            ScopedEnvironment environment(c.environment);
            r = Fetch(Req(c.url));
        }
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->completed) << r->error;
        EXPECT_EQ(r->body, "text of " + c.path);
        // Exactly one hit shows that the request reached the server directly; a path for each case
        // keeps the counts apart.
        EXPECT_EQ(server.Hits(c.path), 1);
    }
}

// A polled fetch is bounded by its progress, not by the clock: a slow download that keeps
// coming completes whatever time-out the request names; one that stops fails.
TEST_F(UrlFetchTest, APolledFetchFailsWhenItStallsNotWhenItIsSlow) {
    UrlRequest slow = Req(server.url() + "/drip/8/250");
    // The same download fails under this time-out when sent with a callback, in
    // ACalledBackRequestOutlastingItsTimeOutFails. That it completes here shows that a polled
    // fetch is not held to it.
    slow.timeoutSeconds = 1;
    slow.stallSeconds = 1;
    auto op = engine::UrlFetchOperation::Start(slow);
    ASSERT_TRUE(testing_support::StepUntil([&] { return op->isDone(); }));
    EXPECT_TRUE(op->error().empty()) << op->error();
    EXPECT_EQ(op->bytes(), std::string(8, 'd'));

    // Nothing comes for 3 seconds.
    UrlRequest stalled = Req(server.url() + "/slow");
    stalled.stallSeconds = 1;
    auto stop = engine::UrlFetchOperation::Start(stalled);
    // The limit of 5 seconds leaves room for the stall to be noticed after one second.
    ASSERT_TRUE(testing_support::StepUntil([&] { return stop->isDone(); }, 5));
    EXPECT_NE(stop->error().find("too slow"), std::string::npos) << stop->error();
}

// A request sent with a callback keeps its time-out of the whole transfer.
TEST_F(UrlFetchTest, ACalledBackRequestOutlastingItsTimeOutFails) {
    UrlRequest slow = Req(server.url() + "/drip/8/250");
    slow.timeoutSeconds = 1;
    auto r = Fetch(slow);
    EXPECT_FALSE(r->completed);
    EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
}

TEST(UrlFetchFileUrl, EncodesWhatWouldChangeTheAddress) {
    // Unescaped, '#' would begin a fragment, '?' a query and '%' an escape, each cutting or
    // changing the path. Slashes stay, as do the signs '-', '_', '.' and '~'. Encoding goes byte
    // by byte: the letter é is the two bytes C3 A9 and becomes %C3%A9.
    struct Case {
        const char* path;
        const char* url;
    } cases[] = {
        {"/music/theme.wav", "file:///music/theme.wav"},
        {"/music/my song.wav", "file:///music/my%20song.wav"},
        {"/a#b.wav", "file:///a%23b.wav"},
        {"/q?x.wav", "file:///q%3Fx.wav"},
        {"/100%.wav", "file:///100%25.wav"},
        {"/\xC3\xA9t\xC3\xA9.wav", "file:///%C3%A9t%C3%A9.wav"},
        {"/a-b_c~d.e", "file:///a-b_c~d.e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(UrlFetch::FileUrl(c.path), c.url);
    }
}
