// BarcodeWriter: the QR encoder (libqrencode, error correction level L): a text becomes a picture of
// Options.Width x Options.Height pixels: dark modules black on white, with a quiet zone of
// Options.Margin modules, scaled by the largest whole factor that fits and centred. Texts are
// encoded as bytes of Options.CharacterSet ("UTF-8", announced to readers with its ECI
// designator, or "ISO-8859-1").
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Velorn {

struct QrCodeEncodingOptions {
    std::string CharacterSet = "UTF-8";
    int Width = 0;
    int Height = 0;
    // In modules.
    int Margin = 1;
};

class BarcodeWriter {
  public:
    QrCodeEncodingOptions Options;

    // Width x Height colours, rows from the top. Throws std::invalid_argument for an empty text,
    // an unknown character set, a text that a QR code cannot hold, or a size without pixels.
    std::vector<engine::Color32> Write(const std::string& contents) const;
};

}  // namespace Velorn
