/*
 * Encodes a text to colours with one shared writer, turns them into a texture and, for the nested
 * form, draws that texture over a copy of the source picture. Colours and texture rows are stored
 * from the top, while DrawInto takes positions from the bottom and converts them.
 */
#include "framework/features/dormant/qr_code_helper.h"

#include "engine/core/resettable.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {
struct WriterTag {};
}  // namespace

BarcodeWriter* QRCodeHelper::barcodeWriter() {
    auto& writer = engine::Resettable<WriterTag, std::unique_ptr<BarcodeWriter>>();
    // Tested on every call, so a writer is made whenever the holder is empty. The holder keeps
    // ownership; callers must not delete the pointer.
    if (!writer) writer = std::make_unique<BarcodeWriter>();
    return writer.get();
}

std::shared_ptr<engine::Texture2D> QRCodeHelper::GenQRCodeTexture(const std::string& formatStr, int width,
                                                                  int height,
                                                                  const QrCodeEncodingOptions* options) {
    if (width < kMinSize || height < kMinSize) {
        Log::e("二维码分辨率不可低于256");
        return nullptr;
    }
    BarcodeWriter* writer = barcodeWriter();
    // The writer is shared, so its options are replaced on every call; otherwise those of the
    // previous call would remain in force.
    writer->Options = options ? *options : QrCodeEncodingOptions{};
    // The picture is width x height whatever size the options name.
    writer->Options.Width = width;
    // MakeTexture reads width * height colours without a bounds check, so the encoder has to work
    // with this same size.
    writer->Options.Height = height;
    std::vector<engine::Color32> pixels;
    try {
        pixels = writer->Write(formatStr);
    } catch (const std::exception& e) {
        Log::e("QR code of \"{0}\" not made: {1}", formatStr, e.what());
        return nullptr;
    }
    return MakeTexture(pixels, width, height);
}

std::shared_ptr<engine::Texture2D> QRCodeHelper::MakeTexture(const std::vector<engine::Color32>& pixels,
                                                             int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y, pixels[static_cast<size_t>(y) * width + x]);
    }
    return texture;
}

void QRCodeHelper::DrawInto(engine::Texture2D& into, const engine::Texture& from, int x, int y) {
    for (int row = 0; row < from.height(); ++row) {
        // Rows from the bottom in both pictures, stored from the top.
        int intoRow = into.height() - 1 - (y + row);
        // With a target 600 high, a source 256 high and y = 10, row 0 copies source row 255 to
        // target row 589, and row 255 copies source row 0 to target row 334.
        int fromRow = from.height() - 1 - row;
        for (int column = 0; column < from.width(); ++column)
            into.SetPixel32(x + column, intoRow, from.GetPixel32(column, fromRow));
    }
}

std::shared_ptr<engine::Texture2D> QRCodeHelper::GenNestedQRCodeTexture(
    const engine::Texture& srcTex, const std::string& formatStr, QRCodeNestPosEnum posEnum, int offsetX,
    int offsetY, int width, int height, const QrCodeEncodingOptions* options) {
    std::shared_ptr<engine::Texture2D> code = GenQRCodeTexture(formatStr, width, height, options);
    if (!code) return nullptr;
    auto result = std::make_shared<engine::Texture2D>(srcTex.width(), srcTex.height(),
                                                      engine::TextureFormat::RGB24, false);
    DrawInto(*result, srcTex, 0, 0);
    switch (posEnum) {
        case QRCodeNestPosEnum::LeftBottom:
            DrawInto(*result, *code, offsetX, offsetY);
            break;
        case QRCodeNestPosEnum::RightBottom:
            // offsetX is the gap at the right edge: a source 1000 wide, an offset of 20 and a code
            // 256 wide give x = 724, so the code covers columns 724 to 979.
            DrawInto(*result, *code, srcTex.width() - offsetX - width, offsetY);
            break;
    }
    result->Apply();
    return result;
}

}  // namespace Velorn
