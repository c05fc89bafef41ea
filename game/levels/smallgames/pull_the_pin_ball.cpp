/*
 * Moves balls through their life and keeps the manager's counters in step with it. Spawning raises
 * ballNumMax, dyeing raises ballColor, and leaving play raises ballTouchedBottle and, for a
 * coloured ball, lowers ballColor again. A ball leaves play through IntoBottle or by falling in
 * Update; both test and set isTouchbBttle, so whichever comes first is the one that counts. The
 * manager must exist before a spawner starts, and CheckWin is called after the counters have
 * changed.
 */
#include "game/levels/smallgames/pull_the_pin_ball.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/smallgames/pull_the_pin_bottle.h"
#include "game/levels/smallgames/pull_the_pin_mgr.h"

namespace Halvane::Game {
namespace {

constexpr float kPackedRadius = 0.08f;
constexpr float kWorldFloor = -10;

}  // namespace

void PullThePin_Ball::SetSpriteColor(engine::Color color) {
    m_Color = color;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

// Leaves ballColor alone, so it suits only a ball that has not been dyed.
void PullThePin_Ball::Init() {
    SetSpriteColor(kGrey);
    isColourful = false;
}

void PullThePin_Ball::ChangeColor() {
    // A ball without a palette keeps its look but is dyed all the same, rather than reading past
    // the end of an empty list.
    if (!m_Colors.empty())
        SetSpriteColor(
            m_Colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_Colors.size())))]);
    isColourful = true;
    // Each call counts, so call this only on a grey ball: Dye checks for that, and the spawner
    // calls it once per new ball.
    PullThePin_Mgr::S()->ballColor++;
}

void PullThePin_Ball::Start() {
    isTouchbBttle = false;
    m_CircleCollider2D = GetComponent<engine::CircleCollider2D>();
}

void PullThePin_Ball::Update() {
    // A ball at exactly -10 is still in play. One already taken by the bottle is not counted again
    // if it falls later.
    if (isTouchbBttle || transform()->position().y >= kWorldFloor) return;
    isTouchbBttle = true;
    PullThePin_Mgr* mgr = PullThePin_Mgr::S();
    mgr->ballTouchedBottle++;
    // A fallen ball raises neither ballInBottle nor ballOutBottle, whatever its colour.
    if (isColourful) mgr->ballColor--;
    mgr->CheckWin();
    Destroy(gameObject());
}

void PullThePin_Ball::Dye(const engine::Collision2D& collision) {
    if (!isColourful) return;
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (auto* ball = other->GetComponent<PullThePin_Ball>(); ball && !ball->isColourful) ball->ChangeColor();
}

void PullThePin_Ball::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other->gameObject()->CompareTag(PullThePin_Bottle::kTag) ||
        !other->GetComponent<PullThePin_Bottle>())
        return;
    IntoBottle();
    PullThePin_Mgr::S()->CheckWin();
}

// Does not check for a win; the caller does that afterwards. A coloured ball adds one to
// ballInBottle and takes one from ballColor, while a grey one adds one to ballOutBottle.
void PullThePin_Ball::IntoBottle() {
    if (isTouchbBttle) return;
    isTouchbBttle = true;
    PullThePin_Mgr* mgr = PullThePin_Mgr::S();
    mgr->ballTouchedBottle++;
    if (isColourful) {
        mgr->ballInBottle++;
        mgr->ballColor--;
    } else {
        mgr->ballOutBottle++;
        Destroy(gameObject());
    }
    if (m_CircleCollider2D) m_CircleCollider2D->radius(kPackedRadius);
}

void PullThePin_Spawn::Start() {
    auto* box = GetComponent<engine::BoxCollider2D>();
    if (!box || !ballPrefab) return;
    const engine::Vector2 size = box->size();
    const engine::Vector3 origin = transform()->position();
    // Single-precision steps on purpose: 0.15f + 0.15f is exactly 0.3f, so a heap 0.3 wide has
    // two columns, not three.
    for (float a = 0; a < size.x; a += kBallSpacing) {
        for (float b = 0; b < size.y; b += kBallSpacing) {
            engine::GameObject* made = engine::GameObject::Instantiate("Ball", ballPrefab, gameObject());
            // The spawner's own position is the first ball's place, and the heap grows right and
            // up from it. A 0.3 by 0.3 box gives four balls, at offsets 0 and 0.15 each way.
            made->transform()->position({origin.x + a, origin.y + b, origin.z});
            made->transform()->rotation(engine::Quaternion::identity());
            if (auto* ball = made->GetComponent<PullThePin_Ball>()) {
                if (isColorful) {
                    ball->ChangeColor();
                } else {
                    ball->Init();
                }
            }
            PullThePin_Mgr::S()->ballNumMax++;
        }
    }
}

}  // namespace Halvane::Game
