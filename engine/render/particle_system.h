// ParticleSystem: an emitter of small short-lived particles, played from effect templates. While it
// plays, its clock runs on scaled time and it emits rateOverTime particles a second for `duration`
// seconds, again and again with `loop`; each particle lives startLifetime seconds, moving at
// startSpeed along the emitter's up axis. In Local simulation space the particles move with the
// emitter; in World space they stay where they were emitted. Its particle-system renderer (added
// with it) holds the material the particles are drawn with. Play, Stop and Clear act on the
// particle systems of the children too unless asked not to. A component; nothing is drawn.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystemRenderer : public Renderer {};

class ParticleSystem : public Component {
  public:
    struct Particle {
        // In the simulation space: the emitter's own space (Local) or the world.
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 0;
        float remainingLifetime = 0;
    };

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float rateOverTime = 10;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;

    // Playing: from Play until Stop or, without loop, until the last particle of its one cycle has
    // died. Stopped: not playing and no particle left (particles emitted before a Stop live on).
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool isPaused() const { return paused_; }
    // Seconds into the current cycle of `duration`. With playOnAwake it plays whenever it is enabled.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's place in the world, whichever space it lives in.
    Vector3 WorldPosition(const Particle& p) const;
    ParticleSystemRenderer* renderer() const;

    // Starts a stopped system from the beginning of its cycle; resumes a paused one.
    void Play(bool withChildren = true);
    // Freezes the clock and the particles.
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, playing or not (up to maxParticles).
    void Emit(int count);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Simulate(float dt);

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace engine
