// The event and A/B-testing SDK's client contract behind the Rangers back end, and its do-nothing
// form (events dropped, A/B reads answer their defaults).
#pragma once
#include <optional>
#include <string>

#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class IRangersClient {
  public:
    virtual ~IRangersClient() = default;
    virtual void InitConf(const std::string& appId, const std::string& channel) = 0;
    virtual void SetUserId(const std::string& uuid) = 0;
    // `label` is the event's name; a null map sends the event alone.
    virtual void SendEvent(const std::string& label, const EventObjectParams* dictParams) = 0;
    virtual int GetABIntValue(const std::string& key, int defaultVal) = 0;
    virtual std::string GetABStringValue(const std::string& key, const std::string& defaultVal) = 0;
    virtual bool GetABBoolValue(const std::string& key, bool defaultVal) = 0;
    // None before the SDK is started.
    virtual std::optional<std::string> GetABVersion() = 0;
};

class RangersDummyClient : public IRangersClient {
  public:
    void InitConf(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SendEvent(const std::string&, const EventObjectParams*) override {}
    int GetABIntValue(const std::string&, int defaultVal) override { return defaultVal; }
    std::string GetABStringValue(const std::string&, const std::string& defaultVal) override {
        return defaultVal;
    }
    bool GetABBoolValue(const std::string&, bool defaultVal) override { return defaultVal; }
    std::optional<std::string> GetABVersion() override { return std::nullopt; }
};

}  // namespace Velorn
