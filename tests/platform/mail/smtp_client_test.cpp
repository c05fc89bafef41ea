/*
 * Sends mails through SmtpClient to a server on the local machine and checks both ends: the
 * completion the client reports and the mails and logins the server noted. SendAsync returns at
 * once, so each case that expects an answer waits for SendCompleted before it looks at the
 * results. The cases cover a full delivery, refused connections, a wrong password, a cancel and a
 * reset in the middle of a send.
 */
#include "platform/mail/smtp_client.h"

#include <thread>

#include "support/smtp_server.h"

namespace {

using platform::SmtpClient;
using platform::SmtpCompletion;
using testing_support::LocalSmtpServer;
using testing_support::SmtpTest;

// The servers are started with this same pair, so a client that keeps the default password can log
// in.
constexpr const char* kUser = "feedback@wendrix.test";
constexpr const char* kPassword = "s3cret-pass";

// The sender and the recipient list stand apart from the message text, and the server reports them
// as mail_from and rcpt_tos. In the text, the first empty line ends the headers, and lines end in
// CR LF.
platform::SmtpEnvelope Envelope() {
    return {
        kUser,
        {"support@wendrix.test"},
        "From: <feedback@wendrix.test>\r\nTo: <support@wendrix.test>\r\nSubject: Hello\r\n\r\nA line.\r\n"};
}

class SmtpClientTest : public SmtpTest {
  protected:
    // A client for the local server, trusting the test certificate, that records its one answer.
    std::unique_ptr<SmtpClient> Client(int port, const std::string& password = kPassword) {
        auto client = std::make_unique<SmtpClient>("127.0.0.1");
        client->port = port;
        client->userName = kUser;
        client->password = password;
        client->caFile = certificate().certFile;
        client->timeoutSeconds = 15;
        // The handler writes into the fixture through this, so a client must not outlive the test
        // that made it. Each test holds its client in a local variable.
        client->SendCompleted = [this](const SmtpCompletion& c) {
            completions.push_back(c);
            answeredOn = std::this_thread::get_id();
        };
        return client;
    }

    std::vector<SmtpCompletion> completions;
    // A default id equals that of no running thread, so the comparison with the main thread can
    // only hold once an answer has set it.
    std::thread::id answeredOn;
};

TEST_F(SmtpClientTest, HandsTheMailOverAfterStartTlsAndLoginAndAnswersOnTheMainThread) {
    LocalSmtpServer server(ServerFolder("tls"), kUser, kPassword, &certificate());
    ASSERT_TRUE(server.running());
    auto client = Client(server.port());
    client->SendAsync(Envelope());
    EXPECT_TRUE(completions.empty()) << "the send returns before the transfer ends";
    EXPECT_THROW(client->SendAsync(Envelope()), std::logic_error) << "one send at a time";
    ASSERT_TRUE(WaitFor([&] { return !completions.empty(); }));
    EXPECT_FALSE(completions[0].failed()) << completions[0].error;
    EXPECT_FALSE(completions[0].cancelled);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    // Exactly one mail arrives, so the second send, turned down with an exception, left nothing
    // behind to be sent later.
    ASSERT_EQ(server.Mails().size(), 1u);
    EXPECT_EQ(server.Mails()[0]["mail_from"], kUser);
    EXPECT_EQ(server.Mails()[0]["rcpt_tos"], nlohmann::json::array({"support@wendrix.test"}));
    EXPECT_EQ(server.Mails()[0]["subject"], "Hello");
    EXPECT_TRUE(server.Mails()[0]["tls"]);
    ASSERT_EQ(server.Logins().size(), 1u);
    EXPECT_TRUE(server.Logins()[0]["ok"]);
    EXPECT_TRUE(server.Logins()[0]["tls"]) << "the login only goes over the secured connection";
    EXPECT_FALSE(client->busy());
}

// Nothing is sent, and the password never leaves, unless the connection is secured and the
// server is the one its certificate names.
TEST_F(SmtpClientTest, RefusesToGoOnWithoutATrustedSecuredConnection) {
    struct Case {
        const char* name;
        bool serverOffersTls;
        bool trustTheCertificate;
    } cases[] = {{"a server without STARTTLS", false, true}, {"an untrusted certificate", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would find the first one's answer, stop waiting at once and
        // check the wrong completion.
        completions.clear();
        // A null certificate gives a server that does not offer STARTTLS.
        LocalSmtpServer server(ServerFolder(c.name), kUser, kPassword,
                               c.serverOffersTls ? &certificate() : nullptr);
        ASSERT_TRUE(server.running());
        auto client = Client(server.port());
        // Without the CA file the client has no reason to accept the test certificate, although
        // the server does offer TLS.
        if (!c.trustTheCertificate) client->caFile.clear();
        client->SendAsync(Envelope());
        ASSERT_TRUE(WaitFor([&] { return !completions.empty(); }));
        EXPECT_TRUE(completions[0].failed());
        EXPECT_TRUE(server.Mails().empty());
        EXPECT_TRUE(server.Logins().empty()) << "no login was tried";
    }
}

TEST_F(SmtpClientTest, AWrongPasswordFailsTheSend) {
    LocalSmtpServer server(ServerFolder("wrong"), kUser, kPassword, &certificate());
    ASSERT_TRUE(server.running());
    auto client = Client(server.port(), "not-the-password");
    client->SendAsync(Envelope());
    ASSERT_TRUE(WaitFor([&] { return !completions.empty(); }));
    EXPECT_TRUE(completions[0].failed());
    EXPECT_FALSE(completions[0].error.empty());
    EXPECT_TRUE(server.Mails().empty());
}

TEST_F(SmtpClientTest, CancellingAStalledSendAnswersCancelled) {
    testing_support::SilentPort silent;
    ASSERT_GT(silent.port(), 0);
    auto client = Client(silent.port());
    client->SendAsync(Envelope());
    StepFrames(5);
    // Still busy after five frames, so the cancel below meets a send that is under way.
    EXPECT_TRUE(client->busy());
    client->SendAsyncCancel();
    ASSERT_TRUE(WaitFor([&] { return !completions.empty(); }));
    // A cancelled send does not count as failed, so a handler that looks only at failed() would
    // take it for a delivery.
    EXPECT_TRUE(completions[0].cancelled);
    EXPECT_FALSE(completions[0].failed());
}

TEST_F(SmtpClientTest, AResetEndsARunningSendAndDropsItsAnswer) {
    testing_support::SilentPort silent;
    bool answered = false;
    auto client = Client(silent.port());
    // Replaces the fixture's recorder. The flag is declared before the client and is therefore
    // destroyed after it, so the reference stays valid.
    client->SendCompleted = [&](const SmtpCompletion&) { answered = true; };
    client->SendAsync(Envelope());
    testing_support::ResetEverything();
    // Gives a late answer ten frames to show up before the flag is checked.
    StepFrames(10);
    EXPECT_FALSE(answered);
}

}  // namespace
