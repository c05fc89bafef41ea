/*
 * Follows a feedback mail from its settings to its outcome: the receiver, port, service and host
 * come from a JSON asset, the account from environment variables, and MailMgr joins them, checks
 * them and sends. The first fixture covers what is refused or reported without a real transfer,
 * mostly by reading the log. The second runs whole transfers against a local SMTP server and
 * compares what arrived. The settings outlive a single call, so a test that tries several
 * configurations calls MailConfig::Reset() and registers the next asset before it uses MailMgr
 * again.
 */
#include "framework/features/dormant/mail_mgr.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/assets/asset.h"
#include "engine/assets/resources.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/features/dormant/mail_config.h"
#include "framework/resources/saves/encrypt_util.h"
#include "platform/mail/smtp_client.h"
#include "support/smtp_server.h"

namespace {

using namespace Velorn;
using testing_support::LocalSmtpServer;

constexpr const char* kSender = "feedback@wendrix.test";
constexpr const char* kPassword = "pw-never-logged-7731";
constexpr const char* kReceiver = "support@wendrix.test";

// The configuration asset as the test gives it, and the account settings in the environment.
struct MailSetup {
    // Puts the JSON in memory under the path the mail configuration is loaded from. A test that
    // doesn't call this gets the file below the application's data path instead. Keys left out of
    // the JSON take their defaults.
    static void Config(const std::string& json) {
        engine::Resources::RegisterAsset("Config/MailConfig",
                                         std::make_shared<engine::TextAsset>("MailConfig", json));
    }
    // Service 2 takes its host from m_CustomSmtp, so the mail goes to a server on this machine.
    // The port is a parameter because a LocalSmtpServer's port is known only once it exists.
    static std::string CustomConfig(int port, const std::string& receiver = kReceiver) {
        return nlohmann::json{{"m_MailReceiver", receiver},
                              {"m_EnableSSL", true},
                              {"m_SmtpPort", port},
                              {"m_MailClient", 2},
                              {"m_CustomSmtp", "127.0.0.1"}}
            .dump();
    }
    static void Account(const char* sender, const char* password) {
        // The last argument 1 overwrites a value already set. With 0, the second case of a loop
        // would silently keep the account of the first.
        setenv("WENDRIX_MAIL_SENDER", sender, 1);
        setenv("WENDRIX_MAIL_PASSWORD", password, 1);
    }
    // Environment variables belong to the whole process, so the fixtures clear them in TearDown as
    // well; otherwise an account or certificate file would carry over into the next test.
    static void Clear() {
        unsetenv("WENDRIX_MAIL_SENDER");
        unsetenv("WENDRIX_MAIL_PASSWORD");
        unsetenv("WENDRIX_MAIL_CA_FILE");
    }
};

class MailConfigTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        MailSetup::Clear();
        // Remembered because a test may point the data path at another folder. TearDown puts it
        // back before the base class cleans up.
        m_ShippedPath = engine::Application::dataPath();
    }
    void TearDown() override {
        MailSetup::Clear();
        engine::Application::dataPath(m_ShippedPath);
        WorldTest::TearDown();
    }
    // No line of the log shows the password.
    void ExpectPasswordNeverLogged() {
        // Looks at the messages held at the time of the call. A log().Clear() earlier in the test
        // drops lines from this check, so after a loop that clears, only the lines since the last
        // clear are covered.
        for (const std::string& line : log().Messages())
            EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
    std::string m_ShippedPath;
};

TEST_F(MailConfigTest, TheShippedAssetNamesNoAccountAndTheAccountComesFromTheSettings) {
    // Reads the file as raw text rather than through MailConfig, so an account key is found
    // wherever it stands in the JSON, even if the loader would ignore it.
    auto shipped = engine::FileIo::ReadAll(m_ShippedPath + "/Resources/Config/MailConfig.json");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->find("m_MailSender"), std::string::npos);
    EXPECT_EQ(shipped->find("m_MailPWD"), std::string::npos);
    ASSERT_NE(MailConfig::S(), nullptr);
    EXPECT_FALSE(MailConfig::mailReceiver().empty());
    EXPECT_EQ(MailConfig::smtpPort(), 587);
    EXPECT_TRUE(MailConfig::enableSSL());
    EXPECT_EQ(MailConfig::mailClient(), MailClientType::HOTMAIL);
    EXPECT_EQ(MailConfig::mailSender(), "") << "no built-in sender";
    // SetUp cleared the environment, so the sender and password are empty. The filled receiver
    // alone doesn't make the configuration valid.
    EXPECT_FALSE(MailMgr::S()->IsMailConfValid());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "MailConfig info missing."));

    // Drops the configuration loaded above, so that the second half starts fresh with the account
    // now in the environment.
    MailConfig::Reset();
    MailSetup::Account(kSender, kPassword);
    EXPECT_EQ(MailConfig::mailSender(), kSender);
    EXPECT_EQ(MailConfig::mailPWD(), kPassword);
    EXPECT_TRUE(MailMgr::S()->IsMailConfValid());
}

TEST_F(MailConfigTest, AMissingAssetIsReportedAndTheDefaultsStand) {
    std::string empty = dataDir() + "/empty-package";
    // The package has a Resources folder but no mail configuration in it, so the missing asset is
    // what gets reported. The account is set too, which leaves the empty default receiver as the
    // blank part that stops the mail further down.
    engine::FileIo::MakeFolders(empty + "/Resources");
    engine::Application::dataPath(empty);
    MailSetup::Account(kSender, kPassword);
    EXPECT_EQ(MailConfig::S(), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Not Find Mail Config File."));
    EXPECT_EQ(MailConfig::smtpPort(), 587);
    EXPECT_TRUE(MailConfig::enableSSL());
    EXPECT_EQ(MailConfig::mailReceiver(), "");
    log().Clear();
    MailMgr::S()->SendFeedbackMail("Ann", "ann@example.com", "Hi", "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "MailConfig info missing."));
    // An incomplete configuration yields no client at all, so callers of GetSmtpClient must expect
    // null.
    EXPECT_EQ(MailMgr::S()->GetSmtpClient(), nullptr);
}

TEST_F(MailConfigTest, ABlankPartOfTheConfigurationSendsNothing) {
    // Each case blanks one of the three required values and keeps the other two good. Spaces and
    // tabs count as blank: a password of three spaces is treated like an empty one.
    struct Case {
        const char* name;
        const char* sender;
        const char* password;
        const char* receiver;
    } cases[] = {
        {"receiver left at its default", kSender, kPassword, ""},
        {"password only spaces", kSender, "   ", kReceiver},
        {"sender blank", " \t", kPassword, kReceiver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailConfig::Reset();
        log().Clear();
        MailSetup::Account(c.sender, c.password);
        MailSetup::Config(nlohmann::json{{"m_MailReceiver", c.receiver}}.dump());
        EXPECT_FALSE(MailMgr::S()->IsMailConfValid());
        // The log is cleared for each case, so the count of 1 shows that one check writes exactly
        // one line.
        EXPECT_EQ(log().Count("MailConfig info missing."), 1u);
    }
}

// A configuration that cannot work is an error line naming the field (never a value), and nothing
// is sent: no transfer is started, so no answer ever comes.
TEST_F(MailConfigTest, AConfigurationThatCannotWorkIsAnErrorLine) {
    MailSetup::Account(kSender, kPassword);
    // Each case spoils one setting and names the field the error line must mention. The values
    // have passed the blank check, so these are settings that are present but unusable, such as
    // port 70000, which is above the 16-bit limit of 65535.
    struct Case {
        const char* name;
        nlohmann::json config;
        const char* reason;
    } cases[] = {
        {"TLS switched off", {{"m_EnableSSL", false}}, "m_EnableSSL"},
        {"port 0", {{"m_SmtpPort", 0}}, "m_SmtpPort"},
        {"port above 65535", {{"m_SmtpPort", 70000}}, "m_SmtpPort"},
        {"custom service without a host", {{"m_MailClient", 2}, {"m_CustomSmtp", " "}}, "m_CustomSmtp"},
        {"custom host that is a path",
         {{"m_MailClient", 2}, {"m_CustomSmtp", "mail.test/x?y"}},
         "m_CustomSmtp"},
        {"unknown mail service", {{"m_MailClient", 7}}, "m_MailClient"},
        {"receiver with a line break",
         {{"m_MailReceiver", "a@b.test\r\nRCPT TO:<c@d.test>"}},
         "m_MailReceiver"},
        {"receiver that is no address", {{"m_MailReceiver", "support"}}, "m_MailReceiver"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailConfig::Reset();
        log().Clear();
        if (!c.config.contains("m_MailReceiver")) c.config["m_MailReceiver"] = kReceiver;
        MailSetup::Config(c.config.dump());
        MailMgr::S()->SendFeedbackMail("Ann", "ann@example.com", "Hi", "");
        EXPECT_TRUE(log().Contains(engine::LogType::Error, std::string("MailConfig invalid: ") + c.reason));
        // A transfer reports its end in a later frame, not inside the call. Running some frames
        // first gives a wrongly started one the chance to show up before its absence is checked.
        StepFrames(3);
        EXPECT_FALSE(log().Contains("Mail sent!"));
        EXPECT_FALSE(log().Contains("Mail Error"));
    }
    // The sender comes from the environment and not from the asset, so it doesn't fit the table
    // above and is tried separately.
    MailConfig::Reset();
    MailSetup::Account("not an address", kPassword);
    MailSetup::Config(nlohmann::json{{"m_MailReceiver", kReceiver}}.dump());
    MailMgr::S()->SendFeedbackMail("Ann", "", "", "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "MailConfig invalid: the sender setting"));
    EXPECT_FALSE(log().Contains("not an address")) << "the account is not logged";
    ExpectPasswordNeverLogged();
}

TEST_F(MailConfigTest, EachServiceHasItsHost) {
    MailSetup::Account(kSender, kPassword);
    // The custom host is present in all three configurations. Services 0 and 1 must ignore it and
    // use their fixed hosts; only 2 takes it.
    struct Case {
        int client;
        const char* host;
    } cases[] = {{0, MailMgr::kHotmailSmtpHost}, {1, MailMgr::kGmailSmtpHost}, {2, "relay.wendrix.test"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        MailConfig::Reset();
        MailSetup::Config(
            nlohmann::json{{"m_MailClient", c.client}, {"m_CustomSmtp", "relay.wendrix.test"}}.dump());
        auto client = MailMgr::S()->GetSmtpClient();
        ASSERT_NE(client, nullptr);
        EXPECT_EQ(client->host, c.host);
    }
}

TEST_F(MailConfigTest, AnAttachmentOutsideTheDataFolderOrUnreadableSendsNothing) {
    MailSetup::Account(kSender, kPassword);
    MailSetup::Config(MailSetup::CustomConfig(2525));
    // A sibling of the data folder whose path starts with the same text: for a folder /tmp/data it
    // is /tmp/data-outside.txt. Comparing the paths as plain string prefixes would wrongly count
    // it as inside.
    std::string outside = dataDir() + "-outside.txt";
    ASSERT_TRUE(engine::FileIo::WriteAtomic(outside, "secret"));
    // The link's own path lies inside the data folder but its target doesn't, so the location must
    // be judged after links are resolved.
    std::filesystem::create_symlink(outside, dataDir() + "/link.txt");
    // The second path starts with the data folder and then climbs out through "..", so it too must
    // be resolved before it is compared. The data folder itself isn't a file inside it and is
    // refused. The missing file is in an allowed place and therefore gets the other error, the one
    // about reading.
    struct Case {
        std::string path;
        const char* error;
    } cases[] = {
        {outside, "is not inside the data folder"},
        {dataDir() + "/../" + std::filesystem::path(outside).filename().string(),
         "is not inside the data folder"},
        {dataDir() + "/link.txt", "is not inside the data folder"},
        {"/etc/passwd", "is not inside the data folder"},
        {dataDir(), "is not inside the data folder"},
        {dataDir() + "/missing.log", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log().Clear();
        MailMgr::S()->SendFeedbackMail("Ann", "ann@example.com", "Hi", c.path);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, c.error));
        StepFrames(2);
        EXPECT_FALSE(log().Contains("Mail sent!"));
    }
    // This file lies beside the data folder, not in it, so the test removes it itself.
    std::filesystem::remove(outside);
}

// Hands finished transfers straight to OnMailSendComplete, so the three outcomes are checked
// without a server.
TEST_F(MailConfigTest, TheEndOfATransferIsLoggedAndOnlyASentMailCallsBack) {
    int sent = 0;
    MailMgr::S()->sentCallback = [&] { ++sent; };
    platform::SmtpCompletion cancelled;
    cancelled.cancelled = true;
    MailMgr::S()->OnMailSendComplete(cancelled);
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Mail sending was cancelled"));
    MailMgr::S()->OnMailSendComplete({false, "Login denied"});
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Mail Error: Login denied"));
    EXPECT_EQ(sent, 0);
    // A completion with nothing set, neither cancelled nor an error text, means the mail was sent.
    MailMgr::S()->OnMailSendComplete({});
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Mail sent!"));
    EXPECT_EQ(sent, 1);
}

// Gives the transfer tests a valid account and the certificate that their local servers present.
// Each test then starts its own server and registers a configuration with that server's port.
class FeedbackMailTest : public testing_support::SmtpTest {
  protected:
    void SetUp() override {
        SmtpTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the certificate is used.
        if (IsSkipped() || HasFatalFailure()) return;
        MailSetup::Account(kSender, kPassword);
        // The test certificate is not issued by a public authority, so the client is pointed to it
        // explicitly; the TLS connection to the local server depends on this.
        setenv("WENDRIX_MAIL_CA_FILE", certificate().certFile.c_str(), 1);
    }
    void TearDown() override {
        MailSetup::Clear();
        SmtpTest::TearDown();
    }
};

TEST_F(FeedbackMailTest, TheFeedbackArrivesWithItsAttachmentAndTheCallbackRunsOnTheMainThread) {
    LocalSmtpServer server(ServerFolder("feedback"), kSender, kPassword, &certificate());
    ASSERT_TRUE(server.running());
    MailSetup::Config(MailSetup::CustomConfig(server.port()));
    std::string attachment = dataDir() + "/logs/game.log";
    // The length is given because the text contains a zero byte, where construction from a plain C
    // string would stop after 20 bytes. The two lines make 18 bytes, the three escapes 3 and "
    // binary" 7, which gives 28.
    std::string bytes("line one\nline two\n\x01\xff\x00 binary", 28);
    engine::FileIo::MakeFolders(dataDir() + "/logs");
    ASSERT_TRUE(engine::FileIo::WriteAtomic(attachment, bytes));

    int sent = 0;
    std::thread::id calledOn;
    // The callback writes plain locals without a lock. That holds because it runs on the thread
    // that waits below, which the comparison of thread ids confirms.
    MailMgr::S()->sentCallback = [&] {
        ++sent;
        calledOn = std::this_thread::get_id();
    };
    MailMgr::S()->SendFeedbackMail("Zoë Ång", "zoe@example.com", "The level 3 door does not open.\nTwice!",
                                   attachment);
    EXPECT_EQ(sent, 0) << "the call returns before the transfer ends";
    ASSERT_TRUE(WaitFor([&] { return sent == 1; })) << testing::PrintToString(log().Messages());
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Mail sent!"));

    ASSERT_EQ(server.Mails().size(), 1u);
    const nlohmann::json mail = server.Mails()[0];
    // The first two checks concern the SMTP envelope, the later ones the message headers. Both
    // carry the configured account and receiver; the address the player typed appears only in the
    // body.
    EXPECT_EQ(mail["mail_from"], kSender);
    EXPECT_EQ(mail["rcpt_tos"], nlohmann::json::array({kReceiver}));
    EXPECT_TRUE(mail["tls"]);
    EXPECT_EQ(mail["from_address"], kSender);
    EXPECT_EQ(mail["from_name"], "Feedback from Wendrix");
    EXPECT_EQ(mail["to"], nlohmann::json::array({kReceiver}));
    EXPECT_EQ(mail["subject"], "Feedback from Wendrix");
    EXPECT_EQ(mail["date"], "Mon, 15 Jun 2026 10:00:00 +0000") << "the wall clock, in the invariant form";
    EXPECT_EQ(mail["body"],
              "Name: Zoë Ång\nEmail: zoe@example.com\n\nFeedback\n\nThe level 3 door does not open.\nTwice!");
    ASSERT_EQ(mail["attachments"].size(), 1u);
    EXPECT_EQ(mail["attachments"][0]["filename"], "game.log");
    // The server reports attachment bytes as Base64, since a JSON string must be valid UTF-8 and
    // can't hold a raw 0xFF. Decoding them gives a byte-for-byte comparison, including the zero
    // byte.
    EXPECT_EQ(EncryptUtil::FromBase64(mail["attachments"][0]["bytes"].get<std::string>()), bytes);
    ASSERT_EQ(server.Logins().size(), 1u);
    EXPECT_EQ(server.Logins()[0]["login"], kSender);
    EXPECT_TRUE(server.Logins()[0]["tls"]);
    for (const std::string& line : log().Messages())
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

// Empty fields still give the three labels; no attachment path, no attachment; text that looks
// like mail headers or a part boundary stays body text.
TEST_F(FeedbackMailTest, EmptyFieldsKeepTheLabelsAndTypedHeadersStayInTheBody) {
    LocalSmtpServer server(ServerFolder("empty"), kSender, kPassword, &certificate());
    ASSERT_TRUE(server.running());
    MailSetup::Config(MailSetup::CustomConfig(server.port()));
    int sent = 0;
    MailMgr::S()->sentCallback = [&] { ++sent; };
    MailMgr::S()->SendFeedbackMail("", "", "", "");
    // Waiting for the first mail before sending the second fixes their order in server.Mails().
    ASSERT_TRUE(WaitFor([&] { return sent == 1; }));
    // The text holds a line with a single dot, which ends the message in SMTP unless the sender
    // escapes it, and a line shaped like a closing part boundary. The final "end" shows whether
    // anything after them was cut off.
    std::string typed = "x\r\nBcc: victim@example.com\r\n\r\n.\r\n--=_wendrix_part_boundary--\r\nend";
    MailMgr::S()->SendFeedbackMail("Eve\r\nBcc: victim@example.com", "eve@example.com", typed, "");
    ASSERT_TRUE(WaitFor([&] { return sent == 2; }));

    std::vector<nlohmann::json> mails = server.Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0]["body"], "Name: \nEmail: \n\nFeedback\n\n");
    EXPECT_TRUE(mails[0]["attachments"].empty());
    // The typed Bcc lines must not add a recipient: the envelope still names the configured
    // receiver alone.
    EXPECT_EQ(mails[1]["rcpt_tos"], nlohmann::json::array({kReceiver}));
    EXPECT_EQ(mails[1]["body"],
              "Name: Eve\r\nBcc: victim@example.com\nEmail: eve@example.com\n\nFeedback\n\n" + typed);
}

TEST_F(FeedbackMailTest, ATransferFailureIsLoggedAndDoesNotCallBack) {
    // The server expects a different password from the one in the environment, so the
    // configuration passes the checks and the failure comes from the login.
    LocalSmtpServer server(ServerFolder("refuse"), kSender, "another-password", &certificate());
    ASSERT_TRUE(server.running());
    MailSetup::Config(MailSetup::CustomConfig(server.port()));
    int sent = 0;
    MailMgr::S()->sentCallback = [&] { ++sent; };
    MailMgr::S()->SendFeedbackMail("Ann", "ann@example.com", "Hi", "");
    // The callback isn't expected here, so the error line is what marks the end of the transfer.
    ASSERT_TRUE(WaitFor([&] { return log().Contains("Mail Error: "); }));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Mail Error: "));
    // Further frames let a late callback arrive before the count is checked.
    StepFrames(3);
    EXPECT_EQ(sent, 0);
    EXPECT_TRUE(server.Mails().empty());
}

}  // namespace
