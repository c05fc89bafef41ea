/*
 * Puts the base unit's sound at a place in the scene. SetAudio of the base calls CreateSource for
 * the first clip and PlaceSource for each new one, while Recycle2Cache goes through OfferToPool
 * and DropSource.
 */
#include "framework/ui/audio/audio_unit_3d.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Velorn {

using AudioUnit3D = AudioMgr::AudioUnit3D;

std::shared_ptr<AudioUnit3D> AudioUnit3D::Allocate() {
    return ObjectPool<AudioUnit3D>::S()->Allocate();
}

// Has no effect before the first SetAudio has made the source. Cleaning leaves the distances
// alone, so a reused unit keeps the last ones until they are set again.
void AudioUnit3D::SetEffectiveDistance(float min, float max) {
    engine::AudioSource* source = m_Source.get();
    if (!source) return;
    source->minDistance = min;
    source->maxDistance = max;
}

void AudioUnit3D::CreateSource(engine::GameObject*, const std::string& name, bool isEnable) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    holder->tag = TAG;
    engine::AudioSource* source = holder->AddComponent<engine::AudioSource>();
    source->spatialBlend = 1;
    source->rolloffMode = engine::AudioSource::RolloffMode::Linear;
    if (!isEnable) source->enabled(false);
    m_Source = source;
}

void AudioUnit3D::PlaceSource(engine::GameObject* owner) {
    engine::AudioSource* source = m_Source.get();
    if (!source || !owner) return;
    source->gameObject()->SetParent(owner, false);
    source->transform()->localPosition(engine::Vector3());
}

// Without this override the unit would be offered to the pool of 2D units.
bool AudioUnit3D::OfferToPool() {
    return ObjectPool<AudioUnit3D>::S()->Recycle(std::static_pointer_cast<AudioUnit3D>(shared_from_this()));
}

void AudioUnit3D::DropSource() {
    if (engine::AudioSource* source = m_Source.get()) engine::Object::Destroy(source->gameObject());
    m_Source = nullptr;
}

}  // namespace Velorn
