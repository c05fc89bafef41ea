// Connection: owns one registration made on some system (a listener, a timer) and undoes it when
// it is destroyed or reset. It watches the system's lifetime, so a connection that outlives its
// system does nothing instead of reaching freed memory. Move-only; main thread only.
// ConnectionList: the connections one owner keeps until it goes.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Connection {
  public:
    // What a system needs to undo one registration; called only while that system lives.
    class Registration {
      public:
        virtual ~Registration() = default;
        virtual void Undo() = 0;
        // False once the registration ended by itself (a timer that fired its last time).
        virtual bool Pending() const { return true; }
    };

    Connection() = default;
    // A registration on a system that is an engine object.
    Connection(WeakHandle system, std::unique_ptr<Registration> registration)
        : objectSystem_(system), registration_(std::move(registration)) {}
    // A registration on a plain system, watched through a lifetime token (LifetimeToken::Watch).
    Connection(std::weak_ptr<const void> system, std::unique_ptr<Registration> registration)
        : plainSystem_(std::move(system)), watchesPlain_(true), registration_(std::move(registration)) {}

    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Reset(); }

    // Undoes the registration now; the connection is empty afterwards.
    void Reset();
    // True while it holds a registration that has not ended and whose system still lives.
    bool Connected() const;
    explicit operator bool() const { return Connected(); }

  private:
    bool SystemAlive() const;

    WeakHandle objectSystem_;
    std::weak_ptr<const void> plainSystem_;
    bool watchesPlain_ = false;
    std::unique_ptr<Registration> registration_;
};

class ConnectionList {
  public:
    // Keeps `connection`; connections that ended by themselves are let go first, so that an owner
    // posting one-shot timers again and again keeps a short list.
    void Add(Connection connection);
    // Undoes every kept registration, the last first.
    void Clear();
    bool empty() const { return connections_.empty(); }

  private:
    std::vector<Connection> connections_;
};

// A plain system's lifetime, for connections made on it. Each object has its own: copying or
// moving the owner does not carry its watchers over. Renew ends every watch handed out so far.
class LifetimeToken {
  public:
    LifetimeToken() = default;
    LifetimeToken(const LifetimeToken&) {}
    LifetimeToken& operator=(const LifetimeToken&) {
        Renew();
        return *this;
    }

    // Made on first use, so that owners nobody connects to allocate nothing.
    std::weak_ptr<const void> Watch() const {
        if (!alive_) alive_ = std::make_shared<const char>('\0');
        return alive_;
    }
    void Renew() { alive_.reset(); }

  private:
    mutable std::shared_ptr<const char> alive_;
};

}  // namespace engine
