/*
 * Runs an emitter on three flags: playing, emitting and paused. Each Update hands the frame's time
 * to Simulate, which ages and moves the particles, removes the dead, emits those now due and then
 * advances the cycle. Particles left after a Stop are still simulated until they die.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    f(this);
    if (!withChildren) return;
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true)) {
        // This system has already had its turn, and the search may return it again.
        if (child != this) f(child);
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSystemSimulationSpace::Local ? transform()->TransformPoint(p.position)
                                                                   : p.position;
}

ParticleSystemRenderer* ParticleSystem::renderer() const {
    return GetComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* ps) {
        // Resuming keeps the clock and the emission debt; only a fresh start resets them.
        if (ps->paused_) {
            ps->paused_ = false;
            return;
        }
        if (ps->playing_) return;
        ps->playing_ = true;
        ps->emitting_ = true;
        ps->time_ = 0;
        ps->emitDebt_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* ps) {
        // An idle system is not marked, or its next Play would merely clear the flag and start
        // nothing.
        if (ps->playing_ || !ps->particles_.empty()) ps->paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem* ps) {
        ps->playing_ = false;
        ps->emitting_ = false;
        ps->paused_ = false;
        ps->time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem* ps) { ps->particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Local particles start at the emitter's own origin and are placed in the world when read;
    // world ones take the emitter's position and direction now.
    bool local = simulationSpace == ParticleSystemSimulationSpace::Local;
    Vector3 origin = local ? Vector3() : transform()->position();
    Vector3 up = local ? Vector3::up() : transform()->TransformDirection(Vector3::up());
    // Particles beyond the cap are dropped, not queued for later.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        particles_.push_back({origin, up * startSpeed, startLifetime, startLifetime});
}

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // The children are left out because each system follows its own playOnAwake.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (paused_ || (!playing_ && particles_.empty())) return;
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    // Runs before emission, so new particles keep their full lifetime and starting place for this
    // frame.
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (!playing_) return;
    time_ += dt;
    if (emitting_) {
        // Fractions carry over between frames. At 10 a second and 0.016 s a frame, the debt
        // reaches 1.12 on the seventh frame: one particle is emitted and 0.12 remains.
        emitDebt_ += std::max(0.0f, rateOverTime) * dt;
        int due = static_cast<int>(std::floor(emitDebt_));
        emitDebt_ -= static_cast<float>(due);
        Emit(due);
    }
    // A looping clock keeps its overshoot: 5.02 s into a 5 s cycle becomes 0.02.
    if (time_ >= duration) {
        if (loop) {
            // A cycle of no length starts again at once.
            time_ = duration > 0 ? std::fmod(time_, duration) : 0;
        } else {
            time_ = std::max(duration, 0.0f);
            emitting_ = false;
        }
    }
    // After its single cycle the system still counts as playing until the last particle has died.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
