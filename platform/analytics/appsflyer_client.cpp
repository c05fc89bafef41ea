/*
 * Logs each SDK call and plays the package's answers back to one receiver. The setters, initSDK
 * and startSDK act at once on the caller's thread, while the Deliver functions post to the
 * package's thread, where the receiver is looked up and called. The lock guards the receiver, the
 * developer key and the started flag, which the two sides may touch at the same time.
 */
#include "platform/analytics/appsflyer_client.h"

#include <mutex>

#include "engine/core/debug_log.h"
#include "engine/core/reset_hooks.h"
#include "platform/core/platform_thread.h"

namespace platform {
namespace {

struct State {
    std::mutex lock;
    std::weak_ptr<IAppsFlyerReceiver> receiver;
    std::string devKey;
    bool started = false;
    PlatformThread thread;
};

State& S() {
    // Never deleted, so the hook's pointer stays valid; a reset clears the members in place.
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            // Stopped before locking, because a delivery on this thread takes the same lock to
            // find its receiver.
            s->thread.Stop();
            std::lock_guard lock(s->lock);
            s->receiver.reset();
            s->devKey.clear();
            s->started = false;
        });
        return s;
    }();
    return *state;
}

void Setting(const char* name, bool value) {
    SdkCallLog::Add(AppsFlyerClient::BackEnd, name, "", {{"value", value}});
}

// Runs `call` with the receiver on the package's thread.
template <class F>
void Deliver(F call) {
    S().thread.Post([call] {
        std::shared_ptr<IAppsFlyerReceiver> receiver;
        {
            std::lock_guard lock(S().lock);
            // Looked up at delivery, not when posted, so an answer queued before a second initSDK
            // goes to the newer receiver. The shared pointer keeps the receiver alive during the
            // call.
            receiver = S().receiver.lock();
        }
        // Called with the lock released, so the receiver may use isStarted or initSDK from its
        // callback without deadlock.
        if (receiver) call(*receiver);
    });
}

}  // namespace

void AppsFlyerClient::setIsDebug(bool isDebug) {
    Setting("setIsDebug", isDebug);
}
void AppsFlyerClient::setCollectIMEI(bool collect) {
    Setting("setCollectIMEI", collect);
}
void AppsFlyerClient::setCollectOaid(bool collect) {
    Setting("setCollectOaid", collect);
}
void AppsFlyerClient::setCollectAndroidID(bool collect) {
    Setting("setCollectAndroidID", collect);
}

void AppsFlyerClient::setMinTimeBetweenSessions(int seconds) {
    SdkCallLog::Add(BackEnd, "setMinTimeBetweenSessions", "", {{"seconds", seconds}});
}

void AppsFlyerClient::initSDK(const std::string& devKey, const std::string& appId,
                              const std::shared_ptr<IAppsFlyerReceiver>& receiver) {
    {
        std::lock_guard lock(S().lock);
        S().devKey = devKey;
        // Replaces any earlier receiver. A null one is accepted: it is logged as false, and later
        // answers are dropped.
        S().receiver = receiver;
    }
    SdkCallLog::Add(BackEnd, "initSDK", "", {{"appId", appId}, {"receiver", receiver != nullptr}});
}

void AppsFlyerClient::getConversionData(const std::string& objectName) {
    SdkCallLog::Add(BackEnd, "getConversionData", "", {{"objectName", objectName}});
}

// Sets a flag for isStarted only; deliveries do not wait for it.
void AppsFlyerClient::startSDK() {
    {
        std::lock_guard lock(S().lock);
        S().started = true;
    }
    SdkCallLog::Add(BackEnd, "startSDK", "");
}

void AppsFlyerClient::sendEvent(const std::string& eventName, const SdkParams& eventValues) {
    SdkCallLog::Add(BackEnd, "sendEvent", eventName,
                    eventValues.is_null() ? SdkParams::object() : eventValues);
}

void AppsFlyerClient::setAdditionalData(const SdkParams& customData) {
    // Passed on as it is: unlike in sendEvent, a null stays null.
    SdkCallLog::Add(BackEnd, "setAdditionalData", "", customData);
}

void AppsFlyerClient::setCustomerUserId(const std::string& id) {
    SdkCallLog::Add(BackEnd, "setCustomerUserId", "", {{"id", id}});
}

// Writes to the engine's debug log, not to the SDK call log.
void AppsFlyerClient::AFLog(const std::string& methodName, const std::string& str) {
    engine::Debug::Log("AppsFlyer_Unity_v: " + methodName + " called with " + str);
}

void AppsFlyerClient::DeliverConversionData(const std::string& conversionData) {
    Deliver([conversionData](IAppsFlyerReceiver& r) { r.onConversionDataSuccess(conversionData); });
}

void AppsFlyerClient::DeliverConversionFailure(const std::string& error) {
    Deliver([error](IAppsFlyerReceiver& r) { r.onConversionDataFail(error); });
}

void AppsFlyerClient::DeliverAppOpenAttribution(const std::string& attributionData) {
    Deliver([attributionData](IAppsFlyerReceiver& r) { r.onAppOpenAttribution(attributionData); });
}

void AppsFlyerClient::DeliverOpenStoreLink(const std::string& link) {
    Deliver([link](IAppsFlyerReceiver& r) { r.onOpenStoreLinkGenerated(link); });
}

void AppsFlyerClient::WaitForDeliveries() {
    S().thread.WaitIdle();
}

bool AppsFlyerClient::isStarted() {
    std::lock_guard lock(S().lock);
    return S().started;
}

std::string AppsFlyerClient::startedDevKey() {
    std::lock_guard lock(S().lock);
    return S().devKey;
}

}  // namespace platform
