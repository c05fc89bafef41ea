/*
 * Counts up from 1 atomically, so concurrent callers get different numbers.
 */
#include "engine/core/delegate.h"

namespace engine::detail {

uint64_t NextLambdaIdentity() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}

}  // namespace engine::detail
