/*
 * Moves a cloud along one random path after another. RandomPath draws the values of a path, and
 * Update advances the position with them until the cloud leaves the rectangle, then asks for the
 * next path.
 */
#include "framework/ui/anim/dormant/cloud_anim.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/core/numbers/random_helper.h"

namespace Velorn {

namespace {
constexpr float kMinSpeed = 30;
constexpr float kMinSwing = 15;
constexpr float kWaveFrequency = 0.03f;
}  // namespace

void CloudAnim::Awake() {
    m_OriPosition = transform()->localPosition();
    RandomPath(true);
}

void CloudAnim::RandomPath(bool ori) {
    int d = RandomHelper::Range(0, 10);
    auto speed = static_cast<float>(static_cast<int>(RandomHelper::Range(kMinSpeed, m_SpeedX)));
    // Measured from the position stored in Awake, so heights do not add up from path to path.
    m_BaseY = m_OriPosition.y + static_cast<float>(RandomHelper::Range(10, 100));
    if (d >= 6) {
        m_CurrentSpeed = -speed;
        if (!ori) transform()->localPosition({m_Rect.xMax(), m_BaseY, 0});
    } else {
        m_CurrentSpeed = speed;
        if (!ori) transform()->localPosition({m_Rect.xMin(), m_BaseY, 0});
    }
    m_R = RandomHelper::Range(kMinSwing, m_Rect.height);
}

void CloudAnim::Update() {
    engine::Vector3 p = transform()->localPosition();
    float x = p.x + m_CurrentSpeed * engine::Time::deltaTime();
    // The wave depends on x, not on time: the height is m_BaseY at x = 0 and peaks near x = 52,
    // where 0.03 * x is about a quarter turn.
    float y = m_BaseY + std::sin(kWaveFrequency * x) * m_R;
    transform()->localPosition({x, y, p.z});
    if (x > m_Rect.xMax() || x < m_Rect.xMin()) RandomPath(false);
}

}  // namespace Velorn
