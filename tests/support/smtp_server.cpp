/*
 * Runs the mail server script as a child process and reads its results back through files. The
 * child gets a folder, a login and either a certificate or the plain flag; Mails and Logins parse
 * that folder anew at each call, so a test can poll them while frames run. The fixture checks its
 * tools first and makes the certificate last, ready for tests to hand to a server. SilentPort
 * stands apart: it is a bare listening socket with no process behind it.
 */
#include "support/smtp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/child_process.h"
#include "support/http_server.h"
#include "support/required_tools.h"
#include "support/shell.h"

namespace testing_support {
namespace {

bool HasAiosmtpd(const std::string& python) {
    int status = -1;
    RunShell(python + " -c 'import aiosmtpd' >/dev/null 2>&1", &status);
    return status == 0;
}

}  // namespace

std::string SmtpServerInterpreter() {
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        if (HasAiosmtpd(python)) return python;
    }
    return "";
}

bool MakeSelfSignedCertificate(const std::string& folder, TestCertificate* out) {
    out->certFile = folder + "/cert.pem";
    out->keyFile = folder + "/key.pem";
    int status = -1;
    // No passphrase is put on the key (-nodes), so it can be loaded unattended. The address is
    // also given as subjectAltName because TLS clients match an IP address there and not in the
    // common name. The single quotes let the folder's path contain spaces.
    RunShell(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout '" +
            out->keyFile + "' -out '" + out->certFile + "' >/dev/null 2>&1",
        &status);
    return status == 0 && std::filesystem::exists(out->certFile);
}

LocalSmtpServer::LocalSmtpServer(const std::string& folder, const std::string& user,
                                 const std::string& password, const TestCertificate* certificate)
    : out_(folder) {
    std::string python = SmtpServerInterpreter();
    // Leaves port_ at 0, so running() answers false, and pid_ at -1, which the destructor still
    // hands to StopServerChild.
    if (python.empty()) return;
    std::filesystem::create_directories(out_);
    std::string script = std::string(WENDRIX_TEST_FIXTURES) + "/smtp/server.py";
    std::vector<std::string> args = {python, script, out_, user, password};
    if (certificate) {
        args.insert(args.end(), {"--cert", certificate->certFile, "--key", certificate->keyFile});
    } else {
        args.push_back("--plain");
    }
    ServerChild child = StartServerChild(args);
    pid_ = child.pid;
    port_ = child.port;
}

LocalSmtpServer::~LocalSmtpServer() {
    StopServerChild(pid_);
}

std::vector<nlohmann::json> LocalSmtpServer::Mails() const {
    std::vector<nlohmann::json> mails;
    // Mail files count up from 1 and the first missing number ends the list: with 1.json, 2.json
    // and 4.json present, two mails come back.
    for (int n = 1;; ++n) {
        std::ifstream file(out_ + "/" + std::to_string(n) + ".json");
        if (!file) break;
        mails.push_back(nlohmann::json::parse(file));
    }
    return mails;
}

std::vector<nlohmann::json> LocalSmtpServer::Logins() const {
    std::vector<nlohmann::json> logins;
    std::ifstream file(out_ + "/auth.jsonl");
    // A log that does not exist yet fails the first getline, so the result is an empty list and
    // not an error.
    for (std::string line; std::getline(file, line);) {
        if (!line.empty()) logins.push_back(nlohmann::json::parse(line));
    }
    return logins;
}

void SmtpTest::SetUp() {
    WorldTest::SetUp();
    WENDRIX_REQUIRE_TOOLS("openssl", "python3");
    if (SmtpServerInterpreter().empty()) {
        // GTEST_FAIL returns from SetUp, so a run that requires every tool never reaches the skip
        // below.
        if (AllToolsRequired()) GTEST_FAIL() << "no Python with aiosmtpd (every tool is required)";
        NoteSkippedForTools();
        GTEST_SKIP() << "no Python with aiosmtpd";
    }
    ASSERT_TRUE(MakeSelfSignedCertificate(dataDir(), &certificate_))
        << "openssl could not make a certificate";
}

std::string SmtpTest::ServerFolder(const std::string& name) const {
    return dataDir() + "/smtp-" + name;
}

bool SmtpTest::WaitFor(const std::function<bool()>& done) {
    return StepUntil(done, 20);
}

SilentPort::SilentPort() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed address asks for port 0, so the kernel picks a free one and getsockname reads it
    // back. Nothing calls accept: the kernel completes the handshake for waiting clients, which
    // then get no greeting. If a step fails, port_ stays 0 and the destructor still closes the
    // socket.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 4) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    port_ = ntohs(address.sin_port);
}

SilentPort::~SilentPort() {
    if (socket_ >= 0) ::close(socket_);
}

}  // namespace testing_support
