/*
 * Checks the QR code pictures in two ways: by reading single pixels, and by writing a picture to a
 * PNG file that the external zbarimg program decodes. The fixture supplies that decoder and a
 * gradient source whose colours tell where a pixel came from. Tests that decode ask for the tool
 * first; the others get by with pixels and log lines. The nested picture is compared with a plain
 * code made from the same text and size, which relies on equal input giving equal modules.
 */
#include "framework/features/dormant/qr_code_helper.h"

#include "engine/render/png_encoder.h"
#include "support/required_tools.h"
#include "support/shell.h"
#include "support/world_fixture.h"

namespace {

using namespace Velorn;
using engine::Color32;

bool Dark(Color32 c) {
    // Looks at red alone, which is enough for grey pixels; on the gradient source it would answer
    // by column.
    return c.r < 128;
}

class QrCodeTest : public testing_support::WorldTest {
  protected:
    // What zbarimg reads from the picture written as a PNG file; empty when it finds no code.
    std::string Decode(const engine::Texture& texture) {
        engine::RgbaImage image(texture.width(), texture.height());
        for (int y = 0; y < texture.height(); ++y) {
            for (int x = 0; x < texture.width(); ++x)
                image.Set(x, y, texture.GetPixel32(x, y));
        }
        // The counter gives each call within a test its own file, code1.png, code2.png and so on,
        // so a failed write cannot leave an earlier picture to be decoded.
        std::string path = dataDir() + "/code" + std::to_string(++m_Written) + ".png";
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_TRUE(engine::PngEncoder::Write(image, path));
        std::string out = testing_support::RunShell("zbarimg --raw -q '" + path + "' 2>/dev/null");
        // zbarimg ends its result with a newline. Only one is removed, so a newline belonging to
        // the text would stay.
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    // A source picture whose every pixel differs from its neighbours': x in red, y in green.
    static engine::Texture Gradient(int width, int height) {
        // Blue 200 and alpha 90 are the same in every pixel. Blue 200 marks a pixel as source, as
        // black and white have 0 or 255 there; alpha 90 shows whether a copy was made opaque.
        std::vector<uint8_t> rgba;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                rgba.insert(rgba.end(),
                            {static_cast<uint8_t>(x % 256), static_cast<uint8_t>(y % 256), 200, 90});
        }
        return engine::Texture("src", width, height, std::move(rgba));
    }

  private:
    int m_Written = 0;
};

TEST_F(QrCodeTest, TheCodeReadsBackAsItsText) {
    WENDRIX_REQUIRE_TOOLS("zbarimg");
    struct Case {
        std::string text;
        int width, height;
    } cases[] = {
        {"https://wendrix.example/invite?code=7F3A", 256, 256},
        {"Wendrix 拼图 ✓ Zoë", 300, 400},
        {std::string(600, 'w') + "end", 512, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::shared_ptr<engine::Texture2D> code = QRCodeHelper::GenQRCodeTexture(c.text, c.width, c.height);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->width(), c.width);
        EXPECT_EQ(code->height(), c.height);
        EXPECT_EQ(code->applyCount(), 0) << "the caller applies it";
        EXPECT_EQ(Decode(*code), c.text);
    }
}

TEST_F(QrCodeTest, ASideBelow256GivesNoPicture) {
    // Each side is tried at 255 while the other is 400, so a check of one side or of the area
    // would not pass; 256 by 256 fixes the limit as inclusive.
    struct Case {
        int width, height;
        bool made;
    } cases[] = {{255, 400, false}, {400, 255, false}, {0, 0, false}, {256, 256, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Without this the error line of a refused size would still be in the log for 256x256,
        // which expects none.
        log().Clear();
        EXPECT_EQ(QRCodeHelper::GenQRCodeTexture("text", c.width, c.height) != nullptr, c.made);
        EXPECT_EQ(log().Contains(engine::LogType::Error, "二维码分辨率不可低于256"), !c.made);
    }
    // The source has room for a 200 by 256 code, so lack of space cannot be the reason for the
    // null result.
    engine::Texture src = Gradient(300, 300);
    EXPECT_EQ(
        QRCodeHelper::GenNestedQRCodeTexture(src, "text", QRCodeNestPosEnum::LeftBottom, 0, 0, 200, 256),
        nullptr);
}

TEST_F(QrCodeTest, ATextTheCodeCannotHoldIsAnErrorLine) {
    // 8000 characters are more than the largest QR code holds, which is 2953 bytes or 7089 digits.
    for (const std::string& text : {std::string(), std::string(8000, 'x')}) {
        SCOPED_TRACE(text.size());
        log().Clear();
        EXPECT_EQ(QRCodeHelper::GenQRCodeTexture(text, 256, 256), nullptr);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "QR code of"));
    }
}

TEST_F(QrCodeTest, TheMarginOfTheOptionsWidensTheQuietZone) {
    // Goes column by column, so the first hit is the left edge of the code; -1 stands for a
    // picture without a dark pixel.
    auto firstDarkColumn = [](const engine::Texture& t) {
        for (int x = 0; x < t.width(); ++x) {
            for (int y = 0; y < t.height(); ++y) {
                if (Dark(t.GetPixel32(x, y))) return x;
            }
        }
        return -1;
    };
    // The options carry 999 where the call asks for 256, and the arguments win; 6 is the margin.
    QrCodeEncodingOptions wide{"UTF-8", 999, 999, 6};
    auto narrow = QRCodeHelper::GenQRCodeTexture("margin", 256, 256);
    auto widened = QRCodeHelper::GenQRCodeTexture("margin", 256, 256, &wide);
    ASSERT_TRUE(narrow && widened);
    EXPECT_EQ(widened->width(), 256) << "the picture keeps the asked size";
    // With the picture size fixed, a wider margin has to take its room from the code, which moves
    // the first dark column to the right.
    EXPECT_GT(firstDarkColumn(*widened), firstDarkColumn(*narrow));
}

// Positions count from the bottom-left pixel: RightBottom with offset 10 and width 256 on a
// 1000-pixel source has its left edge at x = 734.
TEST_F(QrCodeTest, TheNestedCodeSitsInItsCornerOverAnOpaqueCopy) {
    engine::Texture src = Gradient(1000, 400);
    auto code = QRCodeHelper::GenQRCodeTexture("nested", 256, 256);
    ASSERT_NE(code, nullptr);
    // Turns a row counted from below into the row GetPixel32 takes: in the 400-pixel source, y =
    // 20 reads row 379.
    auto bottomUp = [](const engine::Texture& t, int x, int y) {
        return t.GetPixel32(x, t.height() - 1 - y);
    };
    struct Case {
        QRCodeNestPosEnum pos;
        int left;
    } cases[] = {{QRCodeNestPosEnum::RightBottom, 734}, {QRCodeNestPosEnum::LeftBottom, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        auto nested = QRCodeHelper::GenNestedQRCodeTexture(src, "nested", c.pos, 10, 20, 256, 256);
        ASSERT_NE(nested, nullptr);
        EXPECT_EQ(nested->applyCount(), 1);
        EXPECT_EQ(nested->format(), engine::TextureFormat::RGB24);
        // The steps sample the square instead of reading all 65536 pixels, and ASSERT stops at the
        // first wrong one instead of printing a line for each.
        for (int y = 0; y < 256; y += 5) {
            for (int x = 0; x < 256; x += 3)
                ASSERT_EQ(bottomUp(*nested, c.left + x, 20 + y), bottomUp(*code, x, y)) << x << "," << y;
        }
        // The column just left of the code: for RightBottom x = 733, where the source has red 733
        // % 256 = 221.
        Color32 outside = bottomUp(*nested, c.left - 1, 20);
        Color32 source = bottomUp(src, c.left - 1, 20);
        EXPECT_EQ(outside, (Color32{source.r, source.g, source.b, 255})) << "a copy, made opaque";
        EXPECT_EQ(bottomUp(*nested, c.left, 19).b, 200) << "below the code: the source";
    }
    // The cast makes a position for which no code is drawn. The call still returns a copy of the
    // source and not null.
    engine::Texture plain = Gradient(300, 300);
    auto none = QRCodeHelper::GenNestedQRCodeTexture(plain, "nested", static_cast<QRCodeNestPosEnum>(5), 0, 0,
                                                     256, 256);
    ASSERT_NE(none, nullptr);
    for (int y = 0; y < 300; y += 7) {
        for (int x = 0; x < 300; x += 7)
            ASSERT_EQ(none->GetPixel32(x, y).b, 200) << "no code drawn";
    }
}

TEST_F(QrCodeTest, TheNestedCodeReadsBack) {
    WENDRIX_REQUIRE_TOOLS("zbarimg");
    engine::Texture src = Gradient(700, 420);
    // The decoder gets the whole picture, gradient included, so the code has to be found among the
    // source's colours.
    auto nested = QRCodeHelper::GenNestedQRCodeTexture(src, "https://wendrix.example/n",
                                                       QRCodeNestPosEnum::RightBottom, 16, 16, 300, 300);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(Decode(*nested), "https://wendrix.example/n");
}

}  // namespace
