/*
 * Derives the orthographic size, half the visible height in world units, from the reference
 * resolution and the screen's aspect.
 */
#include "framework/ui/metrics/dormant/camera_size_adjuster.h"

#include "engine/core/game_object.h"
#include "engine/io/application.h"

namespace Velorn {

void CameraSizeAdjuster::Awake() {
    Adjust();
}

void CameraSizeAdjuster::Adjust() {
    engine::Camera* camera = m_Camera.get();
    if (!camera) camera = GetComponent<engine::Camera>();
    auto screenWidth = static_cast<float>(engine::Screen::width());
    auto screenHeight = static_cast<float>(engine::Screen::height());
    // Written as negated comparisons so that a NaN pixels-per-unit is turned away too.
    if (!camera || !(m_ReferencePixelsPerUnit > 0) || !(screenWidth > 0) || !(screenHeight > 0)) return;
    float h = m_ReferenceResolution.y / m_ReferencePixelsPerUnit;
    float w = m_ReferenceResolution.x / m_ReferencePixelsPerUnit;
    float aspect = screenWidth / screenHeight;
    float size;
    // A 1280 by 720 design at 100 pixels per unit is 12.8 by 7.2. On a 1024 by 768 screen, size
    // 3.6 shows a width of 9.6, so fitting raises it to 4.8.
    if (m_MatchMode == MatchMode::Height) {
        size = h / 2;
        // The design's width would be cut off.
        if (m_NeedFit && size * 2 * aspect < w) size = w / (2 * aspect);
    } else {
        size = screenWidth / (aspect * 2 * m_ReferencePixelsPerUnit);
        if (m_NeedFit && size * 2 < h) size = h / 2;
    }
    camera->orthographicSize = size;
}

}  // namespace Velorn
