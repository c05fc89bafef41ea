#include "engine/assets/image_decoder.h"
#include "engine/assets/jpeg_errors.h"

namespace engine {
namespace {

// Decodes into `rgba` (sized here once the header passed `fits`). No object with a destructor lives
// in this function: a jump from the decoder may leave it at any point.
bool ReadJpeg(const unsigned char* data, unsigned long size, std::vector<uint8_t>* rgba, int* width,
              int* height, bool (*fits)(int64_t, int64_t)) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = errors.Install();
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !fits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    size_t stride = static_cast<size_t>(info.output_width) * 4;
    rgba->resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgba->data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<ImageDecoder::Image> ImageDecoder::DecodeJpeg(std::string_view encoded) {
    Image image;
    if (!ReadJpeg(reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size(), &image.rgba,
                  &image.width, &image.height, &FitsBudget))
        return std::nullopt;
    return image;
}

}  // namespace engine
