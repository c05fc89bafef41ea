// UICenterHelper: centres an icon and a label side by side as one row on x = 0.
#pragma once

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Velorn {

class UICenterHelper {
  public:
    // The image pivoted at its centre, the text at its left edge; `offset` is the gap between.
    // Both keep their y and z. Nothing when either is missing.
    static void CenterImageWithText(engine::Image* img, engine::Text* text, float offset);
};

}  // namespace Velorn
