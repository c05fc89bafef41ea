/*
 * Keeps the two looks of a block and moves it from sitting to released. Init must come first: it
 * gives each look its own material, and HighLightSelf and DarkSelf work only by writing parameters
 * to those materials, which the pixel program reads when the block is drawn. DestroySelf swaps the
 * looks, hands the body to physics and starts FallAway, which ends the object's life.
 */
#include "game/woodblock/wooden_block_base.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/shader.h"
#include "framework/core/extensions/custom_extensions.h"

void WoodenBlockBase::RegisterShader() {
    auto shader = std::make_shared<engine::Shader>(kShaderName);
    shader->pixelProgram = [](const engine::Material& m, const engine::PixelPlace&, engine::Color painted) {
        constexpr float kPlain = 1.2f;
        // Brightness counts relative to plain: 1.8 / 1.2 gives 1.5, so a channel of 0.5 becomes
        // 0.75 and one of 0.8 stops at 1. A material without the property draws as plain.
        const float light = m.HasProperty(kBrightness) ? m.GetFloat(kBrightness) / kPlain : 1.0f;
        // SetDark steps slightly past 0 or 1 before it stops, so the level is clamped here.
        const float grey = engine::Mathf::Clamp01(m.GetFloat(kGreyLevel));
        const engine::Color lit{engine::Mathf::Clamp01(painted.r * light),
                                engine::Mathf::Clamp01(painted.g * light),
                                engine::Mathf::Clamp01(painted.b * light), painted.a};
        // Fully grey is a dimmed grey of the same brightness.
        const float level = (0.3f * lit.r + 0.59f * lit.g + 0.11f * lit.b) * 0.7f;
        // A lit pure red has level 0.3 x 0.7 = 0.21; at half grey it becomes (0.605, 0.105,
        // 0.105).
        const engine::Color dull = engine::Color::Lerp(lit, {level, level, level, lit.a}, grey);
        return engine::Color{dull.r, dull.g, dull.b, painted.a};
    };
    engine::Shader::Register(shader);
}

void WoodenBlockBase::Init() {
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    m_BoxCollider = GetComponent<engine::BoxCollider>();
    for (size_t k = 0; k < m_Blocks.size(); ++k) {
        engine::GameObject* look = m_Blocks[k].get();
        engine::Renderer* renderer = look ? look->GetComponent<engine::Renderer>() : nullptr;
        m_Renderer[k] = renderer;
        if (!renderer) continue;
        // Each block greys and lights on its own: its looks draw with their own copies.
        m_Material[k] = renderer->material ? std::make_shared<engine::Material>(*renderer->material)
                                           : std::make_shared<engine::Material>();
        // The renderer must draw with the very copy kept in m_Material, or later SetFloat calls
        // would not show.
        renderer->material = m_Material[k];
    }
    if (m_Blocks[0]) m_Blocks[0]->SetActive(true);
    if (m_Blocks[1]) m_Blocks[1]->SetActive(false);
    isDestroyed = false;
}

void WoodenBlockBase::SetShadowLayerIsOnUi(bool isOn) {
    if (!m_ShadowObj) return;
    const int layer = engine::LayerMask::NameToLayer(isOn ? "WoodenBlock" : "Default");
    // An unknown layer name comes back negative and falls back to layer 0.
    Velorn::CustomExtensions::SetAllLayer(m_ShadowObj.get(), layer < 0 ? 0 : layer);
}

void WoodenBlockBase::HighLightSelf(bool isCan) {
    // Only the sitting look is lit; the released one keeps its brightness.
    if (m_Material[0]) m_Material[0]->SetFloat(kBrightness, isCan ? 1.8f : 1.2f);
}

void WoodenBlockBase::DarkSelf(bool isCan) {
    // Two fades running together would both push m_DarkValue. The value itself is kept, so a fade
    // that is turned round goes on from the shade already reached.
    if (m_BeDarkCoroutine) StopCoroutine(m_BeDarkCoroutine);
    m_BeDarkCoroutine = StartCoroutine(SetDark(isCan), "SetDark");
}

engine::Routine WoodenBlockBase::SetDark(bool isCan) {
    // A fade that ran out stopped just outside 0..1; the next one starts just inside.
    if (m_DarkValue < 0) m_DarkValue = 0.01f;
    // Without this reset the loop's condition would fail at once, and a block at 1.02 could never
    // fade back.
    if (m_DarkValue > 1) m_DarkValue = 0.99f;
    const float direction = isCan ? 1.0f : -1.0f;
    while (m_DarkValue >= 0 && m_DarkValue <= 1) {
        // The value advances twice a frame, once before each look is written, so the second look
        // is half a step ahead. A full fade takes about half a second: at 60 frames a second each
        // frame adds 1/30.
        m_DarkValue += direction * engine::Time::deltaTime();
        if (m_Material[0]) m_Material[0]->SetFloat(kGreyLevel, m_DarkValue);
        m_DarkValue += direction * engine::Time::deltaTime();
        if (m_Material[1]) m_Material[1]->SetFloat(kGreyLevel, m_DarkValue);
        co_await engine::WaitForFrame{};
    }
}

void WoodenBlockBase::DestroySelf() {
    // A block already on its way is not thrown again (the board may still name it for its cell).
    if (isDestroyed) return;
    HighLightSelf(false);
    if (engine::Rigidbody* body = m_Rigidbody.get()) {
        // A kinematic body does not respond to forces, so this has to come before the throw.
        body->isKinematic = false;
        const float vx = engine::Random::Range(-5.0f, 5.0f);
        const float vy = engine::Random::Range(10.0f, 15.0f);
        const float vz = engine::Random::Range(-10.0f, -5.0f);
        // VelocityChange ignores mass, so the ranges are speeds. The negative z sends the block
        // off the board towards the camera.
        body->AddForce({vx, vy, vz}, engine::ForceMode::VelocityChange);
        const float ax = engine::Random::Range(-15.0f, 15.0f);
        const float ay = engine::Random::Range(-15.0f, 15.0f);
        const float az = engine::Random::Range(-15.0f, 15.0f);
        body->AddTorque({ax, ay, az}, engine::ForceMode::VelocityChange);
    }
    if (m_Blocks[0]) m_Blocks[0]->SetActive(false);
    if (m_Blocks[1]) m_Blocks[1]->SetActive(true);
    isDestroyed = true;
    StartCoroutine(FallAway(), "FallAway");
}

engine::Routine WoodenBlockBase::FallAway() {
    // Released blocks would otherwise fall for ever, each one moved at every physics step.
    const float gone = transform()->position().y - kFallAwayDepth;
    while (transform()->position().y > gone)
        co_await engine::WaitForFrame{};
    engine::Object::Destroy(gameObject());
}
