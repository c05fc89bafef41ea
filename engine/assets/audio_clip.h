// AudioClip: a sound's name and length. No samples are kept: nothing plays sound.
#pragma once
#include <string>

#include "engine/assets/asset.h"

namespace engine {

class AudioClip : public Asset {
  public:
    AudioClip(std::string assetName, float lengthSeconds)
        : Asset(std::move(assetName)), length_(lengthSeconds) {}
    float length() const { return length_; }

  private:
    float length_;
};

}  // namespace engine
