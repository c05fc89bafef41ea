// QRCodeHelper: renders a text as a QR code picture, alone or drawn into a corner of a copy of
// another picture. Positions of the nested form count from the bottom-left pixel. One encoder
// serves every call; main thread only.
#pragma once
#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/assets/texture_2d.h"
#include "framework/features/dormant/barcode_writer.h"

namespace Velorn {

enum class QRCodeNestPosEnum : int { LeftBottom = 0, RightBottom = 1 };

class QRCodeHelper {
  public:
    static constexpr int kMinSize = 256;

    // A width x height picture of the code, its pixels set and not yet applied. Null, with the
    // error "二维码分辨率不可低于256", when either side is below 256; null with an error line when the
    // text cannot be encoded. Without options: "UTF-8", the given size, a margin of 1 module.
    static std::shared_ptr<engine::Texture2D> GenQRCodeTexture(
        const std::string& formatStr, int width, int height, const QrCodeEncodingOptions* options = nullptr);
    // An opaque copy of srcTex with a width x height code drawn over it: LeftBottom at
    // (offsetX, offsetY), RightBottom at (srcTex width - offsetX - width, offsetY); another value
    // draws no code. Applied. Null when the code cannot be made.
    static std::shared_ptr<engine::Texture2D> GenNestedQRCodeTexture(
        const engine::Texture& srcTex, const std::string& formatStr, QRCodeNestPosEnum posEnum, int offsetX,
        int offsetY, int width, int height, const QrCodeEncodingOptions* options = nullptr);
    // Copies `from` into `into` with from's bottom-left pixel at (x, y) of into (bottom-left
    // origin); what falls outside is left out.
    static void DrawInto(engine::Texture2D& into, const engine::Texture& from, int x, int y);

    // A width x height RGBA picture of colours given rows from the top, not yet applied.
    static std::shared_ptr<engine::Texture2D> MakeTexture(const std::vector<engine::Color32>& pixels,
                                                          int width, int height);

    // The shared encoder, made on first use.
    static BarcodeWriter* barcodeWriter();
};

}  // namespace Velorn
