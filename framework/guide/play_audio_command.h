// PlayAudioCommand: plays a sound once; with finishStep its end ends the step. While running it owns
// the sound, which a finish before its end stops.
#pragma once
#include <string>

#include "framework/guide/abstract_guide_command.h"

namespace Velorn {

class PlayAudioCommand : public AbstractGuideCommand {
  public:
    ~PlayAudioCommand() override { StopSound(); }
    // [sound name, finishStep (lenient bool, default false)]
    void SetParam(const engine::ObjectArray& pv) override;
    const std::string& audioName() const { return m_AudioName; }
    bool finishStep() const { return m_FinishStep; }
    int audioID() const { return m_AudioID; }

  protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override { StopSound(); }

  private:
    void OnSoundFinish(int id);
    void StopSound();

    std::string m_AudioName;
    bool m_FinishStep = false;
    int m_AudioID = -1;
};

}  // namespace Velorn
