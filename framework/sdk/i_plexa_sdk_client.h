// The publisher event SDK's client contract, its do-nothing form for platforms without the Java side,
// and the factory that picks the platform's client.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velorn {
class PlexaSDKConfig;
}

namespace PlexaSDK::Platforms {

// Text maps keep the order of their entries; a null map is none.
using EventValues = std::vector<std::pair<std::string, std::string>>;

// Init comes before the reports: the Android client fetches the application context there and puts
// it first in the user, event-property and report calls, so an earlier call would carry an empty
// context.
class IPlexaSDKClient {
  public:
    // Virtual because the factory hands out clients as std::unique_ptr<IPlexaSDKClient>, which
    // destroys the concrete client through this type.
    virtual ~IPlexaSDKClient() = default;
    // The Android client accepts a null config and then starts with debug mode off; it reads the
    // config only during the call and keeps no pointer to it.
    virtual void Init(Velorn::PlexaSDKConfig* config) = 0;
    // The Android client sends the names as one comma-joined text, so a name must not contain a
    // comma itself.
    virtual void SetWhitelist(const std::vector<std::string>& evtNames) = 0;
    virtual void SetBlacklist(const std::vector<std::string>& evtNames) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void SetUserAppId(const std::string& userAppId) = 0;
    virtual void ReportSignUpSuccess(const std::string& type) = 0;
    virtual void ReportSignUpFailed(const std::string& type, const std::string& description) = 0;
    virtual void ReportLogInSuccess(const std::string& type) = 0;
    virtual void ReportLogInFailed(const std::string& type, const std::string& description) = 0;
    virtual void ReportLogOutSuccess(const std::string& context) = 0;
    virtual void ReportLogOutFailed(const std::string& description) = 0;
    virtual void ReportUserADReward(const std::string& itemId, const std::string& itemType,
                                    const std::string& description, const std::string& value) = 0;
    // The Android client turns null into a null Java map and an empty list into an empty one. The
    // pairs may repeat a key, but the Java map keeps one value per key: {"a","1"},{"a","2"}
    // arrives as a=2.
    virtual void ReportCustomEvent(const std::string& eventName, const EventValues* eventValues) = 0;
    virtual void SetEventProperty(const std::string& key, const std::string& value) = 0;
    virtual void RemoveEventProperty(const std::string& key) = 0;
};

// Lets a caller hold a client and call it without a null check. An operation added to the
// interface needs an empty override here too, or this class turns abstract and can no longer be
// created.
class PlexaSDKDummyClient : public IPlexaSDKClient {
  public:
    void Init(Velorn::PlexaSDKConfig*) override {}
    void SetWhitelist(const std::vector<std::string>&) override {}
    void SetBlacklist(const std::vector<std::string>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserAppId(const std::string&) override {}
    void ReportSignUpSuccess(const std::string&) override {}
    void ReportSignUpFailed(const std::string&, const std::string&) override {}
    void ReportLogInSuccess(const std::string&) override {}
    void ReportLogInFailed(const std::string&, const std::string&) override {}
    void ReportLogOutSuccess(const std::string&) override {}
    void ReportLogOutFailed(const std::string&) override {}
    void ReportUserADReward(const std::string&, const std::string&, const std::string&,
                            const std::string&) override {}
    void ReportCustomEvent(const std::string&, const EventValues*) override {}
    void SetEventProperty(const std::string&, const std::string&) override {}
    void RemoveEventProperty(const std::string&) override {}
};

// The caller owns the client it gets, and each call makes another one, so whoever needs a single
// client has to keep it.
class ClientFactory {
  public:
    // A new Android client: the one platform of this program.
    static std::unique_ptr<IPlexaSDKClient> GetPlexaSDKClient();
};

// Passes every operation on to the client `target()` answers; nothing while it answers none.
class PlexaSDKForwarder : public IPlexaSDKClient {
  public:
    void Init(Velorn::PlexaSDKConfig* config) override;
    void SetWhitelist(const std::vector<std::string>& evtNames) override;
    void SetBlacklist(const std::vector<std::string>& evtNames) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserAppId(const std::string& userAppId) override;
    void ReportSignUpSuccess(const std::string& type) override;
    void ReportSignUpFailed(const std::string& type, const std::string& description) override;
    void ReportLogInSuccess(const std::string& type) override;
    void ReportLogInFailed(const std::string& type, const std::string& description) override;
    void ReportLogOutSuccess(const std::string& context) override;
    void ReportLogOutFailed(const std::string& description) override;
    void ReportUserADReward(const std::string& itemId, const std::string& itemType,
                            const std::string& description, const std::string& value) override;
    void ReportCustomEvent(const std::string& eventName, const EventValues* eventValues) override;
    void SetEventProperty(const std::string& key, const std::string& value) override;
    void RemoveEventProperty(const std::string& key) override;

  protected:
    // Pure, so the forwarder stays abstract until a subclass says where its client comes from;
    // null stands for no client.
    virtual IPlexaSDKClient* target() = 0;
};

}  // namespace PlexaSDK::Platforms
