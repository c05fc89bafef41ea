// TextPainter: paints a text into the screen picture. Lines and their places come from the text's
// deterministic layout; the font's glyphs are drawn within each line's measured box (a line the font
// draws wider is narrowed to fit), so the picture never moves the layout. Bold uses the bold face,
// italic slants the glyphs, a colour tag replaces the text's colour, and only the characters revealed
// are drawn.
#pragma once
#include "engine/render/quad_painter.h"

namespace engine {

class Text;

class TextPainter {
  public:
    static void Paint(const Text& text, const PaintContext& context);
};

}  // namespace engine
