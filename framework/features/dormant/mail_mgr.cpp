/*
 * Turns a player's feedback into one MIME mail and hands it to an asynchronous SMTP client.
 * SendFeedbackMail checks first that the settings are filled in, that they can work, that the
 * attachment lies in the data folder and that it can be read; a failed check logs an error and
 * ends the call before a client is made. The outcome arrives later in OnMailSendComplete, which
 * runs sentCallback after a success only.
 */
#include "framework/features/dormant/mail_mgr.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/date_time.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/core/log/log.h"
#include "framework/features/dormant/mail_config.h"
#include "framework/features/dormant/mail_message.h"
#include "framework/resources/files/file_path.h"
#include "platform/mail/smtp_client.h"

namespace Velorn {
namespace {

namespace fs = std::filesystem;

// A bare address: something before and after one "@", no blanks, controls or angle brackets,
// which would change what the server is told.
bool IsMailAddress(const std::string& address) {
    size_t at = address.find('@');
    // "a@b" passes, while "@b", "a@" and "a@b@c" do not. The domain needs no dot.
    if (at == std::string::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, a byte above 0x7f would be negative without the cast and be
        // refused as a control. The range up to 0x20 covers blank, tab, CR and LF.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f || c == '<' || c == '>' || c == ',' || c == ';';
    });
}

// Letters, digits, dots and dashes only: nothing that would change the address the client builds.
bool IsHostName(const std::string& host) {
    // all_of is true for an empty range, so emptiness needs its own test. A colon is refused as
    // well: "host:25" fails, since the port comes from m_SmtpPort.
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
}

// Both paths with every link resolved; true when `path` lies below `folder`.
bool IsInside(const std::string& path, const std::string& folder) {
    std::error_code ec;
    fs::path file = fs::weakly_canonical(fs::absolute(path), ec);
    if (ec) return false;
    fs::path root = fs::weakly_canonical(fs::absolute(folder), ec);
    if (ec) return false;
    // Compares whole path elements, not characters. With the folder /data/app, the path
    // /data/app/log/a.txt uses up the root and stops at "log", so it is inside; /data/app2/a.txt
    // already differs at "app2". The folder itself leaves no element over and does not count as
    // inside.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // An empty last element stands for a trailing separator of the folder.
    bool rootDone = rootEnd == root.end() || (std::next(rootEnd) == root.end() && rootEnd->empty());
    return rootDone && fileAt != file.end();
}

}  // namespace

bool MailMgr::IsInputInvalid(const std::string& input) {
    return std::all_of(input.begin(), input.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool MailMgr::IsMailConfValid() {
    MailConfig* config = MailConfig::S();
    if (config && !IsInputInvalid(config->m_MailSender) && !IsInputInvalid(config->m_MailPWD) &&
        !IsInputInvalid(config->m_MailReceiver))
        return true;
    Log::e("MailConfig info missing.");
    return false;
}

// Reports the first problem in the order of the tests. m_CustomSmtp is looked at for CUSTOM only,
// so a bad value there does not block the two fixed services.
std::optional<std::string> MailMgr::ConfigProblem(const MailConfig& config) {
    if (!config.m_EnableSSL) return "m_EnableSSL is off, and mail is only sent over TLS";
    if (config.m_SmtpPort < 1 || config.m_SmtpPort > 65535) return "m_SmtpPort is not a port number";
    switch (config.m_MailClient) {
        case MailClientType::HOTMAIL:
        case MailClientType::GMAIL:
            break;
        case MailClientType::CUSTOM:
            if (!IsHostName(config.m_CustomSmtp)) return "m_CustomSmtp is not a host name";
            break;
        default:
            return "m_MailClient is not a known mail service";
    }
    if (!IsMailAddress(config.m_MailSender)) return "the sender setting is not a mail address";
    if (!IsMailAddress(config.m_MailReceiver)) return "m_MailReceiver is not a mail address";
    return std::nullopt;
}

std::unique_ptr<platform::SmtpClient> MailMgr::GetSmtpClient() {
    MailConfig* config = MailConfig::S();
    if (!config) return nullptr;
    switch (config->m_MailClient) {
        case MailClientType::HOTMAIL:
            return std::make_unique<platform::SmtpClient>(kHotmailSmtpHost);
        case MailClientType::GMAIL:
            return std::make_unique<platform::SmtpClient>(kGmailSmtpHost);
        // ConfigProblem refuses unknown client types, so on the way through SendFeedbackMail only
        // CUSTOM gets here, with its host name checked.
        default:
            return std::make_unique<platform::SmtpClient>(config->m_CustomSmtp);
    }
}

void MailMgr::SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                               const std::string& attachmentPath) {
    // Must come first: it also rules out a null configuration, which the next line dereferences.
    if (!IsMailConfValid()) return;
    const MailConfig& config = *MailConfig::S();
    if (std::optional<std::string> problem = ConfigProblem(config)) {
        Log::e("MailConfig invalid: {0}; nothing is sent.", *problem);
        return;
    }
    std::string title = "Feedback from " + engine::Application::productName();
    MailMessage message;
    message.fromAddress = config.m_MailSender;
    message.fromDisplayName = title;
    message.to = config.m_MailReceiver;
    message.subject = title;
    // What the player typed goes into the body only, never into a header, so the name and address
    // are used without a format check.
    message.body = "Name: " + name + "\nEmail: " + addr + "\n\nFeedback\n\n" + content;
    if (!attachmentPath.empty()) {
        if (!IsInside(attachmentPath, FilePath::persistentDataPath())) {
            Log::e("Mail Error: the attachment {0} is not inside the data folder; nothing is sent.",
                   attachmentPath);
            return;
        }
        std::string why;
        std::optional<std::string> bytes =
            engine::FileIo::ReadAll(attachmentPath, engine::FileLimits::kMailAttachment, nullptr, &why);
        // Tests for a missing result, not for empty contents: an empty file that was read is still
        // attached.
        if (!bytes) {
            Log::e("Mail Error: the attachment {0} cannot be read ({1}); nothing is sent.", attachmentPath,
                   why);
            return;
        }
        // Only the last path element is sent, so the receiver does not see the device's folders.
        message.attachment = MailAttachment{fs::path(attachmentPath).filename().string(), std::move(*bytes)};
    }
    std::unique_ptr<platform::SmtpClient> client = GetSmtpClient();
    client->port = config.m_SmtpPort;
    client->userName = config.m_MailSender;
    client->password = config.m_MailPWD;
    client->caFile = DeploySettings::Get(DeploySettings::MailCaFile);
    client->SendCompleted = [this](const platform::SmtpCompletion& completion) {
        OnMailSendComplete(completion);
    };
    client->SendAsync(
        {config.m_MailSender, {config.m_MailReceiver}, message.ToMime(engine::WallClock::UtcNow())});
}

void MailMgr::OnMailSendComplete(const platform::SmtpCompletion& completion) {
    // Tested before failed(), so a cancelled transfer is logged as information and not as an
    // error.
    if (completion.cancelled) {
        Log::i("Mail sending was cancelled");
        return;
    }
    if (completion.failed()) {
        Log::e("Mail Error: {0}", completion.error);
        return;
    }
    Log::i("Mail sent!");
    if (sentCallback) sentCallback();
}

}  // namespace Velorn
