// AudioMgr::AudioUnit3D: a sound unit whose source is fully spatial, with linear roll-off, on a
// scene object of its own (named after its first clip, tagged "audio_unit_3d") placed under the
// object the sound belongs to. Pooled apart from the 2D units; a dropped unit takes its object along.
#pragma once
#include "framework/ui/audio/audio_unit.h"

namespace Velorn {

class AudioMgr::AudioUnit3D : public AudioMgr::AudioUnit {
  public:
    static constexpr const char* TAG = "audio_unit_3d";

    static std::shared_ptr<AudioUnit3D> Allocate();
    // The near and far distance of the source, when it has one.
    void SetEffectiveDistance(float min, float max);

  protected:
    void CreateSource(engine::GameObject* owner, const std::string& name, bool isEnable) override;
    void PlaceSource(engine::GameObject* owner) override;
    bool OfferToPool() override;
    void DropSource() override;
};

}  // namespace Velorn
