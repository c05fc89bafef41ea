/*
 * Maps progress to eased progress with one closed formula a curve. Nothing is kept between calls,
 * so a tween may ask for times in any order, backwards included. The ends are settled before the
 * curve is chosen, and the formulas only see t strictly between 0 and 1.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine::tween {

namespace {
constexpr float kPi = 3.14159265358979f;
}

float Evaluate(Ease ease, float t, float s, float period) {
    if (t <= 0) return 0;
    // OutElastic needs this exact end: with the defaults its formula gives about 1.0005 at t = 1.
    if (t >= 1) return 1;
    if (s < 0) s = kDefaultOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (1 - t) * (1 - t));
        case Ease::InBack:
            // Below zero while t is under s / (s + 1), about 0.63 with the default overshoot.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            // The halves meet at 0.5 whatever k is: u = 1 gives 1 / 2 here, and u = -1 gives (-1 +
            // 2) / 2 below.
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((k + 1) * u - k) / 2;
            }
            float u = 2 * t - 2;
            return (u * u * ((k + 1) * u + k) + 2) / 2;
        }
        case Ease::OutElastic: {
            // The amplitude given as overshootOrAmplitude (default: none above 1).
            float a = s == kDefaultOvershoot || s < 1 ? 1.0f : s;
            float p = period > 0 ? period : kDefaultPeriod;
            // Shifts the sine so that it is -1 / a at t = 0, which makes the curve start at 0.
            // asin needs 1 / a to be at most 1, hence the floor on a. With a = 1 and p = 0.3 the
            // shift is 0.075.
            float shift = p / (2 * kPi) * std::asin(1 / a);
            return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / p) + 1;
        }
    }
    return t;
}

}  // namespace engine::tween
