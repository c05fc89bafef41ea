// SkeletonRecorder: every animation the skeletal-animation stand-in was asked to play since the last
// reset, across all skeletons and in order, so that tests and front ends can tell what a person
// would have seen move, also after the skeleton was rebuilt or destroyed.
#pragma once
#include <string>
#include <vector>

namespace engine {

class SkeletonRecorder {
  public:
    struct Played {
        // The skeleton data's name.
        std::string skeleton;
        int track = 0;
        std::string animation;
        bool loop = false;
        bool operator==(const Played&) const = default;
    };

    static void Record(Played played);
    static const std::vector<Played>& played();
    // How many times that skeleton started that animation.
    static int Count(const std::string& skeleton, const std::string& animation);
};

}  // namespace engine
