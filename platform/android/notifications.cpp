/*
 * Keeps the channels and the scheduled notifications in one resettable state. Initialize and
 * RegisterChannel must come before Send, which checks for both and then appends to the schedule.
 */
#include "platform/android/notifications.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/resettable.h"

namespace platform {
namespace {

struct State {
    bool initialized = false;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
};
struct Tag {};

State& S() {
    return engine::Resettable<Tag, State>();
}

}  // namespace

void Notifications::Initialize() {
    S().initialized = true;
}

bool Notifications::initialized() {
    return S().initialized;
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = S().channels;
    auto same = std::find_if(channels.begin(), channels.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Overwriting in place keeps the channel's position and leaves one entry per id.
    if (same != channels.end())
        *same = channel;
    else
        channels.push_back(channel);
}

int Notifications::Send(const LocalNotification& notification, const std::string& channelId) {
    State& s = S();
    // Both checks come before anything is stored, so a refused send uses up no id.
    if (!s.initialized) throw std::runtime_error("the notification service is not initialized");
    bool known = std::any_of(s.channels.begin(), s.channels.end(),
                             [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) throw std::runtime_error("no notification channel \"" + channelId + "\" is registered");
    // Ids follow the length of the list: with two entries stored, the next id is 3. Removing
    // entries from the list would make ids repeat.
    int id = static_cast<int>(s.scheduled.size()) + 1;
    s.scheduled.push_back({id, channelId, notification});
    return id;
}

const std::vector<NotificationChannel>& Notifications::channels() {
    return S().channels;
}

const std::vector<ScheduledNotification>& Notifications::scheduled() {
    return S().scheduled;
}

}  // namespace platform
