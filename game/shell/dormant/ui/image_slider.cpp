/*
 * Shows a value as text, fill and head position, each part optional.
 */
#include "game/shell/dormant/ui/image_slider.h"

#include "framework/core/format/string_format.h"

namespace Halvane::Game {

void ImageSlider::Set(float curValue, float maxValue) {
    SetText(Velorn::Format("{0}/{1}", curValue, maxValue));
    // A maximum of 0 or less gives 0 instead of a division; 30 of 120 gives 0.25, which puts the
    // head at x 50 on an image 200 wide.
    float part = maxValue > 0 ? curValue / maxValue : 0;
    if (m_SliderImg) m_SliderImg->fillAmount(part);
    if (m_SliderHead && m_SliderImg)
        m_SliderHead->anchoredPosition({part * m_SliderImg->rectTransform()->rect().width, 0});
}

void ImageSlider::SetText(const std::string& text) {
    if (m_SliderText) m_SliderText->text = text;
}

}  // namespace Halvane::Game
