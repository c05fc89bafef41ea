// ImageSlider: a fill bar with a "{0}/{1}" text and an optional head marker at the fill's end.
// A scene component; the template sets its parts.
#pragma once
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class ImageSlider : public engine::Component {
  public:
    engine::Ref<engine::Image> m_SliderImg;
    engine::Ref<engine::RectTransform> m_SliderHead;
    engine::Ref<engine::Text> m_SliderText;

    // The text "cur/max", the fill cur / max and the head at that part of the bar's width; a
    // maximum of 0 or less counts as an empty bar.
    void Set(float curValue, float maxValue);
    void SetText(const std::string& text);
};

}  // namespace Halvane::Game
