// FontRasterizer: turns characters into coverage bitmaps with FreeType, from DejaVu Sans (regular and
// bold). It only draws: where a character goes is the deterministic text layout's business. The
// fonts load on first use; glyphs stay cached for the run. Without the font files nothing is drawn
// (one warning says so).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

struct Glyph {
    int width = 0;
    int height = 0;
    // From the pen position on the baseline to the bitmap's left edge and up to its top edge.
    int left = 0;
    int top = 0;
    // How far the font's own pen moves after it, in pixels.
    float advance = 0;
    // One coverage byte a pixel, rows from the top.
    std::vector<uint8_t> coverage;
};

class FontRasterizer {
  public:
    static FontRasterizer& S();

    // The glyph at `pixelSize` pixels an em; nullptr when no font could be loaded.
    const Glyph* Find(char32_t c, int pixelSize, bool bold);
    bool available();

    ~FontRasterizer();

  private:
    FontRasterizer() = default;
    struct Faces;
    bool Load();

    std::unique_ptr<Faces> faces_;
    bool tried_ = false;
    std::map<std::tuple<char32_t, int, bool>, Glyph> cache_;
};

}  // namespace engine
