// AppConfig: the application configuration (mode, log level, feature switches, server addresses,
// debug log settings), a built-in JSON asset read through a resource loader on first use of S():
// the asset at ProjectPathConfig::appConfigPath(), else "Resources/Config/DefaultAppConfig", else
// (with an error line) the built-in defaults below. A damaged asset is reported and treated as
// missing. S() answers a working copy; the setters change only the copy.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "framework/core/log/log.h"

namespace Velorn {

enum class APP_MODE : int { DebugMode = 0, TestMode = 1, ReleaseMode = 2 };
std::string_view EnumName(APP_MODE mode);

enum class eServerMode : int { kLocal = 0, kRemote = 1 };
std::string_view EnumName(eServerMode mode);

struct DebugSetting {
    std::string m_DumpPath;
    bool m_DumpToScreen = false;
    bool m_DumpToFile = true;
};

class AppConfig : public engine::Asset {
  public:
    std::string m_ServerIp;
    uint32_t m_ServerPort = 0;
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::DebugMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateVersion;
    std::string m_KesmoAppKey;
    std::string m_KesmoChannelID;
    std::string m_WebsocketUri;
    std::string m_CloudUtl;
    bool m_IsCloudLanguage = false;
    bool m_IsCloudCashout = false;
    bool m_IsCloudLevel = false;
    std::string m_TestServerIp;
    std::string m_TestWebsocketUri;
    std::string m_KvsServerIp;
    std::string m_TestKvsServerIp;
    std::string m_AppCode;

    static AppConfig* S();
    // Test support: forget the working copy; the next S() reads the asset again.
    static void Reset();
    // The asset from JSON text; throws nlohmann::json::exception on damaged text.
    static std::shared_ptr<AppConfig> FromJson(const std::string& text);

    void InitAppConfig();

    const std::string& serverIp() const {
        return m_AppMode == APP_MODE::TestMode ? m_TestServerIp : m_ServerIp;
    }
    void serverIp(const std::string& value) {
        (m_AppMode == APP_MODE::TestMode ? m_TestServerIp : m_ServerIp) = value;
    }
    const std::string& websocketUri() const {
        return m_AppMode == APP_MODE::TestMode ? m_TestWebsocketUri : m_WebsocketUri;
    }
    void websocketUri(const std::string& value) {
        (m_AppMode == APP_MODE::TestMode ? m_TestWebsocketUri : m_WebsocketUri) = value;
    }
    const std::string& KvsServerIp() const {
        return m_AppMode == APP_MODE::TestMode ? m_TestKvsServerIp : m_KvsServerIp;
    }
    void KvsServerIp(const std::string& value) {
        (m_AppMode == APP_MODE::TestMode ? m_TestKvsServerIp : m_KvsServerIp) = value;
    }
    APP_MODE appMode() const { return m_AppMode; }
    void appMode(APP_MODE mode) {
        if (mode != m_AppMode) m_AppMode = mode;
    }
    const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
    bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
    bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }
    bool isGuideActive() const { return m_IsGuideActive; }
    bool isResUpdateActive() const { return m_IsResUpdateActive; }
    uint32_t serverPort() const { return m_ServerPort; }
    eServerMode serverMode() const { return m_ServerMode; }
    const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
    const std::string& KesmoAppkey() const { return m_KesmoAppKey; }
    const std::string& KesmoChannelID() const { return m_KesmoChannelID; }
    const std::string& cloudUrl() const { return m_CloudUtl; }
    bool isCloudLanguage() const { return m_IsCloudLanguage; }
    bool isCloudCashout() const { return m_IsCloudCashout; }
    bool isCloudLevel() const { return m_IsCloudLevel; }
    const std::string& AppCode() const { return m_AppCode; }
};

}  // namespace Velorn
