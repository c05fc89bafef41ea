/*
 * Compresses RGBA pixels to JPEG bytes in memory through libjpeg. Encode checks the input and owns
 * the output buffer, while WriteJpeg drives the library and turns its errors into a false result.
 * The two are separate because errors leave WriteJpeg by a jump, which would skip destructors.
 */
#include "engine/render/jpeg_encoder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/jpeg_errors.h"
#include "engine/assets/texture.h"

namespace engine {
namespace {

// Encodes into a buffer the library allocates (freed by the caller). No object with a destructor
// lives in this function: a jump from the encoder may leave it at any point.
bool WriteJpeg(int width, int height, const uint8_t* rgba, int quality, unsigned char** out,
               unsigned long* size) {
    jpeg_compress_struct info;
    JpegErrors errors;
    info.err = errors.Install();
    // A library error after this point comes back here with a non-zero value; the compressor is
    // released and the call fails.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    // Must be set before jpeg_set_defaults, which picks the file's colour space from it. The
    // fourth byte of a pixel is skipped, as JPEG has no alpha.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    size_t stride = static_cast<size_t>(width) * 4;
    // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the row.
    while (info.next_scanline < info.image_height) {
        auto row = const_cast<JSAMPROW>(rgba + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<std::string> JpegEncoder::Encode(int width, int height, const std::vector<uint8_t>& rgba,
                                               int quality) {
    // The exact size match keeps the row pointers inside the array: a 2 by 2 picture needs 16
    // bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return std::nullopt;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool ok = WriteJpeg(width, height, rgba.data(), std::clamp(quality, 1, 100), &buffer, &size);
    std::optional<std::string> bytes;
    if (ok && buffer) bytes.emplace(reinterpret_cast<const char*>(buffer), size);
    // The library allocates the buffer with malloc, so it is freed the same way, after the bytes
    // were copied. Freeing null does nothing.
    std::free(buffer);
    return bytes;
}

std::optional<std::string> JpegEncoder::Encode(const Texture& texture, int quality) {
    return Encode(texture.width(), texture.height(), texture.pixels(), quality);
}

}  // namespace engine
