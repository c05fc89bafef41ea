// ERunner: calls a callback inside a guard. A failing callback (including a missing one) is logged
// and answered with false instead of unwinding into the caller; the forms taking an exception_ptr
// hand the failure back instead of logging it.
#pragma once
#include <exception>

#include "framework/core/log.h"

namespace Velorn {

class ERunner {
  public:
    template <class F, class... A>
    static bool Run(const F& run, const A&... args) {
        try {
            run(args...);
            return true;
        } catch (const std::exception& e) {
            Log::e(e);
        } catch (...) {
            Log::e("unknown exception in a guarded call");
        }
        return false;
    }

    template <class F, class... A>
    static bool Run(std::exception_ptr& except, const F& run, const A&... args) {
        try {
            run(args...);
            except = nullptr;
            return true;
        } catch (...) {
            except = std::current_exception();
        }
        return false;
    }
};

}  // namespace Velorn
