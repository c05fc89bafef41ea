/*
 * Turns a text into a QR picture in three stages: Bytes converts it to the chosen character set,
 * libqrencode builds the module matrix, and Write paints that matrix onto a white pixel buffer.
 * The encoder's objects sit in unique_ptrs with their own deleters, so an exception part way still
 * frees them.
 */
#include "framework/features/dormant/barcode_writer.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/ui/text_metrics.h"

namespace Velorn {
namespace {

// The ECI designator of UTF-8.
constexpr unsigned int kUtf8Eci = 26;

struct InputFree {
    void operator()(QRinput* input) const { QRinput_free(input); }
};
struct CodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// The text's bytes in the character set, and whether readers must be told it is UTF-8.
std::string Bytes(const std::string& contents, const std::string& characterSet, bool* utf8) {
    if (characterSet == "UTF-8" || characterSet == "utf-8") {
        *utf8 = true;
        return contents;
    }
    if (characterSet == "ISO-8859-1") {
        *utf8 = false;
        std::string latin;
        for (char32_t c : engine::TextMetrics::Decode(contents)) {
            // ISO-8859-1 matches the first 256 code points, so U+00E9 becomes the single byte E9.
            if (c > 0xFF) throw std::invalid_argument("the text has characters outside ISO-8859-1");
            latin += static_cast<char>(c);
        }
        return latin;
    }
    throw std::invalid_argument("unknown character set " + characterSet);
}

}  // namespace

std::vector<engine::Color32> BarcodeWriter::Write(const std::string& contents) const {
    if (contents.empty()) throw std::invalid_argument("Found empty contents");
    int width = Options.Width, height = Options.Height, margin = std::max(0, Options.Margin);
    if (width <= 0 || height <= 0) throw std::invalid_argument("the QR picture has no pixels");
    bool utf8 = false;
    std::string bytes = Bytes(contents, Options.CharacterSet, &utf8);
    // Version 0 lets the library pick the smallest symbol that holds the data.
    std::unique_ptr<QRinput, InputFree> input(QRinput_new2(0, QR_ECLEVEL_L));
    if (!input) throw std::runtime_error("the QR encoder could not start");
    // The ECI header has to come before the bytes it describes, so it is appended first.
    if ((utf8 && QRinput_appendECIheader(input.get(), kUtf8Eci) != 0) ||
        QRinput_append(input.get(), QR_MODE_8, static_cast<int>(bytes.size()),
                       reinterpret_cast<const unsigned char*>(bytes.data())) != 0)
        throw std::invalid_argument("the text does not fit a QR code");
    std::unique_ptr<QRcode, CodeFree> code(QRcode_encodeInput(input.get()));
    if (!code) throw std::invalid_argument("the text does not fit a QR code");

    int modules = code->width;
    int side = modules + 2 * margin;
    // With 21 modules and margin 1, side is 23; a 256 x 256 picture gives scale 11, 253 pixels
    // used and an offset of 1. The minimum of 1 keeps the divisions below from dividing by zero.
    int scale = std::max(1, std::min(width / side, height / side));
    int left = (width - side * scale) / 2;
    int top = (height - side * scale) / 2;
    const engine::Color32 dark{0, 0, 0, 255}, light{255, 255, 255, 255};
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), light);
    for (int y = 0; y < height; ++y) {
        int row = (y - top) / scale - margin;
        // Integer division rounds towards zero, so with margin 0 a y just above top would yield
        // row 0; the test on y itself excludes it.
        if (y < top || row < 0 || row >= modules) continue;
        for (int x = 0; x < width; ++x) {
            int column = (x - left) / scale - margin;
            if (x < left || column < 0 || column >= modules) continue;
            // The lowest bit of a module's byte is its colour, 1 for dark; the other bits hold
            // symbol details.
            if (code->data[row * modules + column] & 1) pixels[static_cast<size_t>(y) * width + x] = dark;
        }
    }
    return pixels;
}

}  // namespace Velorn
