/*
 * Drives particle emitters frame by frame and checks how many particles live, where they are and
 * which state the emitter reports. Playing, emitting and stopped are separate answers: an emitter
 * can have finished emitting and still be playing, or have been told to stop and not yet be
 * stopped, for as long as particles remain. Most tests start from one stopped emitter with round
 * numbers, so the expected counts follow from rate times time.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/world_fixture.h"

using namespace engine;

namespace {

// At 10 particles a second, one frame of this length is worth one particle.
constexpr float kFrame = 0.1f;

class ParticleSystemTest : public testing_support::WorldTest {
  protected:
    // A stopped emitter of 10 particles a second, each living a second.
    ParticleSystem* Make(const std::string& name = "Fx", GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        // A new emitter is already playing, so it is stopped before being set up; each test then
        // decides when its clock starts.
        ps->Stop();
        ps->rateOverTime = 10;
        ps->startLifetime = 1;
        ps->startSpeed = 2;
        return ps;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, ItComesWithARendererAndPlaysWhenEnabled) {
    auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    EXPECT_NE(ps->renderer(), nullptr);
    EXPECT_TRUE(ps->isPlaying());
    ps->gameObject()->SetActive(false);
    // Stopping while inactive makes sure that the playing seen afterwards comes from being enabled
    // and is not a state kept from before.
    ps->Stop();
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying()) << "played again on enabling";
}

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationAndStopsWhenItsLastParticleDies) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->Play();
    StepSeconds(0.5f, kFrame);
    // Half a second at 10 a second gives 5; the margin of one allows for rounding in the summed
    // frame times.
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "its particles still live";
    int emitted = ps->particleCount();
    StepSeconds(0.5f, kFrame);
    EXPECT_LE(ps->particleCount(), emitted);
    // This brings the total to 1.6 seconds. The last particle is born by about 0.5 and lives for
    // 1, so it is gone by about 1.5.
    StepSeconds(0.6f, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ALoopGoesOnPastItsDurationWithItsClockWrapped) {
    // Looping is not set here, so the test relies on it being the default.
    ParticleSystem* ps = Make();
    ps->duration = 0.3f;
    ps->Play();
    StepSeconds(1.0f, kFrame);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_LT(ps->time(), 0.3f);
    EXPECT_NEAR(ps->particleCount(), 10, 1) << "a second of 10 a second, each living a second";

    // Wrapping the clock by a length of zero would divide by zero and give NaN, which would then
    // stay in the clock.
    ps->duration = 0;
    Step(kFrame);
    EXPECT_FALSE(std::isnan(ps->time()));
    EXPECT_EQ(ps->time(), 0) << "a cycle of no length starts again at once";
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmittingAndClearsOnlyWhenAsked) {
    ParticleSystem* ps = Make();
    ps->Play();
    StepSeconds(0.5f, kFrame);
    int alive = ps->particleCount();
    ASSERT_GT(alive, 0);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped()) << "its particles live on";
    Step(kFrame);
    EXPECT_LE(ps->particleCount(), alive);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheChildrenUnlessAskedNotTo) {
    ParticleSystem* parent = Make("Parent");
    ParticleSystem* child = Make("Child", parent->gameObject());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // The parent is already playing from the call above, yet this call must still reach the child.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    child->Emit(3);
    parent->Clear(false);
    // No frame has passed since the child began to play, so the count is exactly the three emitted
    // by hand.
    EXPECT_EQ(child->particleCount(), 3);
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterWorldParticlesStayBehind) {
    ParticleSystem* local = Make("Local");
    ParticleSystem* world = Make("World");
    world->simulationSpace = ParticleSystemSimulationSpace::World;
    for (ParticleSystem* ps : {local, world}) {
        ps->transform()->position({5, 0, 0});
        ps->Emit(1);
        // Moving the emitter after the emission separates the two spaces: a local particle is
        // placed relative to the emitter's present position, a world one keeps where it was born.
        ps->transform()->position({9, 0, 0});
    }
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), (Vector3{9, 0, 0}));
    EXPECT_EQ(world->WorldPosition(world->particles()[0]), (Vector3{5, 0, 0}));
    // Emitted while stopped, they still move: up at the start speed.
    Step(0.5f);
    // A speed of 2 for 0.5 seconds gives a height of 1, and the lifetime of 1 second has not run
    // out.
    EXPECT_NEAR(world->WorldPosition(world->particles()[0]).y, 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, EmitStopsAtMaxParticlesAndPauseFreezesEverything) {
    ParticleSystem* ps = Make();
    ps->maxParticles = 4;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Play();
    ps->Pause();
    Vector3 before = ps->particles()[0].position;
    // Two seconds is twice the lifetime, so particles that still aged during a pause would be
    // gone.
    StepSeconds(2, kFrame);
    EXPECT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(ps->particles()[0].position, before);
    EXPECT_EQ(ps->time(), 0);
    ps->Play();
    EXPECT_FALSE(ps->isPaused());
    Step(kFrame);
    // The clock goes on from 0 by a single frame, so the paused time is not made up on resuming.
    EXPECT_NEAR(ps->time(), kFrame, 1e-5f);
}
