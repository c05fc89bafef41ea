/*
 * Lists the small games' shapes scene by scene, one line for each object that DescribeWorldTarget
 * knows and that is not fully off the screen or covered. WorldText walks the enabled colliders and
 * hands each outline to SceneWalk, which projects it, cuts its bounds to the screen, drops what
 * other scenes cover and looks for a point where a tap would reach the object. The finished lines
 * wait in the walk until Flush writes them under a heading.
 */
#include "app/world_view.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "app/shape_outline.h"
#include "app/tap_probe.h"
#include "app/world_targets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace app {

namespace {

// Slower than this (world units a second), a body counts as at rest.
constexpr float kAtRest = 0.05f;

std::string Point(engine::Vector2 p) {
    return std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y));
}

// Tweened (the object, a part above it, or one of its components) or carried by a body in motion.
bool Moving(const engine::GameObject* go) {
    // A tween on a parent moves this object too, so the whole chain of parents is checked;
    // components are checked on the object alone.
    for (const engine::GameObject* at = go; at; at = at->parent()) {
        if (engine::tween::Tweens::IsTweening(at->transform())) return true;
    }
    for (size_t i = 0; i < go->componentCount(); ++i) {
        if (engine::tween::Tweens::IsTweening(go->GetComponentAt(i))) return true;
    }
    auto* shape = go->GetComponent<engine::Collider2D>();
    engine::Rigidbody2D* body = shape ? shape->attachedRigidbody() : nullptr;
    // A body that is not dynamic never counts here, whatever its velocity; its object is called
    // moving only through a tween.
    return body && body->bodyType() == engine::RigidbodyType2D::Dynamic && body->velocity().magnitude() > kAtRest;
}

// Holds references to the camera, the covers and the stream, so all three must outlive the walk.
class SceneWalk {
  public:
    SceneWalk(engine::Camera& camera, const std::vector<ScreenCover>& covered, std::ostringstream& out)
        : camera_(camera), covered_(covered), out_(out) {}

    void Shape(engine::GameObject* go, const std::vector<engine::Vector3>& outline, bool chain) {
        // The first enabled shape stands for its object and later ones are passed over. WorldText
        // goes through a root's 2D shapes before its 3D ones, so a 2D outline wins.
        if (!seen_.insert(go).second) return;
        std::optional<WorldTarget> target = DescribeWorldTarget(go);
        if (!target) return;
        std::vector<engine::Vector2> screen;
        for (const engine::Vector3& p : outline) {
            const engine::Vector3 s = camera_.WorldToScreenPoint(p);
            screen.push_back({s.x, s.y});
        }
        std::optional<engine::Rect> area = OnScreen(screen);
        if (!area || Hidden(*area, go->scene())) return;
        std::string line = target->name.empty() ? go->name() : target->name;
        // The order of the cases matters: a chain is given by its points, uncut even beyond the
        // screen, an obstacle by its cut bounds, and a moving thing gets no point, which would
        // soon be out of date. Only what is left pays for the probes in TapPoint.
        if (chain) {
            line += " through";
            for (size_t i = 0; i < screen.size(); ++i)
                line += (i ? ", " : " ") + Point(screen[i]);
        } else if (target->obstacle) {
            line += " from " + Point(area->position()) + " to " + Point({area->xMax(), area->yMax()});
        } else if (Moving(go)) {
            target->what += " (moving)";
        } else if (std::optional<engine::Vector2> at = TapPoint(go, *area)) {
            line += " at " + Point(*at);
        } else {
            target->what += " (no tap reaches it now)";
        }
        lines_.push_back(line + ": " + target->what);
    }

    // Writes the scene's heading and lines, when it has any.
    void Flush(const std::string& sceneName) {
        if (lines_.empty()) return;
        out_ << "== " << sceneName << " ==\n";
        for (const std::string& line : lines_)
            out_ << line << "\n";
        lines_.clear();
    }

  private:
    bool Hidden(const engine::Rect& area, const engine::Scene* own) const {
        for (engine::Vector2 p : SamplePoints(area)) {
            // One sample in the clear is enough to count as visible, and different covers may hide
            // different samples. Covers from the object's own scene are ignored.
            if (std::none_of(covered_.begin(), covered_.end(),
                             [p, own](const ScreenCover& c) { return c.scene != own && c.area.Contains(p); }))
                return false;
        }
        return true;
    }

    // The part of the points' bounds on the screen; nothing when none of it is.
    static std::optional<engine::Rect> OnScreen(const std::vector<engine::Vector2>& points) {
        // Inside-out bounds, so an empty outline ends as nothing at the check below. Points from x
        // -40 to 60 are cut to 0 to 60; from -40 to -10 the right end stays left of 0 and nothing
        // remains. A zero width or height is kept, as a straight edge may have.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (engine::Vector2 p : points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        x0 = std::max(x0, 0.0f);
        y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, static_cast<float>(engine::Screen::width()));
        y1 = std::min(y1, static_cast<float>(engine::Screen::height()));
        if (x1 < x0 || y1 < y0) return std::nullopt;
        return engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }

    // A point where the game's query finds this object and no canvas takes the tap for a button.
    static std::optional<engine::Vector2> TapPoint(engine::GameObject* go, const engine::Rect& area) {
        for (engine::Vector2 p : SamplePoints(area)) {
            const TapReach reach = ProbeTap(p);
            // Where another shape is met first, the next sample is tried. A canvas hit without a
            // click does not rule the point out.
            if (reach.world == go && !reach.clicked && !reach.guided) return p;
        }
        return std::nullopt;
    }

    engine::Camera& camera_;
    const std::vector<ScreenCover>& covered_;
    std::ostringstream& out_;
    std::set<engine::GameObject*> seen_;
    std::vector<std::string> lines_;
};

}  // namespace

std::string WorldText(const std::vector<ScreenCover>& covered) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    std::ostringstream out;
    SceneWalk walk(*camera, covered, out);
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            // Only the root is tested here; switched-off objects deeper down fall out at
            // isActiveAndEnabled.
            if (!root->activeInHierarchy()) continue;
            for (engine::Collider2D* shape : root->GetComponentsInChildren<engine::Collider2D>()) {
                if (shape->isActiveAndEnabled())
                    walk.Shape(shape->gameObject(), WorldOutline(*shape),
                               dynamic_cast<engine::EdgeCollider2D*>(shape) != nullptr);
            }
            for (engine::Collider* shape : root->GetComponentsInChildren<engine::Collider>()) {
                if (shape->isActiveAndEnabled()) walk.Shape(shape->gameObject(), WorldOutline(*shape), false);
            }
        }
        // Written before the next scene starts, or these lines would land under that scene's
        // heading.
        walk.Flush(scene->name());
    }
    return out.str();
}

}  // namespace app
