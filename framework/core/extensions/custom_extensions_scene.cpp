// The scene-object helpers of CustomExtensions.
#include <cmath>
#include <deque>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/texture_2d.h"
#include "engine/core/exceptions.h"
#include "engine/io/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/toggle.h"
#include "framework/core/extensions/custom_extensions.h"

namespace Velorn {
namespace {

using engine::Vector3;

// The vector with one component (0: x, 1: y, 2: z) replaced.
Vector3 WithAxis(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

template <class F>
void ForEachBody(engine::GameObject* go, F change) {
    for (engine::Rigidbody* body : go->GetComponentsInChildren<engine::Rigidbody>())
        change(body);
}

int HexPair(std::string_view hex, size_t at) {
    if (hex.size() < at + 2) {
        throw engine::ArgumentOutOfRangeException(
            Format("The colour text \"{0}\" has no digits at {1}", hex, at));
    }
    int value = 0;
    for (char c : hex.substr(at, 2)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0)
            throw engine::FormatException(Format("The colour text \"{0}\" is not hexadecimal", hex));
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

void CustomExtensions::ResetTrans(engine::Transform* trans, float scaleRate, bool local) {
    trans->localPosition(Vector3::zero());
    trans->localEulerAngles(Vector3::zero());
    trans->localScale(Vector3::one() * scaleRate);
}

void CustomExtensions::SetLocalPos(engine::GameObject* go, Vector3 pos) {
    go->transform()->localPosition(pos);
}

void CustomExtensions::SetPos(engine::GameObject* go, Vector3 pos) {
    go->transform()->position(pos);
}

void CustomExtensions::SetAngle(engine::GameObject* go, Vector3 angle) {
    go->transform()->localEulerAngles(angle);
}

void CustomExtensions::SetX(engine::Transform* trans, float x) {
    trans->position(WithAxis(trans->position(), 0, x));
}

void CustomExtensions::SetY(engine::Transform* trans, float y) {
    trans->position(WithAxis(trans->position(), 1, y));
}

void CustomExtensions::SetZ(engine::Transform* trans, float z) {
    trans->position(WithAxis(trans->position(), 2, z));
}

void CustomExtensions::SetLocalX(engine::Transform* trans, float x) {
    trans->localPosition(WithAxis(trans->localPosition(), 0, x));
}

void CustomExtensions::SetLocalY(engine::Transform* trans, float y) {
    trans->localPosition(WithAxis(trans->localPosition(), 1, y));
}

void CustomExtensions::SetLocalZ(engine::Transform* trans, float z) {
    trans->localPosition(WithAxis(trans->localPosition(), 2, z));
}

void CustomExtensions::LookAtXZ(engine::Transform* trans, Vector3 target) {
    Vector3 from = trans->position();
    float dx = target.x - from.x, dz = target.z - from.z;
    // Looking at its own place leaves the rotation as it is.
    if (dx == 0 && dz == 0) return;
    trans->rotation(engine::Quaternion::Euler(0, std::atan2(dx, dz) * engine::Mathf::Rad2Deg, 0));
}

void CustomExtensions::ResetTrs(engine::GameObject* go) {
    engine::Transform* t = go->transform();
    t->localPosition(Vector3::zero());
    t->localScale(Vector3::one());
    t->localRotation(engine::Quaternion::identity());
}

void CustomExtensions::ResetLocalAngle(engine::GameObject* go) {
    go->transform()->localEulerAngles(Vector3::zero());
}

void CustomExtensions::ResetLocalPos(engine::GameObject* go) {
    go->transform()->localPosition(Vector3::zero());
}

std::vector<engine::Transform*> CustomExtensions::GetChildTrsList(engine::Transform* trans) {
    std::vector<engine::Transform*> children;
    for (int i = 0; i < trans->childCount(); ++i)
        children.push_back(trans->GetChild(i));
    return children;
}

Vector3 CustomExtensions::RotatePosAroundPos(Vector3 pos1, Vector3 pos2, float angle) {
    if (angle == 0) return pos1;
    float a = angle * 0.017453292f;
    float dx = pos1.x - pos2.x, dz = pos1.z - pos2.z;
    return {pos2.x + dx * std::cos(a) - dz * std::sin(a), pos1.y,
            pos2.z + dx * std::sin(a) + dz * std::cos(a)};
}

void CustomExtensions::IterateSceneObject(engine::GameObject* go,
                                          const std::function<void(engine::GameObject*)>& handler) {
    std::deque<engine::GameObject*> queue{go};
    while (!queue.empty()) {
        engine::GameObject* current = queue.front();
        queue.pop_front();
        for (size_t i = 0; i < current->childCount(); ++i)
            queue.push_back(current->GetChild(i));
        if (handler) handler(current);
    }
}

void CustomExtensions::SetAllLayer(engine::GameObject* go, int layer) {
    IterateSceneObject(go, [layer](engine::GameObject* each) { each->layer = layer; });
}

engine::Transform* CustomExtensions::FindFunc(engine::Transform* trans, std::string_view name, bool fullMatch,
                                              bool ignoreCase) {
    if (engine::Transform* found = trans->Find(name)) return found;
    for (int i = 0; i < trans->childCount(); ++i) {
        if (engine::Transform* found = FindFunc(trans->GetChild(i), name, fullMatch, ignoreCase))
            return found;
    }
    return nullptr;
}

engine::Toggle* CustomExtensions::GetActive(const engine::ToggleGroup* group) {
    std::vector<engine::Toggle*> active = group->ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void CustomExtensions::SetRigidBodiesKinematic(engine::GameObject* go, bool state) {
    ForEachBody(go, [state](engine::Rigidbody* body) {
        body->isKinematic = body->gameObject()->CompareTag("StayKinematic") ? true : state;
    });
}

void CustomExtensions::SetColliderEnable(engine::GameObject* go, bool state) {
    for (engine::Collider* collider : go->GetComponentsInChildren<engine::Collider>())
        collider->enabled(state);
}

void CustomExtensions::AddRigidBodiesForce(engine::GameObject* go, Vector3 force, engine::ForceMode mode) {
    ForEachBody(go, [&](engine::Rigidbody* body) { body->AddForce(force, mode); });
}

void CustomExtensions::SetRigidBodiesDrag(engine::GameObject* go, float drag) {
    ForEachBody(go, [drag](engine::Rigidbody* body) { body->drag = drag; });
}

void CustomExtensions::SetRigidBodiesAngularDrag(engine::GameObject* go, float angularDrag) {
    ForEachBody(go, [angularDrag](engine::Rigidbody* body) { body->angularDrag = angularDrag; });
}

void CustomExtensions::ScreenPosition2UIPosition(const engine::Camera* sceneCamera,
                                                 const engine::Camera* uiCamera, Vector3 screenPos,
                                                 engine::Transform* target) {
    Vector3 viewport = sceneCamera->ScreenToViewportPoint(screenPos);
    target->position(uiCamera->ViewportToWorldPoint(viewport));
    SetLocalZ(target, 0);
}

void CustomExtensions::ScenePosition2UIPosition(const engine::Camera* sceneCamera,
                                                const engine::Camera* uiCamera, Vector3 scenePos,
                                                engine::Transform* target) {
    Vector3 viewport = sceneCamera->WorldToViewportPoint(scenePos);
    target->position(uiCamera->ViewportToWorldPoint(viewport));
    SetLocalZ(target, 0);
}

Vector3 CustomExtensions::UIPosToScenePos(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                          Vector3 uiPos) {
    Vector3 world = sceneCamera->ViewportToWorldPoint(uiCamera->WorldToViewportPoint(uiPos));
    return {world.x, world.y, 0};
}

Vector3 CustomExtensions::UIScreenToWorldPoint(const engine::Camera* sceneCamera,
                                               const engine::Camera* uiCamera, Vector3 uiPos,
                                               Vector3 scenePos) {
    Vector3 screen = uiCamera->WorldToScreenPoint(uiPos);
    float depth = std::fabs(scenePos.z - sceneCamera->transform()->position().z);
    return sceneCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

Vector3 CustomExtensions::ScenePosToUIPos(const engine::Camera* sceneCamera, const engine::Camera* uiCamera,
                                          Vector3 scenePos) {
    Vector3 screen = sceneCamera->WorldToScreenPoint(scenePos);
    float depth = std::fabs(scenePos.z - sceneCamera->transform()->position().z);
    return uiCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

float CustomExtensions::Pixel2DP(float pixel) {
    return pixel * 160 / engine::Screen::dpi();
}

float CustomExtensions::DP2Pixel(float dp) {
    return engine::Screen::dpi() / 160 * dp;
}

void CustomExtensions::SetGameOrientatio(bool isPortrait, engine::CanvasScaler* rootCanvasScaler) {
    if (isPortrait) {
        engine::Screen::orientation(engine::ScreenOrientation::Portrait);
        rootCanvasScaler->referenceResolution = {750, 1334};
        return;
    }
    engine::Screen::orientation(engine::ScreenOrientation::LandscapeLeft);
    engine::Screen::orientation(engine::ScreenOrientation::AutoRotation);
    engine::Screen::autorotate(
        {.portrait = false, .portraitUpsideDown = false, .landscapeLeft = true, .landscapeRight = true});
    rootCanvasScaler->referenceResolution = {1334, 750};
}

void CustomExtensions::SampleAnim(engine::Animator* animator, const std::string& stateName,
                                  float normalizedTime, int layer) {
    animator->StopPlayback();
    animator->Play(stateName, layer, normalizedTime);
    animator->StartPlayback();
}

void CustomExtensions::SampleAnim(engine::Animation* animation, const std::string& stateName,
                                  float normalizedTime) {
    animation->Play(stateName);
    engine::Animation::AnimationState* state = animation->state(stateName);
    if (!state) return;
    state->speed = 1;
    state->normalizedTime = normalizedTime;
    state->speed = 0;
}

void CustomExtensions::PlayAnim(engine::Animation* animation, const std::string& stateName) {
    animation->Play(stateName);
    if (engine::Animation::AnimationState* state = animation->state(stateName)) state->speed = 1;
}

engine::Color CustomExtensions::HexToColor(std::string_view hex, bool alpha) {
    float r = HexPair(hex, 0) / 255.0f, g = HexPair(hex, 2) / 255.0f, b = HexPair(hex, 4) / 255.0f;
    float a = alpha ? HexPair(hex, 6) / 255.0f : 1.0f;
    return {r, g, b, a};
}

std::shared_ptr<engine::Texture2D> CustomExtensions::toTexture2D(
    const std::shared_ptr<engine::RenderTexture>& rTex, int size) {
    auto texture = std::make_shared<engine::Texture2D>(size, size, engine::TextureFormat::ARGB32, false);
    engine::RenderTexture::active(rTex);
    texture->ReadPixels(
        engine::Rect(0, 0, static_cast<float>(rTex->width()), static_cast<float>(rTex->height())), 0, 0);
    texture->Apply();
    return texture;
}

Vector3 CustomExtensions::GetMeshSize(engine::GameObject* go) {
    engine::Renderer* renderer = go->GetComponent<engine::Renderer>();
    return renderer ? renderer->bounds().size : Vector3::zero();
}

Vector3 CustomExtensions::GetMeshCenter(engine::GameObject* go) {
    std::vector<engine::Renderer*> renderers = go->GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) return Vector3::zero();
    Vector3 sum;
    for (engine::Renderer* renderer : renderers)
        sum += renderer->bounds().center;
    return sum / static_cast<float>(renderers.size());
}

}  // namespace Velorn
