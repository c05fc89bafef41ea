// FormatSubscribers: the subscribers of each ad format of a stand-in mediation client, held weakly
// (one that is gone hears nothing), and the fan-out of a notice to them on the client's own thread.
// Subscribing and posting from any thread; the notices run on the given thread.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/platform_thread.h"

namespace platform {

template <class Format, class Subscriber>
class FormatSubscribers {
  public:
    void Subscribe(Format format, const std::shared_ptr<Subscriber>& subscriber) {
        std::lock_guard lock(m_Lock);
        m_Subscribers[format].push_back(subscriber);
    }
    // Runs the notice on `thread` for every live subscriber of the format at that moment. The
    // object must outlive the thread's queue (the clients keep it for the process).
    void Post(PlatformThread& thread, Format format, std::function<void(Subscriber&)> notice) {
        thread.Post([this, format, notice = std::move(notice)] {
            std::vector<std::weak_ptr<Subscriber>> subscribers;
            {
                std::lock_guard lock(m_Lock);
                subscribers = m_Subscribers[format];
            }
            for (const auto& weak : subscribers)
                if (auto subscriber = weak.lock()) notice(*subscriber);
        });
    }
    void Clear() {
        std::lock_guard lock(m_Lock);
        m_Subscribers.clear();
    }

  private:
    std::mutex m_Lock;
    std::map<Format, std::vector<std::weak_ptr<Subscriber>>> m_Subscribers;
};

}  // namespace platform
