// MailConfig: the feedback mail's configuration: the receiver, the mail service whose SMTP host is
// used and the connection settings, from the built-in asset "Resources/Config/MailConfig"; the
// sender mailbox and its password are deployment settings (DeploySettings "mailSender" and
// "mailPassword", or their environment variables), never part of a shipped asset and never logged.
// Read on first use of S() and kept; main thread only.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace Velorn {

enum class MailClientType : int { HOTMAIL = 0, GMAIL = 1, CUSTOM = 2 };

class MailConfig : public engine::Asset {
  public:
    static constexpr const char* MAIL_CONFIG_PATH = "Resources/Config/MailConfig";

    std::string m_MailSender;
    std::string m_MailPWD;
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    MailClientType m_MailClient = MailClientType::HOTMAIL;
    std::string m_CustomSmtp;

    // The asset with the deployment's sender and password; read again while it is missing, each
    // time with the error "Not Find Mail Config File.", and then null.
    static MailConfig* S();
    // Each reads S(); without the asset, the defaults above (and an empty sender and password).
    static std::string mailSender();
    static std::string mailPWD();
    static std::string mailReceiver();
    static int smtpPort();
    static bool enableSSL();
    static MailClientType mailClient();
    static std::string customSmtp();

    // The asset's fields from JSON text; throws nlohmann::json::exception on damaged text.
    static std::shared_ptr<MailConfig> FromJson(const std::string& text);
    // Test support: forget the kept copy.
    static void Reset();
};

}  // namespace Velorn
