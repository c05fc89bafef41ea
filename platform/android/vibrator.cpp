#include "platform/android/vibrator.h"

#include "engine/core/resettable.h"

namespace platform {
namespace {
struct Tag {};
}  // namespace

void Vibrator::vibrate(int64_t milliseconds) {
    engine::Resettable<Tag, std::vector<int64_t>>().push_back(milliseconds);
}

const std::vector<int64_t>& Vibrator::history() {
    return engine::Resettable<Tag, std::vector<int64_t>>();
}

}  // namespace platform
