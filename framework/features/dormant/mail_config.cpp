/*
 * Loads the mail settings on demand and keeps them in a resettable slot. S() fills the slot from
 * the asset and then sets the sender and password from the deployment settings. The static getters
 * read through OrDefaults, so they return usable values even when S() gives null.
 */
#include "framework/features/dormant/mail_config.h"

#include "engine/core/resettable.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/core/format/json_fields.h"
#include "framework/core/log/log.h"
#include "framework/tables/config_asset_loader.h"

namespace Velorn {
namespace {

struct InstanceTag;

std::shared_ptr<MailConfig>& Instance() {
    return engine::Resettable<InstanceTag, std::shared_ptr<MailConfig>>();
}

const MailConfig& OrDefaults() {
    // A static object lets OrDefaults return a reference that stays valid when no asset was
    // loaded.
    static const MailConfig defaults;
    MailConfig* config = MailConfig::S();
    return config ? *config : defaults;
}

}  // namespace

std::shared_ptr<MailConfig> MailConfig::FromJson(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text);
    // An array or a bare number is valid JSON and parses without error, so the object check is
    // separate; it throws from the same exception family as a parse failure.
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "the configuration is not an object", &j);
    auto c = std::make_shared<MailConfig>();
    // The sender and the password are deployment settings: the asset's own values are not read.
    ReadField(j, "m_MailReceiver", c->m_MailReceiver);
    ReadField(j, "m_EnableSSL", c->m_EnableSSL);
    ReadField(j, "m_SmtpPort", c->m_SmtpPort);
    ReadField(j, "m_MailClient", c->m_MailClient);
    ReadField(j, "m_CustomSmtp", c->m_CustomSmtp);
    return c;
}

MailConfig* MailConfig::S() {
    std::shared_ptr<MailConfig>& instance = Instance();
    if (instance) return instance.get();
    instance = LoadConfigAsset<MailConfig>("MailConfig", MAIL_CONFIG_PATH);
    if (!instance) {
        Log::e("Not Find Mail Config File.");
        return nullptr;
    }
    // The deployment values are read once, right after loading, so a later change to them shows up
    // only after the slot is cleared.
    instance->m_MailSender = DeploySettings::Get(DeploySettings::MailSender);
    instance->m_MailPWD = DeploySettings::Get(DeploySettings::MailPassword);
    return instance.get();
}

void MailConfig::Reset() {
    // Pointers obtained from S() must not be used after this, since the slot may have been the
    // last owner.
    Instance().reset();
}

std::string MailConfig::mailSender() {
    return OrDefaults().m_MailSender;
}

std::string MailConfig::mailPWD() {
    return OrDefaults().m_MailPWD;
}

std::string MailConfig::mailReceiver() {
    return OrDefaults().m_MailReceiver;
}

int MailConfig::smtpPort() {
    return OrDefaults().m_SmtpPort;
}

bool MailConfig::enableSSL() {
    return OrDefaults().m_EnableSSL;
}

MailClientType MailConfig::mailClient() {
    return OrDefaults().m_MailClient;
}

std::string MailConfig::customSmtp() {
    return OrDefaults().m_CustomSmtp;
}

}  // namespace Velorn
