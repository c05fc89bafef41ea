// Ease: the easing curves of the tweening library. Evaluate maps the linear progress 0..1 of a tween
// onto the eased progress; every curve starts at 0 and ends at 1.
#pragma once

namespace engine::tween {

enum class Ease {
    Unset = 0,  // the library's default (OutQuad unless the settings say otherwise)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuint,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic
};

// The curve's defaults: the overshoot of the Back curves, and the amplitude and the period (as a
// fraction of the tween) of OutElastic.
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultPeriod = 0.3f;

// `overshootOrAmplitude` and `period` below 0 take the defaults. An amplitude below 1 counts as 1.
float Evaluate(Ease ease, float t, float overshootOrAmplitude = -1, float period = -1);

}  // namespace engine::tween
