/*
 * Brings the ways of asking for a notification down to one form that fills a
 * platform::LocalNotification and sends it on kChannelId. An hour becomes a date, a date becomes a
 * delay from now, and the delay forms add the clock time again to get the fire time. Init has to
 * run before the first send, because it starts the service and registers the channel the
 * notifications name.
 */
#include "framework/features/dormant/notification_mgr.h"

#include <limits>

#include "engine/core/debug_log.h"
#include "framework/core/log/log.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "platform/android/notifications.h"

namespace Velorn {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr TimeSpan kOneDay(1, 0, 0, 0);

DateTime Now() {
    return engine::WallClock::Now();
}

}  // namespace

void NotificationMgr::OnSingletonInit() {
    Log::i("NotificationMgr OnSingletonInit");
}

void NotificationMgr::Init() {
    Log::i("NotificationMgr init");
    platform::Notifications::Initialize();
    RegisterNoticationChannel();
}

void NotificationMgr::RegisterNoticationChannel() {
    platform::Notifications::RegisterChannel(
        {kChannelId, kChannelName, kChannelDescription, kChannelImportance});
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message, int hour,
                                       bool isRepeatDay, int64_t repeatInteralMinute) {
    if (hour < 0 || hour > 23) {
        Log::e("NotificationMgr: hour {0} is not between 0 and 23, the notification \"{1}\" is not scheduled",
               hour, title);
        return;
    }
    // Date() drops the time of day, so hour 18 gives today at 18:00. The five-argument call below
    // picks the DateTime overload, which moves a time already past to tomorrow.
    DateTime today = Now().Date();
    SendNotification(title, message, today.AddTicks(hour * TimeSpan::TicksPerHour), isRepeatDay,
                     repeatInteralMinute);
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& message,
                                       DateTime dateTime, bool isRepeatDay, int64_t repeatMinute) {
    // A repeat needs an interval a time span can hold and that moves on.
    constexpr int64_t kMaxMinutes = std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMinute;
    // The upper bound keeps the multiplication by TicksPerMinute further down from overflowing
    // int64_t. Without isRepeatDay the interval is neither checked nor used.
    if (isRepeatDay && (repeatMinute <= 0 || repeatMinute > kMaxMinutes)) {
        Log::e("NotificationMgr: a repeat every {0} minutes is not possible, the notification \"{1}\" is not "
               "scheduled",
               repeatMinute, title);
        return;
    }
    // Read once, so that the comparison and the delay use the same moment. At 14:30, a request for
    // 09:00 today moves to 09:00 tomorrow and the delay is 18 hours 30 minutes.
    DateTime now = Now();
    // Once only: a time more than a day in the past stays in the past.
    if (dateTime < now) dateTime = dateTime + kOneDay;
    TimeSpan delay = dateTime - now;
    if (isRepeatDay) {
        SendRepeatingNotification(delay, TimeSpan(repeatMinute * TimeSpan::TicksPerMinute), title, message,
                                  engine::Color::white(), true, true, true, "", "", kChannelId);
    } else {
        SendNotification(delay, title, message, engine::Color::white(), true, true, true, "", "");
    }
}

void NotificationMgr::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, const std::string& title,
                                                const std::string& message, engine::Color, bool, bool, bool,
                                                const std::string&, const std::string&, const std::string&) {
    // Six arguments select the basic form. The clock is read again here, so the fire time is later
    // than the requested one by the time spent between the two reads.
    SendNotification(title, message, Now() + delay, true, timeout, "");
}

void NotificationMgr::SendNotification(TimeSpan delay, const std::string& title, const std::string& message,
                                       engine::Color, bool, bool, bool, const std::string&,
                                       const std::string&) {
    SendNotification(title, message, Now() + delay, false, TimeSpan(), "");
}

void NotificationMgr::SendNotification(const std::string& title, const std::string& text, DateTime date,
                                       bool isrepeat, TimeSpan span, const std::string& smallIcon) {
    platform::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.fireTime = date;
    // For a single notification repeatInterval keeps its default and the span passed in is
    // ignored.
    if (isrepeat) notification.repeatInterval = span;
    notification.smallIcon = smallIcon;
    platform::Notifications::Send(notification, kChannelId);
}

void NotificationMgr::OnAction(const std::string& identifier) {
    // The event is the same for every action; the identifier is not passed on.
    DataAnalysisMgr::CustomEvent("Notification_Action", {});
    engine::Debug::Log("Notification OnAction");
}

void NotificationMgr::OnApplicationPause(bool paused) {
    if (!paused) engine::Debug::Log("NotificationMgr pause back");
}

}  // namespace Velorn
