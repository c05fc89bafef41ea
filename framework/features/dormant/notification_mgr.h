// NotificationMgr: schedules local notifications through the device's notification service, on its
// one channel "001_": at an hour of the day, at a date, or after a delay, once or repeating. A
// component singleton for the whole process; main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class NotificationMgr : public TMonoSingleton<NotificationMgr> {
  public:
    static constexpr const char* kChannelId = "001_";
    static constexpr const char* kChannelName = "GP";
    static constexpr const char* kChannelDescription = "Generic notifications";
    // The service's high importance.
    static constexpr int kChannelImportance = 4;

    void OnSingletonInit() override;
    // Starts the service and registers the channel.
    void Init();
    void RegisterNoticationChannel();
    void CleanNotification() {}

    // Today at hour:00 local time, or tomorrow when that has passed. With isRepeatDay it then
    // repeats every repeatInteralMinute minutes. An hour outside 0 to 23 is an error line and
    // nothing is scheduled.
    void SendNotification(const std::string& title, const std::string& message, int hour, bool isRepeatDay,
                          int64_t repeatInteralMinute);
    // At dateTime (local), moved one day later when it has passed; with isRepeatDay it then repeats
    // every repeatMinute minutes. A repeat of no minutes, fewer, or more than a time span holds is
    // an error line and nothing is scheduled.
    void SendNotification(const std::string& title, const std::string& message, engine::DateTime dateTime,
                          bool isRepeatDay, int64_t repeatMinute);
    // First after delay, then every timeout. The parameters after message are not used.
    void SendRepeatingNotification(engine::TimeSpan delay, engine::TimeSpan timeout, const std::string& title,
                                   const std::string& message, engine::Color bgColor, bool sound,
                                   bool vibrate, bool lights, const std::string& bigIcon,
                                   const std::string& soundName, const std::string& channel);
    // Once, after delay. The parameters after message are not used.
    void SendNotification(engine::TimeSpan delay, const std::string& title, const std::string& message,
                          engine::Color bgColor, bool sound, bool vibrate, bool lights,
                          const std::string& bigIcon, const std::string& soundName);
    // The basic form: at date, repeating every span when isrepeat, with smallIcon unless it is
    // empty (then the service's default icon). Failures of the service reach the caller.
    void SendNotification(const std::string& title, const std::string& text, engine::DateTime date,
                          bool isrepeat, engine::TimeSpan span, const std::string& smallIcon);

    // An action chosen on a notification.
    void OnAction(const std::string& identifier);

  protected:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Velorn
