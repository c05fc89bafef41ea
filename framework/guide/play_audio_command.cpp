/*
 * Starts a sound and keeps its id in m_AudioID, which ties the end callback to the current run.
 */
#include "framework/guide/play_audio_command.h"

#include "framework/core/log/log.h"
#include "framework/guide/guide_param.h"
#include "framework/ui/audio/audio_mgr.h"

namespace Velorn {

void PlayAudioCommand::SetParam(const engine::ObjectArray& pv) {
    if (pv.empty()) {
        Log::w("PlayAudioCommand Init With Invalid Param.");
        return;
    }
    m_AudioName = GuideParam::Text(pv, 0);
    if (pv.size() > 1) m_FinishStep = GuideParam::LenientBool(pv, 1);
}

void PlayAudioCommand::OnStart() {
    // The callback holds only a weak reference, so a sound that outlasts the command neither keeps
    // it alive nor calls into a destroyed object.
    std::weak_ptr<PlayAudioCommand> weak = WeakSelf<PlayAudioCommand>();
    m_AudioID = AudioMgr::S()->PlaySound(m_AudioName, false, Run<int>([weak](int id) {
                                             if (auto self = weak.lock()) self->OnSoundFinish(id);
                                         }),
                                         -1);
}

void PlayAudioCommand::OnSoundFinish(int id) {
    // A sound of an earlier run, or one stopped here, ends nothing.
    if (id != m_AudioID) return;
    m_AudioID = -1;
    if (m_FinishStep) FinishStep();
}

void PlayAudioCommand::StopSound() {
    if (m_AudioID <= 0) return;
    int id = m_AudioID;
    // Cleared before Stop, so that an end callback raised during the stop no longer matches and
    // cannot finish the step.
    m_AudioID = -1;
    if (AudioMgr* audio = AudioMgr::Existing()) audio->Stop(id);
}

}  // namespace Velorn
