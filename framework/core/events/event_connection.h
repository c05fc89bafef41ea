// Listen: registers a listener on an event system and answers the connection that unregisters it
// (engine/core/connection.h). A listener the system refuses (already registered for the key) gives
// an empty connection, so that letting it go never removes a registration somebody else made.
#pragma once
#include <type_traits>

#include "engine/core/connection.h"
#include "framework/core/events/event_system.h"

namespace Velorn {

namespace detail {
engine::Connection EventConnection(EventSystem* events, int key, const OnEvent& listener);
}

template <class K>
requires std::is_enum_v<K> || std::is_same_v<K, int> engine::Connection Listen(EventSystem* events, K key,
                                                                               const OnEvent& listener) {
    if (!events || !events->Register(key, listener)) return {};
    return detail::EventConnection(events, static_cast<int>(key), listener);
}

// On the program's one global event system.
template <class K>
requires std::is_enum_v<K> || std::is_same_v<K, int> engine::Connection Listen(K key,
                                                                               const OnEvent& listener) {
    return Listen(EventSystem::S(), key, listener);
}

}  // namespace Velorn
