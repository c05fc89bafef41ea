/*
 * Feeds an RGBA picture to libpng and collects the file in a string, which Write passes on to an
 * atomic file write. Encode owns the row pointers, text entries and output, while EncodeInto makes
 * the libpng calls, whose errors leave by a long jump. The pointers refer straight into the
 * caller's image and texts, which must stay unchanged during the call.
 */
#include "engine/render/png_encoder.h"

#include <png.h>

#include <csetjmp>

#include "engine/io/file_io.h"

namespace engine {

namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// Given no flush function, libpng would fall back on its own, which treats the output pointer as a
// C file.
void NoFlush(png_structp) {}

// libpng reports a failure by a jump back here; nothing on this frame needs unwinding, so every
// object with a destructor lives with the caller.
bool EncodeInto(const RgbaImage& image, std::vector<png_text>& texts, std::vector<png_bytep>& rows,
                std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Set once both structs exist and before the calls that can fail. An error returns here with a
    // nonzero value; the output may then hold part of a file, which Encode discards.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendToString, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Must come before png_write_info, which writes the text chunks; png_write_end is given no
    // info and adds none.
    if (!texts.empty()) png_set_text(png, info, texts.data(), static_cast<int>(texts.size()));
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::optional<std::string> PngEncoder::Encode(const RgbaImage& image, const TextChunks& texts) {
    if (image.width() <= 0 || image.height() <= 0) return std::nullopt;
    std::vector<png_text> chunks;
    for (const auto& [key, text] : texts) {
        png_text t{};
        t.compression = PNG_TEXT_COMPRESSION_NONE;
        // The casts only satisfy libpng's non-const fields; the strings are not modified.
        t.key = const_cast<char*>(key.c_str());
        t.text = const_cast<char*>(text.c_str());
        t.text_length = text.size();
        chunks.push_back(t);
    }
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    auto* base = const_cast<uint8_t*>(image.pixels().data());
    // Rows are packed without padding at 4 bytes a pixel: in a picture 100 wide, row 3 starts at
    // byte 1200.
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = base + y * static_cast<size_t>(image.width()) * 4;
    std::string out;
    if (!EncodeInto(image, chunks, rows, out)) return std::nullopt;
    return out;
}

bool PngEncoder::Write(const RgbaImage& image, const std::string& path, std::string* error) {
    std::optional<std::string> bytes = Encode(image);
    // Encoding finishes before the path is touched, so a failure here leaves an existing file as
    // it was.
    if (!bytes) {
        if (error) *error = "the picture could not be encoded";
        return false;
    }
    return FileIo::WriteAtomic(path, *bytes, error);
}

}  // namespace engine
