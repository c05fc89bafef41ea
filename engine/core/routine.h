// Routines: work that runs across frames, written as C++ coroutines returning Routine. A component
// starts one with StartCoroutine; it runs at once until its first wait, then resumes in the frame
// loop's routine phase when its wait is over. A routine of a destroyed (or deactivated) owner is
// dropped and never resumes. `co_await Other()` runs Other as a sub-routine and goes on when it ends.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;

namespace detail {
struct WaitState {
    enum class Kind : uint8_t { None, Frame, ScaledTime, RealTime, Until, EndOfFrame, Child };
    Kind kind = Kind::None;
    double until = 0;
    int frame = 0;
    std::function<bool()> predicate;
};
}  // namespace detail

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::WaitState wait;
        Handle child;
        Handle parent;
        std::exception_ptr error;

        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                Handle p = h.promise().parent;
                if (p) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    struct SubAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return !child; }
        std::coroutine_handle<> await_suspend(Handle p) noexcept {
            parent = p;
            p.promise().child = child;
            p.promise().wait.kind = detail::WaitState::Kind::Child;
            child.promise().parent = p;
            return child;
        }
        void await_resume() {
            if (!parent) return;
            std::exception_ptr error = child.promise().error;
            parent.promise().child = {};
            parent.promise().wait.kind = detail::WaitState::Kind::None;
            child.destroy();
            if (error) std::rethrow_exception(error);
        }
    };
    SubAwaiter operator co_await() && { return SubAwaiter{Release(), {}}; }

  private:
    Handle handle_;
};

// Resumes in the next frame.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes once the scaled game clock has moved on by `seconds`.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes once the real-time clock has moved on by `seconds` (the time scale does not matter).
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Resumes in the first frame (after this one) in which `predicate` answers true.
// g++ 12 may destroy the temporaries of a co_await expression twice. So the awaiter is trivially
// destructible (the predicate waits on the heap until the routine takes it over when it
// suspends), and a predicate that owns something (a lambda capturing a shared_ptr or a string)
// must be a named variable, not a temporary inside the co_await expression.
class WaitUntil {
  public:
    template <class F>
    requires(std::is_lvalue_reference_v<F> ||
             std::is_trivially_destructible_v<std::remove_cvref_t<F>>) explicit WaitUntil(F&& predicate)
        : predicate_(new std::function<bool()>(std::forward<F>(predicate))) {}
    template <class F>
    requires(!std::is_lvalue_reference_v<F> &&
             !std::is_trivially_destructible_v<std::remove_cvref_t<F>>) explicit WaitUntil(F&&) {
        static_assert(std::is_lvalue_reference_v<F>,
                      "name a predicate that owns something before co_await WaitUntil{predicate}");
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

  private:
    std::function<bool()>* predicate_;
};
// Resumes at the end of the current frame, after every late update.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// The handle StartCoroutine answers; an empty one when the routine could not be started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs every started routine; one instance, owned by the world.
class RoutineScheduler {
  public:
    enum class Phase { AfterUpdate, EndOfFrame };

    RoutineHandle Start(Component* owner, Routine routine, std::string name);
    void Stop(RoutineHandle handle);
    void StopByName(const Component* owner, const std::string& name);
    void StopAll(const Component* owner);
    // Stops every routine whose owner `isOwnedBy` accepts (the components of an object that is
    // being deactivated).
    void StopWhere(const std::function<bool(const Component*)>& isOwnedBy);
    bool IsRunning(RoutineHandle handle) const;
    size_t count() const { return entries_.size(); }

    void Step(Phase phase);
    void Clear();

  private:
    struct Entry {
        uint64_t id = 0;
        WeakHandle owner;
        std::string name;
        Routine::Handle root;
        bool stopRequested = false;
        bool running = false;
    };
    // Resumes the entry's innermost routine; answers false once the entry is finished.
    bool Resume(Entry& entry);
    bool Ready(const Entry& entry, Phase phase) const;
    void Finish(Entry& entry);
    void StopMatching(const std::function<bool(const Entry&)>& matches);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace engine
