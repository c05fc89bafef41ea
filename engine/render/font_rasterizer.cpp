/*
 * Loads two font faces once and renders characters from them on demand into a cache keyed by
 * character, clamped size and weight. Find is the way in: it triggers Load, settles the key, and
 * calls FreeType when the cache has no entry. A failed load is remembered, so later calls return
 * nullptr without touching the files again.
 */
#include "engine/render/font_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "engine/core/debug_log.h"

namespace engine {

namespace {

// Sizes are clamped so that a huge font size cannot ask for a huge bitmap.
constexpr int kLargestPixelSize = 512;

}  // namespace

// Faces belong to the library that opened them, so they are released before it. The null checks
// let a partly finished load be cleaned up as well.
struct FontRasterizer::Faces {
    FT_Library library = nullptr;
    FT_Face regular = nullptr;
    FT_Face bold = nullptr;
    ~Faces() {
        if (bold) FT_Done_Face(bold);
        if (regular) FT_Done_Face(regular);
        if (library) FT_Done_FreeType(library);
    }
};

FontRasterizer& FontRasterizer::S() {
    static FontRasterizer instance;
    return instance;
}

FontRasterizer::~FontRasterizer() = default;

bool FontRasterizer::available() {
    return Load();
}

bool FontRasterizer::Load() {
    if (tried_) return faces_ != nullptr;
    // Set before anything can fail, so the files are tried once and the warning is logged once. On
    // failure the local Faces frees what was opened and faces_ stays null.
    tried_ = true;
    auto faces = std::make_unique<Faces>();
    std::filesystem::path folder(WENDRIX_FONT_DIR);
    std::string regular = (folder / "DejaVuSans.ttf").string();
    std::string bold = (folder / "DejaVuSans-Bold.ttf").string();
    if (FT_Init_FreeType(&faces->library) != 0 ||
        FT_New_Face(faces->library, regular.c_str(), 0, &faces->regular) != 0) {
        Debug::LogWarning("The screen picture shows no text: the font " + regular + " could not be read");
        return false;
    }
    // Without the bold face bold text is drawn regular.
    if (FT_New_Face(faces->library, bold.c_str(), 0, &faces->bold) != 0) faces->bold = nullptr;
    faces_ = std::move(faces);
    return true;
}

const Glyph* FontRasterizer::Find(char32_t c, int pixelSize, bool bold) {
    if (!Load()) return nullptr;
    // Size and weight are settled before the key is built, so sizes 600 and 2000 share the entry
    // for 512, and bold without a bold face shares the regular one.
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    bold = bold && faces_->bold;
    auto key = std::make_tuple(c, pixelSize, bold);
    if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
    FT_Face face = bold ? faces_->bold : faces_->regular;
    Glyph g;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Char(face, static_cast<FT_ULong>(c), FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        // FreeType gives the advance in 64ths of a pixel: 640 means 10 pixels.
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
        for (int y = 0; y < g.height; ++y) {
            // Rows in FreeType's bitmap lie pitch bytes apart, which can differ from the width, so
            // they are copied one at a time into a tightly packed array.
            const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
            std::copy(row, row + g.width, g.coverage.begin() + static_cast<ptrdiff_t>(y) * g.width);
        }
    }
    // A character that failed to render is cached as an empty glyph and not tried again. Map
    // entries do not move when others are added, so pointers handed out earlier stay valid.
    return &cache_.emplace(key, std::move(g)).first->second;
}

}  // namespace engine
