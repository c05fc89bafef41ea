// AudioClip: a sound's name, length and format. No samples are kept: nothing plays sound.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

class AudioClip : public Asset {
  public:
    AudioClip(std::string assetName, float lengthSeconds, int channels = 1, int frequency = 44100)
        : Asset(std::move(assetName)), length_(lengthSeconds), channels_(channels), frequency_(frequency) {}

    // A WAV file of PCM samples; nullptr for anything else (or a damaged header).
    static std::shared_ptr<AudioClip> Decode(std::string assetName, std::string_view bytes);

    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }

  private:
    float length_;
    int channels_;
    int frequency_;
};

}  // namespace engine
