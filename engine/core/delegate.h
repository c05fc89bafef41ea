// Delegate: a callable with identity. Two delegates are equal when they bind the same object and
// the same member function, or the same free function; a delegate made from a lambda is equal only
// to its own copies, so the copy that an add returned is the handle that removes it. A delegate
// bound to a member of an engine object checks that the object still lives before it calls.
//
// A delegate is a call stub, the bound object (or the lambda's shared holder), the member or free
// function, and the object's weak handle: a member costs no allocation, and calling one is an
// indirect call to a stub that calls the member. Only a delegate with a weak handle has a stub
// that checks it, so a call to anything else pays for no check. A lambda lives in one holder that
// the delegate's copies share. A call reads all it needs from the delegate before the callee runs,
// so a list of delegates may grow (moving them) or drop the one being called while that call runs.
#pragma once
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/exceptions.h"
#include "engine/core/object.h"

namespace engine {

template <class Signature>
class Delegate;

namespace detail {
// The shared holder of a lambda: its copies count themselves in `refs`.
struct LambdaHolderBase {
    std::atomic<uint32_t> refs{1};
    void (*destroy)(LambdaHolderBase*) = nullptr;
};
template <class F>
struct LambdaHolder : LambdaHolderBase {
    explicit LambdaHolder(F&& f) : callable(std::move(f)) {
        destroy = [](LambdaHolderBase* self) { delete static_cast<LambdaHolder*>(self); };
    }
    explicit LambdaHolder(const F& f) : callable(f) {
        destroy = [](LambdaHolderBase* self) { delete static_cast<LambdaHolder*>(self); };
    }
    F callable;
};
template <class T>
inline constexpr bool kIsStdFunction = false;
template <class S>
inline constexpr bool kIsStdFunction<std::function<S>> = true;
}  // namespace detail

template <class R, class... A>
class Delegate<R(A...)> {
  public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A free function: identity is the function's address.
    Delegate(R (*function)(A...)) {
        if (!function) return;
        kind_ = Kind::Free;
        std::memcpy(method_, &function, sizeof(function));
        invoke_ = &CallFree<false>;
    }

    // A lambda or other callable: identity is this delegate and its copies. An empty
    // std::function makes an empty delegate.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                !std::is_pointer_v<std::decay_t<F>> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Delegate(F&& callable) {
        using Stored = std::decay_t<F>;
        if constexpr (detail::kIsStdFunction<Stored>) {
            if (!callable) return;
        }
        kind_ = Kind::Lambda;
        target_ = new detail::LambdaHolder<Stored>(std::forward<F>(callable));
        invoke_ = &CallLambda<Stored, false>;
    }

    // A member function of an object.
    template <class T, class M>
    Delegate(T* target, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(method_), "member function pointer too large");
        if (!target) throw ArgumentNullException("Delegate to a member of a null object");
        invoke_ = &CallMember<T, M>;
        kind_ = Kind::Member;
        target_ = const_cast<void*>(static_cast<const void*>(target));
        std::memcpy(method_, &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, T>) guard_ = WeakHandle(target);
    }

    // A lambda that runs only while `owner` lives (a component's handler written as a lambda).
    template <class F>
    static Delegate Guarded(const Object* owner, F&& callable) {
        using Stored = std::decay_t<F>;
        static_assert(!std::is_same_v<Stored, Delegate>, "a delegate keeps the guard it was made with");
        Delegate d(std::forward<F>(callable));
        d.guard_ = WeakHandle(owner);
        if (d.invoke_ && !d.guard_.Empty()) {
            if constexpr (std::is_pointer_v<Stored>)
                d.invoke_ = &CallFree<true>;
            else
                d.invoke_ = &CallLambda<Stored, true>;
        }
        return d;
    }

    Delegate(const Delegate& other)
        : invoke_(other.invoke_), target_(other.target_), guard_(other.guard_), kind_(other.kind_) {
        std::memcpy(method_, other.method_, sizeof(method_));
        if (kind_ == Kind::Lambda) Holder()->refs.fetch_add(1, std::memory_order_relaxed);
    }
    Delegate(Delegate&& other) noexcept
        : invoke_(other.invoke_), target_(other.target_), guard_(other.guard_), kind_(other.kind_) {
        std::memcpy(method_, other.method_, sizeof(method_));
        other.invoke_ = nullptr;
        other.target_ = nullptr;
        other.kind_ = Kind::Empty;
    }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) *this = Delegate(other);
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this == &other) return *this;
        Release();
        invoke_ = other.invoke_;
        target_ = other.target_;
        guard_ = other.guard_;
        kind_ = other.kind_;
        std::memcpy(method_, other.method_, sizeof(method_));
        other.invoke_ = nullptr;
        other.target_ = nullptr;
        other.kind_ = Kind::Empty;
        return *this;
    }
    ~Delegate() { Release(); }

    explicit operator bool() const { return invoke_ != nullptr; }

    // Calling an empty delegate fails like a call through a null reference. A delegate whose object
    // was destroyed does nothing (and answers a default value).
    R operator()(A... args) const {
        if (!invoke_) throw NullReferenceException();
        return invoke_(*this, std::forward<A>(args)...);
    }

    // True when the bound object (if any) still lives.
    bool TargetAlive() const { return guard_.Empty() || guard_.Alive(); }
    // The bound object; nullptr for free functions and lambdas.
    const void* target() const { return kind_ == Kind::Member ? target_ : nullptr; }

    bool operator==(const Delegate& other) const {
        if (kind_ != other.kind_) return false;
        switch (kind_) {
            case Kind::Empty:
                return true;
            case Kind::Lambda:
                return target_ == other.target_;
            case Kind::Free:
                return std::memcmp(method_, other.method_, sizeof(method_)) == 0;
            case Kind::Member:
                return target_ == other.target_ && std::memcmp(method_, other.method_, sizeof(method_)) == 0;
        }
        return false;
    }

  private:
    // The stubs read the delegate's fields before the callee starts, and never after.
    using Invoker = R (*)(const Delegate&, A...);
    // What a call answers when the delegate's object is gone.
    static R Unanswered() {
        if constexpr (std::is_void_v<R>)
            return;
        else
            return R{};
    }
    template <bool kGuarded>
    static R CallFree(const Delegate& d, A... args) {
        if constexpr (kGuarded) {
            if (!d.guard_.Alive()) return Unanswered();
        }
        R (*function)(A...);
        std::memcpy(&function, d.method_, sizeof(function));
        return function(std::forward<A>(args)...);
    }
    template <class T, class M>
    static R CallMember(const Delegate& d, A... args) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (!d.guard_.Alive()) return Unanswered();
        }
        M method;
        std::memcpy(&method, d.method_, sizeof(M));
        return (static_cast<T*>(d.target_)->*method)(std::forward<A>(args)...);
    }
    template <class F, bool kGuarded>
    static R CallLambda(const Delegate& d, A... args) {
        if constexpr (kGuarded) {
            if (!d.guard_.Alive()) return Unanswered();
        }
        // The holder outlives the call even if this delegate goes: the caller holds a copy, or the
        // list that held this one keeps it until its walk ends.
        return static_cast<detail::LambdaHolder<F>*>(d.target_)->callable(std::forward<A>(args)...);
    }

    detail::LambdaHolderBase* Holder() const { return static_cast<detail::LambdaHolderBase*>(target_); }
    void Release() {
        if (kind_ != Kind::Lambda) return;
        detail::LambdaHolderBase* holder = Holder();
        kind_ = Kind::Empty;
        invoke_ = nullptr;
        target_ = nullptr;
        if (holder->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) holder->destroy(holder);
    }

    enum class Kind : uint8_t { Empty, Free, Member, Lambda };
    // What a call reads comes first, so that it lies in one cache line.
    Invoker invoke_ = nullptr;
    void* target_ = nullptr;
    alignas(8) unsigned char method_[16] = {};
    WeakHandle guard_;
    Kind kind_ = Kind::Empty;
};

// Shorthand for a delegate to a member: Bind(this, &Panel::OnClick).
template <class T, class R, class C, class... A>
Delegate<R(A...)> Bind(T* target, R (C::*method)(A...)) {
    return Delegate<R(A...)>(target, method);
}

// Multicast event: subscribers run in order of subscription. An invocation works on the list as it
// was when the invocation began; adds and removes during it take effect from the next one. The
// first subscriber that throws ends the invocation and the exception goes on to the caller.
template <class Signature>
class Event;

template <class... A>
class Event<void(A...)> {
  public:
    using Handler = Delegate<void(A...)>;

    // Adds at the end and answers the delegate, which is the handle to remove it with.
    Handler Add(Handler handler) {
        if (!handler) return handler;
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        next->push_back(handler);
        list_ = std::move(next);
        return handler;
    }
    // Removes the last-added subscriber equal to `handler`; nothing when there is none.
    bool Remove(const Handler& handler) {
        if (!list_) return false;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == handler) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }
    Handler operator+=(Handler handler) { return Add(std::move(handler)); }
    void operator-=(const Handler& handler) { Remove(handler); }

    void Invoke(A... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Handler& h : *snapshot)
            h(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

    bool empty() const { return !list_; }
    size_t size() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }

  private:
    using List = std::vector<Handler>;
    std::shared_ptr<const List> list_;
};

}  // namespace engine
