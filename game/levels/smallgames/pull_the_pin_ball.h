// The balls of a pull-the-pin game and the heaps they start in. A ball is grey or coloured;
// a coloured one dyes every grey ball it touches, at each physics step of the contact. A ball is
// accounted for once: when it enters the bottle (a grey one is destroyed there) or falls below the
// world. A spawner fills its box with balls from its template on its first frame, in rows and
// columns 0.15 apart, and counts them.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"

namespace Halvane::Game {

class PullThePin_Ball : public engine::Component, public engine::ContactReceiver2D {
  public:
    static constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 1};

    bool isColourful = false;
    engine::Color m_Color = kGrey;
    bool isTouchbBttle = false;
    engine::Ref<engine::CircleCollider2D> m_CircleCollider2D;
    // The colours a ball is dyed with.
    std::vector<engine::Color> m_Colors;

    // Grey.
    void Init();
    // A colour of the palette, picked at random; the ball counts as coloured in play.
    void ChangeColor();
    void IntoBottle();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override { Dye(collision); }
    void OnCollisionStay2D(const engine::Collision2D& collision) override { Dye(collision); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void Dye(const engine::Collision2D& collision);
    void SetSpriteColor(engine::Color color);
};

class PullThePin_Spawn : public engine::Component {
  public:
    static constexpr float kBallSpacing = 0.15f;
    engine::TemplateBuilder ballPrefab;
    bool isColorful = false;

  protected:
    void Start() override;
};

}  // namespace Halvane::Game
