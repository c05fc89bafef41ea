/*
 * Draws laid-out text glyph by glyph, in two passes over each line. The first pass finds the
 * glyphs and adds up their advances, which gives the line's squeeze factor and starting point. The
 * second pass moves a pen along the line and paints each revealed glyph as a quad whose alpha
 * comes from the glyph's coverage. Positions are in the text's own space with y up, and the
 * context's map carries them into the picture.
 */
#include "engine/render/text_painter.h"

#include <cmath>

#include "engine/render/font_rasterizer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Where the baseline sits below the top of a line one font size times 1.2 high, in font sizes.
constexpr float kBaseline = 0.95f;
// How far an italic glyph leans: sideways per unit up.
constexpr float kSlant = 0.2f;

// Taps outside the glyph add nothing, so coverage fades out at its border instead of repeating the
// last pixel.
float CoverageAt(const Glyph& g, Vector2 p) {
    float coverage = 0;
    BilinearTaps(p.x, p.y, [&](int x, int y, float w) {
        if (x < 0 || y < 0 || x >= g.width || y >= g.height) return;
        coverage +=
            static_cast<float>(
                g.coverage[static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x)]) /
            255.0f * w;
    });
    return coverage;
}

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    // Local units per glyph pixel.
    float unitsPerPixel = 0;
    float advance = 0;
};

}  // namespace

void TextPainter::Paint(const Text& text, const PaintContext& context) {
    RectTransform* rt = text.rectTransform();
    if (!rt) return;
    TextLayout layout = text.layout();
    if (layout.lines.empty()) return;
    FontRasterizer& font = FontRasterizer::S();
    if (!font.available()) return;
    float pixelsPerUnit = context.toPicture.ScaleY();
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(pixelsPerUnit > 0)) return;
    // A negative limit reveals everything.
    size_t shown =
        text.maxVisibleCharacters < 0 ? layout.chars.size() : static_cast<size_t>(text.maxVisibleCharacters);
    float top = text.LayoutTop(layout);
    std::vector<PlacedGlyph> placed;
    for (const TextLayout::Line& line : layout.lines) {
        float lineTop = top;
        top -= line.height;
        if (line.range.begin >= shown) break;
        placed.clear();
        // Summed over the whole line, hidden characters included, so a line doesn't shift or
        // change its squeeze while it is being revealed.
        float natural = 0;
        for (size_t i = line.range.begin; i < line.range.end; ++i) {
            const TextStyle& style = layout.chars[i].style;
            // Glyphs are made at their size in the picture. Size 15 at 1.5 pixels a unit is 22.5,
            // rounded to 23, and unitsPerPixel = 15 / 23 undoes the rounding. The minimum of 1
            // keeps that division valid.
            int pixelSize =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(style.size) * pixelsPerUnit)));
            PlacedGlyph p;
            p.glyph = font.Find(layout.chars[i].c, pixelSize, style.bold);
            p.unitsPerPixel = static_cast<float>(style.size) / static_cast<float>(pixelSize);
            p.advance = p.glyph ? p.glyph->advance * p.unitsPerPixel : 0;
            natural += p.advance;
            placed.push_back(p);
        }
        // The measured width is the line's room; a font that needs more is narrowed into it.
        float squeeze = natural > line.range.width && natural > 0 ? line.range.width / natural : 1.0f;
        // With room for 90 and a natural width of 100, squeeze is 0.9 and the line is placed as 90
        // wide.
        float pen = text.LineStart(natural * squeeze);
        // Extra line height is split evenly above and below. With height 30, a LineHeight of 24
        // and font size 20, the baseline lies 3 + 19 = 22 below lineTop.
        float baseline = lineTop - (line.height - TextMetrics::LineHeight(line.fontSize)) / 2 -
                         kBaseline * static_cast<float>(line.fontSize);
        for (size_t i = line.range.begin; i < line.range.end && i < shown; ++i) {
            const PlacedGlyph& p = placed[i - line.range.begin];
            const StyledChar& ch = layout.chars[i];
            // A glyph without pixels, or one not found, paints nothing, but the pen still moves by
            // its advance.
            if (p.glyph && p.glyph->width > 0 && p.glyph->height > 0) {
                Color tint = context.Tint(text.CharColor(ch), text.material.get());
                float q = p.unitsPerPixel;
                // The lean is measured from the baseline: a point 10 units above it moves 2 to the
                // right, and one on it stays put.
                float slant = ch.style.italic ? kSlant : 0.0f;
                float glyphTop = static_cast<float>(p.glyph->top) * q;
                // Glyph pixels (x right, y down) to the text's own space.
                Affine2 toLocal{q * squeeze,
                                0,
                                -slant * q,
                                -q,
                                pen + static_cast<float>(p.glyph->left) * q * squeeze + slant * glyphTop,
                                baseline + glyphTop};
                const Glyph& g = *p.glyph;
                QuadPainter::Paint(context.image, context.toPicture.After(toLocal),
                                   Rect(0, 0, static_cast<float>(g.width), static_cast<float>(g.height)),
                                   context.clip, [&](Vector2 at) {
                                       Color c = tint;
                                       c.a *= CoverageAt(g, at);
                                       return c;
                                   });
            }
            pen += p.advance * squeeze;
        }
    }
}

}  // namespace engine
