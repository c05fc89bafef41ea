#include "engine/core/connection.h"

#include <algorithm>

namespace engine {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this == &other) return *this;
    Reset();
    objectSystem_ = other.objectSystem_;
    plainSystem_ = std::move(other.plainSystem_);
    watchesPlain_ = other.watchesPlain_;
    registration_ = std::move(other.registration_);
    other.objectSystem_ = WeakHandle();
    other.plainSystem_.reset();
    other.watchesPlain_ = false;
    return *this;
}

bool Connection::SystemAlive() const {
    // An engine object counts until it is freed: a system marked destroyed still holds its lists.
    return watchesPlain_ ? !plainSystem_.expired() : objectSystem_.Get() != nullptr;
}

void Connection::Reset() {
    // Taken out first: the undo may run code that resets this very connection again.
    std::unique_ptr<Registration> registration = std::move(registration_);
    if (registration && SystemAlive() && registration->Pending()) registration->Undo();
}

bool Connection::Connected() const {
    return registration_ && SystemAlive() && registration_->Pending();
}

void ConnectionList::Add(Connection connection) {
    if (!connection.Connected()) return;
    std::erase_if(connections_, [](const Connection& c) { return !c.Connected(); });
    connections_.push_back(std::move(connection));
}

void ConnectionList::Clear() {
    // Taken out first: an undo may run code that keeps a new connection on this list.
    std::vector<Connection> taken = std::move(connections_);
    connections_.clear();
    while (!taken.empty()) {
        taken.back().Reset();
        taken.pop_back();
    }
}

}  // namespace engine
