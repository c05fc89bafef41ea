// The device's local-notification service: channels, and notifications scheduled for a local date
// and time, optionally repeating. Here it records what it was asked for (the front end and tests
// read it back) and refuses what the device would refuse: sending before the service was
// initialized, or on a channel that was never registered. Main thread only.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // The device's importance scale; 4 is high.
    int importance = 3;
};

struct LocalNotification {
    std::string title;
    std::string text;
    // Local date and time of the first showing.
    engine::DateTime fireTime;
    std::optional<engine::TimeSpan> repeatInterval;
    // Empty: the application's default icon.
    std::string smallIcon;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

class Notifications {
  public:
    static void Initialize();
    static bool initialized();
    // A channel registered again with the same id replaces the earlier one.
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules the notification and answers its id (1, 2, ...). Throws std::runtime_error when
    // the service was not initialized or the channel is unknown.
    static int Send(const LocalNotification& notification, const std::string& channelId);

    static const std::vector<NotificationChannel>& channels();
    // Every notification scheduled since the last reset, in the order sent.
    static const std::vector<ScheduledNotification>& scheduled();
};

}  // namespace platform
