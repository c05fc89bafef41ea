// The cloud-messaging stand-in: a registration token and messages, delivered to the handlers on
// the service's own thread when a test or the front end hands them in. Any thread.
#pragma once
#include <functional>
#include <string>

namespace platform {

class CloudMessaging {
  public:
    using Handler = std::function<void(const std::string&)>;

    static void SetHandlers(Handler onTokenReceived, Handler onMessageReceived);
    static void DeliverToken(const std::string& token);
    static void DeliverMessage(const std::string& from);
    static void WaitIdle();
};

}  // namespace platform
