// Fuzz target of sound files: any bytes as a WAV file, read the way a package sound or a
// downloaded one is. A sound that reads has channels, a sample rate and a length a player can use.
#include <cmath>
#include <cstdlib>

#include "engine/assets/audio_clip.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<engine::AudioClip> clip =
        engine::AudioClip::Decode("Fuzz/Sound", fuzz_support::Bytes(data, size));
    if (clip) {
        fuzz_support::Check(clip->channels() > 0 && clip->frequency() > 0 && std::isfinite(clip->length()) &&
                            clip->length() >= 0);
    }
    return 0;
}
