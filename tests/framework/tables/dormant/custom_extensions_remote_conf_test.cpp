/*
 * Checks the fetch of one remote configuration value over HTTP, from the request's address and
 * headers to the callback or the logged error. Most tests run against a local server whose path
 * decides the answer, and they skip themselves when it is not running. A fetch returns at once and
 * its answer is handled in later frames, so the tests step frames and then look at the collected
 * values and the error log. The retry test uses a closed port instead, so that every attempt
 * fails.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/core/time.h"
#include "framework/core/extensions/custom_extensions.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using engine::LogType;
using testing_support::LocalHttpServer;
using Velorn::CustomExtensions;

namespace {

class RemoteConfTest : public testing_support::WorldTest {
  protected:
    LocalHttpServer server;
    std::vector<std::string> values;

    // The callback appends to `values`, so a test sees both what arrived and how often. It
    // captures the fixture, which therefore has to live until the answer has been handled.
    void Fetch(const std::string& base, const std::string& key, const std::string& app = "app1",
               const std::string& channel = "ch",
               const std::optional<std::map<std::string, std::string>>& headers = std::nullopt) {
        CustomExtensions::FetchRemoteConfParams(
            app, key, Velorn::Run<std::string>([this](std::string v) { values.push_back(std::move(v)); }),
            channel, base, headers);
    }
    std::string Files() const { return server.url() + "/files/kv"; }
    // Frames until the server has answered `path` and its answer was handled (a few frames more).
    void WaitForAnswer(const std::string& path) {
        // A hit only means that the server has seen the request; the client handles the answer
        // later. The 40 frames with 5 ms of sleep each give it at least 200 ms of real time, which
        // matters to tests that expect nothing to happen.
        ASSERT_TRUE(testing_support::StepUntil([&] { return server.Hits(path) > 0; }));
        for (int i = 0; i < 40; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

// A loopback port nothing listens on.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    // The port in the zeroed address is 0, so the system picks a free one and getsockname reads it
    // back. After the close nothing listens there, and a connection is refused.
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace

// Each part has to stay a single path segment. A slash inside a part becomes %2F, so "a/b" cannot
// add a level. A part made only of dots is encoded as well, since "." and ".." would otherwise be
// resolved as path steps and change the address.
TEST(RemoteConfRequest, TheAddressPutsTheChannelBeforeTheKeyAndEncodesEachPart) {
    auto request =
        CustomExtensions::GetRequestHelper_GetRemoteConf("app1", "k1", "ch", "https://kv.example", {});
    EXPECT_EQ(request.url, "https://kv.example/v1/kv/app1/ch/k1");
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.timeoutSeconds, 15);
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.retries, 3);
    EXPECT_EQ(request.retrySecondsDelay, 5);
    EXPECT_FALSE(request.headers);
    auto hostile = CustomExtensions::GetRequestHelper_GetRemoteConf("my app", "../admin?x=1#y", "a/b",
                                                                    "https://kv.example", {});
    EXPECT_EQ(hostile.url, "https://kv.example/v1/kv/my%20app/a%2Fb/..%2Fadmin%3Fx%3D1%23y");
    EXPECT_EQ(CustomExtensions::GetRequestHelper_GetRemoteConf("a", "..", ".", "https://h", {}).url,
              "https://h/v1/kv/a/%2E/%2E%2E");
}

TEST_F(RemoteConfTest, AValueOfASucceededRecordReachesTheCallbackOnce) {
    if (!server.running()) GTEST_SKIP() << "no local HTTP server";
    Fetch(Files(), "k1");
    EXPECT_TRUE(values.empty()) << "the fetch returns at once";
    ASSERT_TRUE(testing_support::StepUntil([&] { return !values.empty(); }));
    // The extra frames would reveal a second call of the callback.
    StepFrames(10);
    EXPECT_EQ(values, std::vector<std::string>{"hello"});
    EXPECT_TRUE(log().Messages(LogType::Error).empty());
}

// Both answers are valid records, so they are no errors, but they carry nothing to hand over. A
// caller gets no sign of this and must not wait for the callback.
TEST_F(RemoteConfTest, ARefusedRecordOrAnEmptyValueCallsNothingAndLogsNothing) {
    if (!server.running()) GTEST_SKIP() << "no local HTTP server";
    Fetch(Files(), "refused");
    Fetch(Files(), "empty");
    WaitForAnswer("/files/kv/v1/kv/app1/ch/refused");
    WaitForAnswer("/files/kv/v1/kv/app1/ch/empty");
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(log().Messages(LogType::Error).empty());
}

TEST_F(RemoteConfTest, AnErrorStatusLogsTheStatusAndTheErrorText) {
    if (!server.running()) GTEST_SKIP() << "no local HTTP server";
    Fetch(server.url() + "/status/404", "k1");
    WaitForAnswer("/status/404/v1/kv/app1/ch/k1");
    EXPECT_TRUE(values.empty());
    std::vector<std::string> errors = log().Messages(LogType::Error);
    // A failed status gives exactly one entry, made of the status code, the separator and the
    // error text.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "404 >>> HTTP/1.1 404 Not Found");
}

TEST_F(RemoteConfTest, ABodyThatIsNotARecordIsReportedWithRemoteConf) {
    if (!server.running()) GTEST_SKIP() << "no local HTTP server";
    Fetch(Files(), "broken");
    Fetch(Files(), "nodata");
    WaitForAnswer("/files/kv/v1/kv/app1/ch/broken");
    WaitForAnswer("/files/kv/v1/kv/app1/ch/nodata");
    EXPECT_TRUE(values.empty());
    std::vector<std::string> errors = log().Messages(LogType::Error);
    // One entry for each of the two bodies, both with the same prefix whatever the reason.
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& e : errors)
        EXPECT_EQ(e.rfind("remote conf :", 0), 0u) << e;
}

TEST_F(RemoteConfTest, TheCallersPartsAndHeadersReachTheServerAsData) {
    if (!server.running()) GTEST_SKIP() << "no local HTTP server";
    Fetch(server.url(), "a/b?c", "my app", "ch", std::map<std::string, std::string>{{"X-Token", "t1"}});
    WaitForAnswer("/v1/kv/my%20app/ch/a%2Fb%3Fc");
    // The server tells which request it saw last. The path is compared in its encoded form, which
    // shows that the slash and the question mark of the key arrived as data and not as a path
    // level or a query.
    nlohmann::json last = nlohmann::json::parse(server.Fetch("/last"));
    EXPECT_EQ(last["path"], "/v1/kv/my%20app/ch/a%2Fb%3Fc");
    EXPECT_EQ(last["method"], "GET");
    EXPECT_EQ(last["headers"]["X-Token"], "t1");
    EXPECT_EQ(last["headers"]["Content-Type"], "application/json");
}

TEST_F(RemoteConfTest, AFailingRequestIsTriedThreeTimesMoreFiveSecondsApartThenLoggedTwice) {
    Fetch("http://127.0.0.1:" + std::to_string(ClosedPort()), "k1");
    auto failed = [&] { return log().Contains(LogType::Error, "remote conf :"); };
    double start = engine::Time::realtimeSinceStartupAsDouble();
    // Each step advances the engine's clock by 0.25 s, so the 15 s of waiting take about 60
    // frames. The short real sleep lets the network attempts finish in between, and the limit of
    // 4000 rounds ends the loop if the failure is never logged.
    for (int i = 0; i < 4000 && !failed(); ++i) {
        Step(0.25f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(failed());
    EXPECT_GE(engine::Time::realtimeSinceStartupAsDouble() - start, 15.0) << "three waits of five seconds";
    std::vector<std::string> errors = log().Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // The same failure is logged twice, first as the bare error text and then with the prefix in
    // front of it.
    EXPECT_EQ("remote conf :" + errors[0], errors[1]);
    EXPECT_TRUE(values.empty());
}
