// The test SMTP server (tests/fixtures/smtp/server.py, Python's aiosmtpd) as a child process on
// 127.0.0.1 and a free port, writing what arrives into a folder of its own; stopped when the object
// goes. And a self-signed certificate for 127.0.0.1, made with the openssl command line.
#pragma once
#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace testing_support {

// A Python interpreter that has aiosmtpd: "python3" on the PATH, else the system's
// "/usr/bin/python3" (where Debian's python3-aiosmtpd lives); empty when neither has it.
std::string SmtpServerInterpreter();

struct TestCertificate {
    std::string certFile;
    std::string keyFile;
};
// A fresh key and certificate for 127.0.0.1 in `folder`; false when openssl failed.
bool MakeSelfSignedCertificate(const std::string& folder, TestCertificate* out);

class LocalSmtpServer {
  public:
    // Offers STARTTLS with the certificate, or no TLS at all when `certificate` is null; takes the
    // one login (user, password).
    LocalSmtpServer(const std::string& folder, const std::string& user, const std::string& password,
                    const TestCertificate* certificate);
    ~LocalSmtpServer();
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // The mails that arrived, in order: envelope ("mail_from", "rcpt_tos", "tls") and what the
    // mail parser read ("from_name", "from_address", "to", "subject", "date", "body", "attachments" with
    // "filename", "content_type" and Base64 "bytes").
    std::vector<nlohmann::json> Mails() const;
    // Every login attempt: "login", "ok", "tls".
    std::vector<nlohmann::json> Logins() const;

  private:
    std::string out_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// The fixture of tests that talk to the SMTP server: needs openssl and a Python with aiosmtpd
// (skipped without them, failed when every tool is required) and makes a certificate.
class SmtpTest : public WorldTest {
  protected:
    void SetUp() override;
    const TestCertificate& certificate() const { return certificate_; }
    // A folder of its own under the test's data folder's parent, removed with the test.
    std::string ServerFolder(const std::string& name) const;
    // Runs frames until `done` answers true (about 20 s at most).
    static bool WaitFor(const std::function<bool()>& done);

  private:
    TestCertificate certificate_;
};

// A loopback port that takes connections and never says anything.
class SilentPort {
  public:
    SilentPort();
    ~SilentPort();
    int port() const { return port_; }

  private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
