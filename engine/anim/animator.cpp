/*
 * Keeps one current state per layer in a map that Play fills on first use, and hashes names with
 * zlib's CRC-32.
 */
#include "engine/anim/animator.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>

namespace engine {

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    StateInfo& state = layers_[layer < 0 ? 0 : layer];
    // A different state starts at 0, so the infinity default keeps the time only when the same
    // state is played again.
    if (state.name != stateName) state.normalizedTime = 0;
    state.name = stateName;
    if (!std::isinf(normalizedTime)) state.normalizedTime = normalizedTime;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    auto it = layers_.find(layer);
    return it == layers_.end() ? StateInfo{} : it->second;
}

int Animator::StringToHash(const std::string& name) {
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    // CRCs from 0x80000000 up come out negative.
    return static_cast<int>(static_cast<uint32_t>(crc));
}

}  // namespace engine
