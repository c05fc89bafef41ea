// UICenterHelper (the game's own): centres an image and a text, or two texts, side by side about
// their parent's centre, `offset` apart, by their preferred widths. Local y and z stay.
#pragma once
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class UICenterHelper {
  public:
    static void CenterImageWithText(engine::Image* image, engine::Text* text, float offset);
    static void CenterTextWithText(engine::Text* first, engine::Text* second, float offset);
};

}  // namespace Halvane::Game
