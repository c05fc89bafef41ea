// ERunner: calls a callback inside a guard. A failing callback (including a missing one) is logged
// and answered with false instead of unwinding into the caller; the forms taking an exception_ptr
// hand the failure back instead of logging it.
#pragma once
#include <exception>
#include <type_traits>

#include "engine/core/exceptions.h"
#include "framework/core/log/log.h"

namespace Velorn {

class ERunner {
  public:
    template <class F, class... A>
    static bool Run(const F& run, const A&... args) {
        try {
            Call(run, args...);
            return true;
        } catch (...) {
            Log::e(std::current_exception());
        }
        return false;
    }

    template <class F, class... A>
    static bool Run(std::exception_ptr& except, const F& run, const A&... args) {
        try {
            Call(run, args...);
            except = nullptr;
            return true;
        } catch (...) {
            except = std::current_exception();
        }
        return false;
    }

  private:
    // A missing callback of any kind (null function pointer, empty function or delegate) fails
    // like a null reference instead of being called.
    template <class F, class... A>
    static void Call(const F& run, const A&... args) {
        if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
            if (run == nullptr) throw engine::NullReferenceException();
        } else if constexpr (requires { run.operator bool(); }) {
            if (!static_cast<bool>(run)) throw engine::NullReferenceException();
        }
        run(args...);
    }
};

}  // namespace Velorn
