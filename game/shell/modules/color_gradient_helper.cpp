/*
 * Finds the segment that a fraction falls in and blends the colours at its two ends, alpha
 * included.
 */
#include "game/shell/modules/color_gradient_helper.h"

namespace Halvane::Game {

engine::Color ColorGradientHelper::CalcualteColor(std::span<const engine::Color> colors, float percent) {
    if (colors.empty()) return engine::Color::clear();
    const int n = static_cast<int>(colors.size()) - 1;
    // One colour has no step to divide by.
    if (n == 0 || percent >= 1) return colors.back();
    const float step = 1.0f / static_cast<float>(n);
    // With three colours and percent 0.75, n is 2, step 0.5, i 1 and t 0.5: an even mix of the
    // second and third.
    const int i = static_cast<int>(percent / step);
    if (i < 0) return colors.front();
    // Rounding in the division could bring i to n, and i + 1 would then pass the end.
    if (i >= n) return colors.back();
    const float t = (percent - step * static_cast<float>(i)) / step;
    const engine::Color& a = colors[static_cast<size_t>(i)];
    const engine::Color& b = colors[static_cast<size_t>(i) + 1];
    return engine::Color((1 - t) * a.r + t * b.r, (1 - t) * a.g + t * b.g, (1 - t) * a.b + t * b.b,
                         (1 - t) * a.a + t * b.a);
}

}  // namespace Halvane::Game
