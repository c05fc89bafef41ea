#include "framework/ui/audio/dormant/audio_clip_data.h"

#include <charconv>

#include "framework/core/numbers/random_helper.h"

namespace Velorn {
namespace {

// The number after the last "_" of a clip name; none without one.
std::optional<long long> FileNumber(const engine::AudioClip& clip) {
    const std::string& name = clip.name();
    size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return std::nullopt;
    long long value = 0;
    const char* first = name.data() + underscore + 1;
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace

bool AudioClipData::isEmpty() const {
    return !m_AudioClips || m_AudioClips->empty();
}

AudioClipData::ClipPtr AudioClipData::GetAudioClip(int index) const {
    if (!m_AudioClips || index < 0 || static_cast<size_t>(index) >= m_AudioClips->size()) return nullptr;
    return (*m_AudioClips)[static_cast<size_t>(index)];
}

AudioClipData::ClipPtr AudioClipData::GetRandomClip() const {
    if (isEmpty()) return nullptr;
    return GetAudioClip(RandomHelper::Range(0, static_cast<int32_t>(m_AudioClips->size())));
}

void AudioClipData::AddAudioClip(const ClipPtr& clip) {
    if (!clip) return;
    if (!m_AudioClips) m_AudioClips.emplace();
    // A lookup made from here must also know the clips the list held already.
    if (!m_AudioMap) BuildMap();
    if (m_AudioMap->count(clip->name())) return;
    m_AudioClips->push_back(clip);
    (*m_AudioMap)[clip->name()] = clip;
}

void AudioClipData::ClearAllData() {
    if (m_AudioClips) m_AudioClips->clear();
    if (m_AudioMap) m_AudioMap->clear();
}

AudioClipData::ClipPtr AudioClipData::Find(const std::string& clipName) {
    if (clipName.empty() || !m_AudioClips) return nullptr;
    if (!m_AudioMap) BuildMap();
    auto found = m_AudioMap->find(clipName);
    return found == m_AudioMap->end() ? nullptr : found->second;
}

void AudioClipData::BuildMap() {
    m_AudioMap.emplace();
    if (!m_AudioClips) return;
    for (size_t i = m_AudioClips->size(); i-- > 0;) {
        const ClipPtr& clip = (*m_AudioClips)[i];
        if (clip) (*m_AudioMap)[clip->name()] = clip;
    }
}

void AudioClipData::SortAsFileName() {
    if (!m_AudioClips) return;
    // A clip without a number compares equal to every other, which no strict ordering allows: an
    // insertion sort takes such an order as it is, keeps equal clips in place and cannot fail.
    auto before = [](const ClipPtr& a, const ClipPtr& b) {
        std::optional<long long> x = a ? FileNumber(*a) : std::nullopt;
        std::optional<long long> y = b ? FileNumber(*b) : std::nullopt;
        return x && y && *x < *y;
    };
    std::vector<ClipPtr>& list = *m_AudioClips;
    for (size_t i = 1; i < list.size(); ++i) {
        for (size_t j = i; j > 0 && before(list[j], list[j - 1]); --j)
            std::swap(list[j], list[j - 1]);
    }
}

}  // namespace Velorn
