// QRCodeDrawDemo: a scene component that shows what the QR helper draws: its button draws the test
// picture into the top-left corner of a canvas of the component's on-screen size and a 256 x 256
// code of QRCodeText into the bottom-right corner, 10 pixels from the edges, and shows the canvas
// on QRCode.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/assets/texture_2d.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "framework/features/dormant/barcode_writer.h"

namespace Velorn {

class QRCodeDrawDemo : public engine::Component {
  public:
    static constexpr int kCodeSize = 256;
    static constexpr int kEdge = 10;

    // Set in the scene.
    std::shared_ptr<engine::Texture> m_TextTest;
    engine::Ref<engine::RawImage> QRCode;
    engine::Ref<engine::Button> DrawButton;
    std::string QRCodeText;
    // The encoder of the last encoding.
    std::shared_ptr<Velorn::BarcodeWriter> BarcodeWriter;

    // The code's colours, rows from the top, from a new encoder ("UTF-8", the size, margin 1).
    std::vector<engine::Color32> GeneQRCode(const std::string& formatStr, int width, int height);
    // An applied width x height picture of the code. Both throw std::invalid_argument for a text
    // no code can hold.
    std::shared_ptr<engine::Texture2D> ShowQRCode(const std::string& str, int width, int height);
    // A text no code can hold is an error line; the test picture is shown alone.
    void DrowQRCode(const std::string& formatStr);

  protected:
    void Start() override;
};

}  // namespace Velorn
