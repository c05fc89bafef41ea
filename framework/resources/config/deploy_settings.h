// DeploySettings: the deployment's secrets and service settings (the saved-data cipher phrases, the
// cloud upload's bucket and signing keys, the feedback mail's account), from the built-in asset
// "Resources/Config/DeploySettings" (a JSON object of texts), each overridden by the environment
// variable WENDRIX_<NAME> when set (saveKeyPhrase -> WENDRIX_SAVE_KEY_PHRASE). Values are never
// logged. Main thread only.
#pragma once
#include <string>

namespace Velorn {

class DeploySettings {
  public:
    static constexpr const char* PATH = "Resources/Config/DeploySettings";
    static constexpr const char* SaveKeyPhrase = "saveKeyPhrase";
    static constexpr const char* SaveIvPhrase = "saveIvPhrase";
    static constexpr const char* CloudBucket = "cloudBucket";
    static constexpr const char* CloudBucketUrl = "cloudBucketUrl";
    static constexpr const char* CloudPublicToken = "cloudPublicToken";
    static constexpr const char* CloudPrivateKey = "cloudPrivateKey";
    // The configuration server's base address (scheme and host) of the remote configuration files.
    static constexpr const char* RemoteConfigUrl = "remoteConfigUrl";
    // The feedback mail's sender mailbox (also its login name) and that mailbox's password.
    static constexpr const char* MailSender = "mailSender";
    static constexpr const char* MailPassword = "mailPassword";
    // A file of certificate authorities that replaces the system's for checking the mail server;
    // empty: the system's.
    static constexpr const char* MailCaFile = "mailCaFile";
    // "1" or "true": DebugLogger copies every log line to its file (a debugging aid, off otherwise).
    static constexpr const char* DebugLogFile = "debugLogFile";
    // "1" or "true": the developer aids placed on templates (frame-rate and mesh counters, the
    // log and test panels, the cutting test) work in a release build too; a debug build has them
    // anyway.
    static constexpr const char* DebugTools = "debugTools";

    // The setting's text; empty when neither the environment nor the asset has it.
    static std::string Get(const std::string& name);
    // Whether a switch setting is on: "1" or "true" in any case, blanks around it ignored.
    static bool IsOn(const std::string& name) { return IsOnText(Get(name)); }
    static bool IsOnText(const std::string& value);
    static std::string EnvironmentName(const std::string& name);
    // Test support: forget the asset's values; the next Get reads it again.
    static void Reset();
};

}  // namespace Velorn
