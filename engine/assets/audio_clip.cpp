#include "engine/assets/audio_clip.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

uint32_t Le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes; i-- > 0;)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string assetName, std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return nullptr;
    uint32_t channels = 0, frequency = 0, blockAlign = 0;
    bool pcm = false;
    // Chunks follow one another, each padded to an even length; "fmt " must come before "data".
    for (size_t at = 12; at + 8 <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        uint64_t size = Le(bytes, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            pcm = Le(bytes, body, 2) == 1;
            channels = Le(bytes, body + 2, 2);
            frequency = Le(bytes, body + 4, 4);
            blockAlign = Le(bytes, body + 12, 2);
        } else if (id == "data") {
            // A rate past what the clip's whole number holds is no sound a player could play.
            if (!pcm || channels == 0 || frequency == 0 || frequency > std::numeric_limits<int>::max() ||
                blockAlign == 0)
                return nullptr;
            uint64_t available = bytes.size() - body;
            uint64_t frames = (size < available ? size : available) / blockAlign;
            return std::make_shared<AudioClip>(std::move(assetName),
                                               static_cast<float>(static_cast<double>(frames) / frequency),
                                               static_cast<int>(channels), static_cast<int>(frequency));
        }
        // A chunk that claims more than the file holds ends the walk before any step could wrap.
        if (size > bytes.size() - body) break;
        at = body + static_cast<size_t>(size) + static_cast<size_t>(size & 1);
    }
    return nullptr;
}

}  // namespace engine
