// A pull-the-pin level with all its balls poured into the bottle, stepped by the engine's 2D
// physics (moved transforms carried to the bodies, Box2D's step, poses written back, contact
// messages to the balls, which dye their neighbours) against Box2D's own b2World::Step on a copy
// of the same bodies, made in the same run. Sleeping is off in both worlds, so that the resting
// pile costs each of them the full solve of every step.
#include <benchmark/benchmark.h>
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <memory>

#include "bench/ratio_report.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world_2d.h"
#include "game/levels/smallgames/pull_the_pin_mgr.h"
#include "game/levels/smallgames/pull_the_pin_scene_mgr.h"
#include "game/levels/smallgames/pull_the_pin_stick.h"
#include "game/levels/smallgames/world_scene_parts.h"

namespace {

using namespace engine;
constexpr float kStep = 0.02f;

// A copy of every body and shape of the engine's world, as Box2D alone would hold them.
std::unique_ptr<b2World> CopyOf(b2World& source) {
    auto copy = std::make_unique<b2World>(source.GetGravity());
    copy->SetAllowSleeping(false);
    for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        b2Body* made = copy->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            made->CreateFixture(&fd);
        }
        b2MassData mass;
        b->GetMassData(&mass);
        if (def.type == b2_dynamicBody) made->SetMassData(&mass);
    }
    return copy;
}

struct PouredLevel {
    int balls = 0;
    std::unique_ptr<b2World> plain;
    PouredLevel() {
        Engine::ResetWorld();
        Halvane::Game::WorldParts::NameGameLayers();
        GameObject* root = GameObject::Create("Levels");
        GameObject* level = Halvane::Game::BuildPullThePinLevel(0, root);
        Engine::Step(kStep);  // the heaps fill
        PhysicsWorld2D::Get().world().SetAllowSleeping(false);
        for (auto* pin : level->GetComponentsInChildren<Halvane::Game::PullThePin_Stick>())
            pin->Move();
        Engine::StepSeconds(5, kStep);
        balls = Halvane::Game::PullThePin_Mgr::S()->ballNumMax;
        plain = CopyOf(PhysicsWorld2D::Get().world());
    }
};

PouredLevel& Level() {
    static PouredLevel level;
    return level;
}

void BM_EngineStepWithMessages(benchmark::State& state) {
    Level();
    for (auto _ : state)
        Physics2D::Simulate(kStep);
    state.counters["bodies"] = static_cast<double>(PhysicsWorld2D::Get().world().GetBodyCount());
    state.counters["contacts"] = static_cast<double>(PhysicsWorld2D::Get().world().GetContactCount());
}
BENCHMARK(BM_EngineStepWithMessages);

void BM_Box2DStep(benchmark::State& state) {
    b2World& world = *Level().plain;
    for (auto _ : state)
        world.Step(kStep, 8, 3);
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}
BENCHMARK(BM_Box2DStep);

// The engine's share of a step (transforms in, poses out, contact messages) stays small beside
// Box2D's solve.
const bench_support::Aim kStepAim("BM_EngineStepWithMessages", "BM_Box2DStep", 1.5);

}  // namespace
