/*
 * Keeps one list shared by all skeletons, which Record appends to and Count scans from start to
 * end.
 */
#include "engine/anim/skeleton_recorder.h"

#include <algorithm>
#include <utility>

#include "engine/core/resettable.h"

namespace engine {
namespace {

// A type local to this source, so the Resettable instantiation below is this list's own.
struct Tag {};

std::vector<SkeletonRecorder::Played>& Log() {
    return Resettable<Tag, std::vector<SkeletonRecorder::Played>>();
}

}  // namespace

void SkeletonRecorder::Record(Played played) {
    Log().push_back(std::move(played));
}

// Refers to the list itself: a later Record may invalidate iterators into it.
const std::vector<SkeletonRecorder::Played>& SkeletonRecorder::played() {
    return Log();
}

int SkeletonRecorder::Count(const std::string& skeleton, const std::string& animation) {
    return static_cast<int>(std::count_if(Log().begin(), Log().end(), [&](const Played& p) {
        return p.skeleton == skeleton && p.animation == animation;
    }));
}

}  // namespace engine
