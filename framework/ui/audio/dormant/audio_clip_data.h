// AudioClipData: a data asset holding a list of audio clips and, built on demand, a lookup of them by
// clip name. It shares the clips it holds.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/audio_clip.h"

namespace Velorn {

class AudioClipData : public engine::Asset {
  public:
    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    const std::optional<std::vector<ClipPtr>>& audioClipList() const { return m_AudioClips; }
    // No list, or no clip in it.
    bool isEmpty() const;
    // The clip at `index`, or none outside the list.
    ClipPtr GetAudioClip(int index) const;
    ClipPtr GetRandomClip() const;
    // Adds a clip whose name is not taken yet; a missing clip is ignored.
    void AddAudioClip(const ClipPtr& clip);
    void ClearAllData();
    ClipPtr Find(const std::string& clipName);
    // A new lookup filled from the list walked from the last clip to the first, so that of two
    // clips of one name the first in the list is found.
    void BuildMap();
    // Sorts the list by the number after the last "_" of each clip name.
    void SortAsFileName();

  private:
    std::optional<std::vector<ClipPtr>> m_AudioClips;
    std::optional<std::map<std::string, ClipPtr>> m_AudioMap;
};

}  // namespace Velorn
