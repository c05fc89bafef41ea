/*
 * Drives the cloud text fetches and signed uploads against a local HTTP server that the fixture's
 * tests share. Answers arrive while frames are stepped, so a test starts a call, steps until a
 * callback has left its mark and then compares the result. Where a callback must come only once,
 * the test steps a little longer to catch a second one. Upload settings travel through environment
 * variables, and the server's account of its last request shows what was really sent.
 */
#include "framework/resources/net/cloud_mgr.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/io/application.h"
#include "framework/resources/config/app_config.h"
#include "framework/resources/config/deploy_settings.h"
#include "support/http_server.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

class CloudMgrTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Skipping returns from this function at once, so the cloud address is not set and the
        // test body does not run; TearDown still does.
        if (!server.running()) GTEST_SKIP() << "python3 could not start the local test server";
        AppConfig::S()->m_CloudUtl = server.url() + "/cloud";
    }
    void TearDown() override {
        // Environment variables belong to the whole process, so settings left here would reach the
        // tests that follow. The names come from DeploySettings and must agree with the literal
        // ones in UploadSettings.
        for (auto* name : {DeploySettings::CloudBucket, DeploySettings::CloudBucketUrl,
                           DeploySettings::CloudPublicToken, DeploySettings::CloudPrivateKey})
            unsetenv(DeploySettings::EnvironmentName(name).c_str());
        WorldTest::TearDown();
    }
    // The last argument of setenv allows overwriting, so a test can call this again with another
    // address.
    void UploadSettings(const std::string& baseUrl) {
        setenv("WENDRIX_CLOUD_BUCKET", "bucket-a", 1);
        setenv("WENDRIX_CLOUD_BUCKET_URL", baseUrl.c_str(), 1);
        setenv("WENDRIX_CLOUD_PUBLIC_TOKEN", "TOKEN_11111111-2222-3333-4444-555555555555", 1);
        setenv("WENDRIX_CLOUD_PRIVATE_KEY", "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee", 1);
    }
    // Asks the server to describe the request it got before this one, as JSON with method, path,
    // headers and body. The callback writes to locals of this function, so it has to step until
    // the answer is in. If none comes, the body stays empty and parse throws.
    nlohmann::json LastRequest() {
        std::string body;
        bool done = false;
        engine::UrlRequest r;
        r.url = server.url() + "/last";
        engine::UrlFetch::Send(r, [&](const engine::UrlResponse& response) {
            body = response.body;
            done = true;
        });
        testing_support::StepUntil([&] { return done; });
        return nlohmann::json::parse(body);
    }
    std::vector<std::string> calls;
    // Static, so one server serves the whole run instead of being started for each test.
    static inline testing_support::LocalHttpServer server;
};

}  // namespace

TEST_F(CloudMgrTest, TextFetchAsksTheApplicationsFolder) {
    CloudMgr::S()->GetCloudTextRes(
        "Levels.txt",
        CloudMgr::OnGetCloudTextSuccess([&](const std::string& m) { calls.push_back("ok:" + m); }),
        CloudMgr::OnGetCloudError([&](const std::string& e) { calls.push_back("error:" + e); }));
    // The call itself must not answer; the callback comes with a later step.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(testing_support::StepUntil([&] { return !calls.empty(); }));
    // The address is built from the configured one, the application identifier and the file name,
    // and the server answers with the path it was asked for.
    EXPECT_EQ(calls, std::vector<std::string>{"ok:text of /cloud/" + engine::Application::identifier() +
                                              "/Levels.txt"});
}

// A 204 is a completed request without the expected status, so its code is passed to the error
// callback. For a 404 or a refused connection the callback gets an empty text, and the reason is
// found only in the log.
TEST_F(CloudMgrTest, TextFetchTellsStatusesAndFailuresApart) {
    struct Case {
        std::string cloud;
        std::string expected;
        const char* logged;
    } cases[] = {
        {server.url() + "/status/204", "error:204 >>> ", "204 >>> "},
        {server.url() + "/status/404", "error:", "CloudMgr   :HTTP/1.1 404 Not Found"},
        {"http://127.0.0.1:1", "error:", "CloudMgr   :"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.cloud);
        calls.clear();
        log().Clear();
        // The folder and file name are appended to this address. The "#" turns them into a
        // fragment, which is not sent, so the server sees just /status/404 and not /status/404
        // with a file path behind it.
        AppConfig::S()->m_CloudUtl = c.cloud + "#";
        CloudMgr::S()->GetCloudTextRes(
            "x", CloudMgr::OnGetCloudTextSuccess([&](const std::string& m) { calls.push_back("ok:" + m); }),
            CloudMgr::OnGetCloudError([&](const std::string& e) { calls.push_back("error:" + e); }));
        ASSERT_TRUE(testing_support::StepUntil([&] { return !calls.empty(); }));
        // The condition never holds, so this steps until its time limit; a second callback would
        // show up in the comparison below.
        testing_support::StepUntil([] { return false; }, 0.05);
        EXPECT_EQ(calls, std::vector<std::string>{c.expected});
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logged));
    }
}

TEST_F(CloudMgrTest, FailingSuccessCallbackIsLoggedWithoutTheErrorCallback) {
    CloudMgr::S()->GetCloudTextRes(
        "x", CloudMgr::OnGetCloudTextSuccess([&](const std::string&) {
            // Recorded before the throw, so that the wait below can end.
            calls.push_back("ok");
            throw engine::FormatException("bad table");
        }),
        CloudMgr::OnGetCloudError([&](const std::string&) { calls.push_back("error"); }));
    ASSERT_TRUE(testing_support::StepUntil([&] { return !calls.empty(); }));
    testing_support::StepUntil([] { return false; }, 0.05);
    // An exception from the caller's own success callback is logged, and is not reported as a
    // failed download.
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "CloudMgr   :bad table"));
}

TEST_F(CloudMgrTest, FreeFetchCleansTheBodyAndPassesTheParameterBack) {
    // Doubled braces become single ones, and spaces, tabs and line breaks go, inside quoted texts
    // too: "x y" turns into "xy". A text whose spaces matter does not survive this path.
    EXPECT_EQ(CloudMgr::CleanDownloadedText("{{\"a b\":\t1,\n \"c\": \"x y\"}}"), "{\"ab\":1,\"c\":\"xy\"}");
    CloudMgr::S()->DownLoad(
        server.url() + "/a%20b",
        CloudMgr::OnGetCloudTextSuccessWithArgs([&](const std::string& m, const std::any& p) {
            calls.push_back(m + "|" + std::to_string(std::any_cast<int>(p)));
        }),
        CloudMgr::OnGetCloudErrorWithArgs(
            [&](const std::string& e, const std::any&) { calls.push_back("error:" + e); }),
        std::any(7));
    ASSERT_TRUE(testing_support::StepUntil([&] { return !calls.empty(); }));
    // The server sent "text of /a%20b", which shows that the escape in the address went out
    // unchanged and that cleaning took the spaces. The 7 is the caller's parameter, handed back as
    // an int.
    EXPECT_EQ(calls, std::vector<std::string>{"textof/a%20b|7"});
}

TEST_F(CloudMgrTest, SignedUploadSucceedsOn200And201) {
    UploadSettings(server.url() + "/created");
    std::string answered;
    CloudMgr::S()->Upload(
        "save.json", "{\"level\":3}", [&](const std::string& url) { answered = url; },
        [&] { answered = "failed"; });
    ASSERT_TRUE(testing_support::StepUntil([&] { return !answered.empty(); }));
    const std::string& app = engine::Application::identifier();
    EXPECT_EQ(answered, server.url() + "/created/" + app + "/save.json");
    nlohmann::json last = LastRequest();
    EXPECT_EQ(last["method"], "PUT");
    EXPECT_EQ(last["body"], "{\"level\":3}");
    EXPECT_EQ(last["headers"]["Content-Type"], "application/json");
    // Rebuilds the signed text: method, an empty line, content type, another empty line, then
    // bucket, application folder and name. The bucket name stands in the path, not the address, so
    // "/created" is not part of it. The key must be the one set in UploadSettings.
    std::string signature = CloudMgr::ComputeHMAC_SHA1Base64(
        "PUT\n\napplication/json\n\n/bucket-a/" + app + "/save.json", "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");
    EXPECT_EQ(last["headers"]["Authorization"],
              "UCloud TOKEN_11111111-2222-3333-4444-555555555555:" + signature);
    // The private key signs the request but must not turn up in a log message; looking for its
    // beginning is enough to notice it.
    for (auto& line : log().Messages())
        EXPECT_EQ(line.find("aaaaaaaa-bbbb"), std::string::npos) << line;

    UploadSettings(server.url() + "/plain");
    // Without clearing, the wait below would end at once on the address from the first upload.
    answered.clear();
    CloudMgr::S()->Upload(
        "s", "{}", [&](const std::string& url) { answered = url; }, [&] { answered = "failed"; });
    ASSERT_TRUE(testing_support::StepUntil([&] { return !answered.empty(); }));
    EXPECT_NE(answered, "failed");
}

TEST_F(CloudMgrTest, FailedUploadCallsTheFailureCallbackOnce) {
    for (std::string base : {server.url() + "/status/500", std::string("http://127.0.0.1:1")}) {
        SCOPED_TRACE(base);
        UploadSettings(base);
        int failures = 0;
        // Success adds 100 and failure adds 1, so the sum tells the cases apart: 1 is a single
        // failure, 2 a repeated one, 101 both callbacks.
        CloudMgr::S()->Upload(
            "s", "{}", [&](const std::string&) { failures += 100; }, [&] { ++failures; });
        ASSERT_TRUE(testing_support::StepUntil([&] { return failures > 0; }));
        testing_support::StepUntil([] { return false; }, 0.05);
        EXPECT_EQ(failures, 1);
    }
    unsetenv("WENDRIX_CLOUD_PRIVATE_KEY");
    DeploySettings::Reset();
    int failures = 0;
    // Checked without stepping: missing settings are reported inside the call. The success
    // callback may be null here because it is not reached.
    CloudMgr::S()->Upload("s", "{}", nullptr, [&] { ++failures; });
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "CloudMgr   :the cloud upload settings are missing"));
}

// The signed header goes only to a secure address, and the name may not reach outside the
// application's folder or change the address: such uploads fail before anything is sent.
TEST_F(CloudMgrTest, AnUnsafeUploadNameOrAPlainBucketAddressSendsNothing) {
    const std::string& app = engine::Application::identifier();
    // An empty base stands for the local server's "/created", and "REFUSED" for its refused
    // address; both are filled in by the loop. Other bases are used as written.
    struct Case {
        std::string base, name, error;
    } cases[] = {
        {"", "../other.app/save.json", "the upload name is not a safe file name: ../other.app/save.json"},
        {"", "save.json?acl", "the upload name is not a safe file name: save.json?acl"},
        {"", "a#b.json", "the upload name is not a safe file name: a#b.json"},
        {"", "my save.json", "the upload name is not a safe file name: my save.json"},
        {"", "%2e%2e/x.json", "the upload name is not a safe file name: %2e%2e/x.json"},
        {"", "/abs.json", "the upload name is not a safe file name: /abs.json"},
        {"", "", "the upload name is not a safe file name: "},
        {"http://cloud.example.com", "save.json",
         "the upload address is not a secure one: http://cloud.example.com/" + app + "/save.json"},
        {"REFUSED", "save.json", "the upload address is not a secure one: "},
    };
    // Leaves a known path as the server's last request. If it is still the last one after the
    // loop, none of the refused uploads reached this server.
    ASSERT_EQ(server.Fetch("/before-uploads"), "text of /before-uploads");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " to " + c.base);
        std::string base = c.base.empty()        ? server.url() + "/created"
                           : c.base == "REFUSED" ? server.refusedUrl() + "/created"
                                                 : c.base;
        UploadSettings(base);
        int failures = 0;
        CloudMgr::S()->Upload(
            c.name, "{}", [&](const std::string&) { failures += 100; }, [&] { ++failures; });
        // Read straight after the call, without a step, so the refusal is answered at once.
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "CloudMgr   :" + c.error));
    }
    EXPECT_EQ(LastRequest()["path"], "/before-uploads");

    // The counterpart to the table: a slash inside the name is allowed, so saves/slot_1.json goes
    // into a subfolder of the application's folder.
    UploadSettings(server.url() + "/created");
    std::string answered;
    CloudMgr::S()->Upload(
        "saves/slot_1.json", "{}", [&](const std::string& url) { answered = url; },
        [&] { answered = "failed"; });
    ASSERT_TRUE(testing_support::StepUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, server.url() + "/created/" + app + "/saves/slot_1.json");
}

// Needs no fixture, so it also runs where the local server cannot start. The digest is 20 raw
// bytes, which gives 28 Base64 characters; encoding its hexadecimal form instead would give 56.
TEST(CloudMgrText, HmacSha1IsTheRfc2104Digest) {
    EXPECT_EQ(CloudMgr::ComputeHMAC_SHA1Base64("The quick brown fox jumps over the lazy dog", "key"),
              "3nybhbi3iqa8ino29wqQcBydtNk=");
}

TEST_F(CloudMgrTest, TextsFromAPlainNetworkAddressAreRefusedBeforeTheFetch) {
    AppConfig::S()->m_CloudUtl = "http://cloud.example.com";
    CloudMgr::S()->GetCloudTextRes(
        "Levels.txt",
        CloudMgr::OnGetCloudTextSuccess([&](const std::string& m) { calls.push_back("ok:" + m); }),
        CloudMgr::OnGetCloudError([&](const std::string& e) { calls.push_back("error:" + e); }));
    CloudMgr::S()->DownLoad("http://cloud.example.com/any.txt",
                            CloudMgr::OnGetCloudTextSuccessWithArgs(
                                [&](const std::string& m, const std::any&) { calls.push_back(m); }),
                            CloudMgr::OnGetCloudErrorWithArgs([&](const std::string& e, const std::any&) {
                                calls.push_back("error2:" + e);
                            }),
                            std::any());
    // Unlike a refused upload, a refused download does not answer inside the call. Both error
    // callbacks wait for the next step and then come in the order of the calls, with an empty
    // text; the full address is only in the log.
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"error:", "error2:"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Download refused, not a secure address: http://cloud.example.com/" +
                                   engine::Application::identifier() + "/Levels.txt"));
}
