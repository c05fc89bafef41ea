/*
 * Turns a finished fetch of a device file into an audio clip asset.
 */
#include "framework/resources/loading/local_audio_res.h"

#include "engine/assets/audio_clip.h"
#include "framework/core/log/log.h"

namespace Velorn {

void LocalAudioRes::SetUrl(const std::string& path) {
    if (!path.empty()) m_Url = path;
}

void LocalAudioRes::LogNotDone(const std::string& address) const {
    Log::e("LocalAudioRes WWW Not Done! Url:{0}", address);
}

std::string LocalAudioRes::TakeResult(engine::UrlFetchOperation& fetch) {
    // A null clip means the data could not be decoded; the returned text is the error, and an
    // empty string means success.
    std::shared_ptr<engine::AudioClip> clip = fetch.audioClip();
    if (!clip) return "the file is not a WAV sound";
    m_Asset = std::move(clip);
    return {};
}

}  // namespace Velorn
