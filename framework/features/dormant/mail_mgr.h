// MailMgr: sends a player's feedback as a mail from the configured sender mailbox to the configured
// receiver, with one file of the data folder attached when asked, over SMTP with STARTTLS. The
// transfer runs in the background; its end is handled on the main thread. A configuration that
// cannot work (missing parts, TLS switched off, a bad port or host) and an attachment outside the
// data folder or not readable are error lines, and nothing is sent. A plain singleton for the whole
// process; called on the main thread.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/core/events/run.h"
#include "framework/core/singletons/singleton.h"

namespace platform {
class SmtpClient;
struct SmtpCompletion;
}  // namespace platform

namespace Velorn {

class MailConfig;

class MailMgr : public TSingleton<MailMgr> {
  public:
    static constexpr const char* kHotmailSmtpHost = "smtp-mail.outlook.com";
    static constexpr const char* kGmailSmtpHost = "smtp.gmail.com";

    // Called on the main thread after a mail was handed to the server.
    Run<> sentCallback;

    // True for an empty text or one of white space only.
    static bool IsInputInvalid(const std::string& input);
    // Sender, password and receiver all given; otherwise the error "MailConfig info missing.".
    bool IsMailConfValid();
    // Returns once the transfer has started (or at once when nothing is sent).
    void SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                          const std::string& attachmentPath);
    // A client for the configured service's host, not yet set up; null without a configuration.
    std::unique_ptr<platform::SmtpClient> GetSmtpClient();
    void OnMailSendComplete(const platform::SmtpCompletion& completion);

  private:
    // What keeps the configuration from working, or nothing. Names fields, never their values.
    static std::optional<std::string> ConfigProblem(const MailConfig& config);
};

}  // namespace Velorn
