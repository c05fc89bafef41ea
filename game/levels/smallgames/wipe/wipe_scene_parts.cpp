/*
 * Builds the flat sprites, smudges and effect templates that a wipe variant is made of, and wires
 * them into its WipePhone. Flat is the common step: Picture stacks its pieces with it, and Fill
 * makes smudges with it before adding their colliders. Fill also hands over BuildMask and
 * BuildVictory, which the wipe runs later, for each mark and for the win. Layering rests on the
 * sorting orders, with small height steps inside a picture.
 */
#include "game/levels/smallgames/wipe/wipe_scene_parts.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/smallgames/world_scene_parts.h"

namespace Halvane::Game {
namespace {

constexpr float kSmudgeThickness = 0.1f;
// Wider than the wipe's default spacing of 0.3, so neighbouring marks overlap into a continuous
// trail.
constexpr engine::Vector2 kMaskSize{0.42f, 0.42f};
constexpr engine::Color kMaskColor{1, 1, 1, 0.28f};
constexpr engine::Color kGlow{1, 0.93f, 0.45f, 0.55f};
constexpr engine::Color kSpark{1, 0.85f, 0.2f};
constexpr int kSparks = 8;
constexpr float kSparkRing = 1.6f;

engine::SpriteRenderer* OrderedSprite(engine::GameObject* go, engine::Vector2 size, engine::Color color,
                                      int order) {
    engine::SpriteRenderer* sprite = WorldParts::Sprite(go, size, color);
    sprite->sortingOrder = order;
    return sprite;
}

}  // namespace

engine::Camera* WipeParts::TopCamera() {
    return WorldParts::MainCameraAbove(kCameraHeight);
}

engine::GameObject* WipeParts::Flat(const std::string& name, engine::GameObject* parent, const Spot& spot,
                                    int order, float height) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // A world position, so the spot doesn't shift with the parent. The spot's y becomes world z.
    go->transform()->position({spot.at.x, height, spot.at.y});
    go->transform()->rotation(engine::Quaternion::Euler(WipePhone::kFlat));
    OrderedSprite(go, spot.size, spot.color, order);
    return go;
}

void WipeParts::Picture(engine::GameObject* parent, const std::vector<Spot>& spots, int order) {
    // Each piece a little above the one before, so the camera meets them in drawing order too.
    float height = -0.3f;
    // Orders climb by one per piece: from the default 0, twenty pieces take 0 to 19, and a
    // twenty-first would share the marks' order, 20. Heights climb from -0.3, so sixteen pieces
    // end at -0.285, still under the marks at -0.03.
    for (const Spot& spot : spots) {
        Flat("Piece" + std::to_string(order), parent, spot, order, height);
        ++order;
        height += 0.001f;
    }
}

void WipeParts::Fill(WipePhone* wipe, const std::vector<Spot>& smudges) {
    engine::GameObject* go = wipe->gameObject();
    // Marks and smudges need separate holders, because Reduce destroys all children of one and
    // shows all children of the other.
    wipe->maskParent = engine::GameObject::Create("Masks", go);
    engine::GameObject* obstacles = engine::GameObject::Create("Obstacles", go);
    wipe->obstacleParent = obstacles;
    int number = 1;
    for (const Spot& spot : smudges) {
        engine::GameObject* smudge = Flat("Smudge" + std::to_string(number++), obstacles, spot, kSmudgeOrder);
        smudge->tag = WipePhone::kObstacleTag;
        // In the smudge's own space: its face spans x and y, its thickness runs along z.
        smudge->AddComponent<engine::BoxCollider>()->size = {spot.size.x, spot.size.y, kSmudgeThickness};
    }
    // Has to equal the number of tagged smudges, as the win comes when this count reaches zero. An
    // empty list leaves nothing to hit and so no win.
    wipe->obstacleCount = static_cast<int>(smudges.size());
    wipe->maskPrefab = BuildMask;
    wipe->victorycFX = BuildVictory;
}

void WipeParts::BuildMask(engine::GameObject* root) {
    // A sprite with no collider, so marks already laid don't stop the wipe's rays.
    OrderedSprite(root, kMaskSize, kMaskColor, kMaskOrder);
}

// A glow with a ring of sparks and a burst of particles; it lies flat as the wipe places it.
void WipeParts::BuildVictory(engine::GameObject* root) {
    OrderedSprite(root, {2.4f, 2.4f}, kGlow, kTopOrder);
    for (int i = 0; i < kSparks; ++i) {
        // Eight sparks stand 45 degrees apart: spark 2 is at local (0, 1.6), which the flat turn
        // carries to world z + 1.6. The ring must therefore be laid out in local x and y.
        float angle = 2 * engine::Mathf::PI * static_cast<float>(i) / kSparks;
        engine::GameObject* spark = engine::GameObject::Create("Spark" + std::to_string(i), root);
        spark->transform()->localPosition({kSparkRing * std::cos(angle), kSparkRing * std::sin(angle), 0});
        spark->transform()->localRotation(engine::Quaternion::Euler(0, 0, 45));
        OrderedSprite(spark, {0.35f, 0.35f}, kSpark, kTopOrder + 1);
    }
    auto* burst = root->AddComponent<engine::ParticleSystem>();
    // WipePhone::OnFinished starts the burst itself, after placing the effect.
    burst->playOnAwake = false;
    burst->loop = false;
    // One second of emission plus a one-second lifetime fits the 2 s before the wipe destroys the
    // effect.
    burst->duration = 1;
    burst->startLifetime = 1;
    burst->startSpeed = 2;
    burst->rateOverTime = 40;
}

}  // namespace Halvane::Game
