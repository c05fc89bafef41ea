/*
 * Draws a canvas in memory and then puts it on a RawImage in one step. A click on the button runs
 * DrowQRCode, which gets the code picture from ShowQRCode, which in turn takes its colours from
 * GeneQRCode. Placing the pictures is left to QRCodeHelper::DrawInto.
 */
#include "framework/features/dormant/qr_code_draw_demo.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/log/log.h"
#include "framework/features/dormant/qr_code_helper.h"

namespace Velorn {

void QRCodeDrawDemo::Start() {
    if (engine::Button* button = DrawButton.get())
        button->onClick += engine::Delegate<void()>::Guarded(this, [this] { DrowQRCode(QRCodeText); });
}

std::vector<engine::Color32> QRCodeDrawDemo::GeneQRCode(const std::string& formatStr, int width, int height) {
    // The member BarcodeWriter hides the class of that name here, hence the Velorn:: qualifier.
    BarcodeWriter = std::make_shared<Velorn::BarcodeWriter>();
    BarcodeWriter->Options = QrCodeEncodingOptions{"UTF-8", width, height, 1};
    return BarcodeWriter->Write(formatStr);
}

std::shared_ptr<engine::Texture2D> QRCodeDrawDemo::ShowQRCode(const std::string& str, int width, int height) {
    std::shared_ptr<engine::Texture2D> texture =
        QRCodeHelper::MakeTexture(GeneQRCode(str, width, height), width, height);
    texture->Apply();
    return texture;
}

void QRCodeDrawDemo::DrowQRCode(const std::string& formatStr) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    int width = static_cast<int>(rect->rect().width);
    int height = static_cast<int>(rect->rect().height);
    auto canvas = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGB24, false);
    // DrawInto counts y from the bottom. On a canvas 600 high, a picture 100 high starts at 490
    // and ends at row 589, leaving 10 rows free above it.
    if (m_TextTest)
        QRCodeHelper::DrawInto(*canvas, *m_TextTest, kEdge, height - m_TextTest->height() - kEdge);
    // Applied before the encoding, which may throw, so the canvas can be shown either way.
    canvas->Apply();
    try {
        std::shared_ptr<engine::Texture2D> code = ShowQRCode(formatStr, kCodeSize, kCodeSize);
        QRCodeHelper::DrawInto(*canvas, *code, width - kCodeSize - kEdge, kEdge);
        canvas->Apply();
    } catch (const std::exception& e) {
        // A text no code can hold: the canvas shows the test picture alone.
        Log::e(e);
    }
    if (engine::RawImage* shown = QRCode.get()) shown->texture = canvas;
}

}  // namespace Velorn
