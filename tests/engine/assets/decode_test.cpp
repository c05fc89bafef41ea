/*
 * Feeds picture and sound bytes to the decoders and checks that good input gives the right sizes
 * and values, while damaged or oversized input gives null. The input is made by helpers: WAV files
 * built from nothing, fixture pictures with rewritten header sizes and a real grey PNG written by
 * libpng. Le writes the little-endian numbers of RIFF, Be the big-endian ones of PNG and JPEG.
 * With the address or thread sanitizer on, a malloc hook also measures the largest allocation a
 * decode makes.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <functional>

#include "engine/assets/audio_clip.h"
#include "engine/assets/image_decoder.h"
#include "engine/assets/texture.h"
#include "engine/io/file_io.h"
#include "support/world_fixture.h"

namespace {

// A file that cannot be read becomes an empty string, which Decode answers with null, so a test
// that wants a picture stops at its null check.
std::string Fixture(const std::string& name) {
    return engine::FileIo::ReadAll(std::string(WENDRIX_TEST_FIXTURES) + "/http/files/img/" + name)
        .value_or("");
}

void Le(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A RIFF file with a format chunk of `format` (1: PCM) and `frames` frames of 16-bit stereo.
std::string Wav(int format, int frequency, int frames, bool withData = true) {
    std::string fmt;
    Le(fmt, static_cast<uint32_t>(format), 2);
    Le(fmt, 2, 2);
    Le(fmt, static_cast<uint32_t>(frequency), 4);
    // Two channels of two bytes make 4 bytes a frame, so 22050 frames a second are 88200 bytes.
    Le(fmt, static_cast<uint32_t>(frequency * 4), 4);
    Le(fmt, 4, 2);
    Le(fmt, 16, 2);
    std::string body = "WAVEfmt ";
    Le(body, 16, 4);
    body += fmt;
    // An odd-sized chunk the reader must step over, padding included.
    body += "LIST";
    // The size leaves out the padding byte: it says 3, but four bytes follow.
    Le(body, 3, 4);
    body += std::string("abc") + '\0';
    if (withData) {
        body += "data";
        Le(body, static_cast<uint32_t>(frames * 4), 4);
        body += std::string(static_cast<size_t>(frames) * 4, '\0');
    }
    std::string out = "RIFF";
    // This size counts everything after itself, "WAVE" included, which is the whole body.
    Le(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

// Overwrites `count` bytes from `at`, highest first, without changing the length, so those bytes
// must already exist. Be(b, 0, 0x0102, 2) writes 01, then 02.
void Be(std::string& bytes, size_t at, uint32_t v, int count) {
    for (int i = 0; i < count; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * (count - 1 - i))) & 0xff);
}

// The PNG fixture with another size in its header (its checksum made to match): nothing past the
// header is read for an image over the budget.
std::string PngSized(uint32_t width, uint32_t height) {
    std::string png = Fixture("two_pixels.png");
    const size_t ihdr = 12;  // after the signature and the chunk length
    // The four letters of the chunk type come first, then width and height with four bytes each.
    Be(png, ihdr + 4, width, 4);
    Be(png, ihdr + 8, height, 4);
    // A PNG checksum covers the chunk's type and data, here 4 + 13 = 17 bytes, and is stored right
    // behind them. With the old one the header would count as damaged and the size would not be
    // what is tested.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + ihdr), 17);
    Be(png, ihdr + 17, static_cast<uint32_t>(crc), 4);
    return png;
}

// The JPEG fixture with another size in its frame header.
std::string JpegSized(uint32_t width, uint32_t height) {
    std::string jpeg = Fixture("blue_16x8.jpg");
    // FF C0 starts a baseline frame header. Two marker bytes, two of length and one of precision
    // put the height at 5 and the width at 7, in that order.
    size_t frame = jpeg.find("\xFF\xC0");
    Be(jpeg, frame + 5, height, 2);
    Be(jpeg, frame + 7, width, 2);
    return jpeg;
}

// A real grey PNG of that size.
std::string GreyPng(uint32_t width, uint32_t height) {
    png_image image;
    // libpng's simplified interface wants the struct zeroed and its version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_GRAY;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height, 200);
    png_alloc_size_t size = 0;
    // With no buffer the call only works out the size needed. The second call writes, and `size`
    // then holds the bytes really written, to which the string is cut.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr));
    std::string out(size, '\0');
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    out.resize(size);
    return out;
}

}  // namespace

TEST(TextureDecode, ReadsPngAndJpegAndRefusesOtherBytes) {
    auto png = engine::Texture::Decode("png", Fixture("two_pixels.png"));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 2);
    // Two pixels of four bytes each.
    EXPECT_EQ(png->pixels().size(), 8u);
    EXPECT_EQ(png->GetPixel32(1, 0), (engine::Color32{0, 255, 0, 128}));
    // The last pixel is x = 1; a read beyond it gives all zeros.
    EXPECT_EQ(png->GetPixel32(2, 0), (engine::Color32{0, 0, 0, 0}));
    auto jpg = engine::Texture::Decode("jpg", Fixture("blue_16x8.jpg"));
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->height(), 8);
    // The PNG header chunk ends at byte 33, so 30 bytes cut into it, while the 33 kept for noIdat
    // hold a whole header with no picture data behind it.
    std::string cut = Fixture("two_pixels.png").substr(0, 30);
    std::string cutJpeg = Fixture("blue_16x8.jpg").substr(0, 40);
    std::string noIdat = Fixture("two_pixels.png").substr(0, 33);
    for (const std::string& bad : {std::string(), std::string("not an image"), cut, cutJpeg, noIdat}) {
        SCOPED_TRACE(bad.size());
        EXPECT_EQ(engine::Texture::Decode("bad", bad), nullptr);
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer runtime supplies this function, so it and the test that needs it are built only
// when one of the two is on.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

// The largest single allocation this thread made while watching.
thread_local bool t_watching = false;
thread_local size_t t_largest = 0;

size_t LargestAllocationOf(const std::function<void()>& call) {
    // Static, so the hooks go in once however often this is called. They stay in place afterwards,
    // and the watching flag limits them to the given call.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t size) {
            // Runs inside malloc, so it must not allocate anything itself; it only compares and
            // stores a number.
            if (t_watching && size > t_largest) t_largest = size;
        },
        [](const volatile void*) {});
    EXPECT_TRUE(installed);
    t_largest = 0;
    t_watching = true;
    call();
    t_watching = false;
    return t_largest;
}

}  // namespace

// A PNG's chunk header states its size before the data; a few bytes that claim a chunk of nearly
// two gigabytes are refused as the damaged file they are, before any buffer of that size is made.
TEST(TextureDecode, AChunkLargerThanTheFileIsRefusedBeforeAnythingIsMadeForIt) {
    const std::string png = Fixture("two_pixels.png");
    // 8 bytes of signature, then the header chunk: length 4, type 4, data 13 and checksum 4.
    const size_t afterHeader = 8 + 25;
    std::string claim(8, '\0');
    // As a chunk length this is 1950701684 bytes, while only three bytes follow the type.
    Be(claim, 0, 0x74455874u, 4);
    claim.replace(4, 4, "tEXt");
    const std::string damaged = png.substr(0, afterHeader) + claim + "abc";
    size_t largest =
        LargestAllocationOf([&] { EXPECT_EQ(engine::Texture::Decode("claims", damaged), nullptr); });
    // 1 MiB leaves room for the decoder's own working memory and is still far below the claimed
    // size.
    EXPECT_LT(largest, size_t{1} << 20);
    // The whole file still decodes.
    EXPECT_NE(engine::Texture::Decode("whole", png), nullptr);
}
#endif

// The budget is a number of pixels: any shape up to 4096 x 4096 of them decodes, one pixel more is
// refused from the header alone (and logged).
class ImageBudgetTest : public testing_support::WorldTest {};

TEST_F(ImageBudgetTest, ImagesOverThePixelBudgetAreRefused) {
    // The sizes below are worked out from this number, 16777216, so a change of the budget stops
    // the test here.
    ASSERT_EQ(engine::ImageDecoder::kMaxPixels, 4096 * 4096);
    // 8192 x 2048 is exactly the budget, although one side is longer than 4096.
    auto wide = engine::Texture::Decode("wide", GreyPng(8192, 2048));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->width(), 8192);
    EXPECT_EQ(wide->pixels().size(), size_t{8192} * 2048 * 4);
    EXPECT_EQ(wide->GetPixel32(8191, 2047), (engine::Color32{200, 200, 200, 255}));
    // The first case is one row over the budget and the second one column. A null `logged` means
    // that only the refusal is checked, not the message.
    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;
    } cases[] = {
        {"png 4096 x 4097", PngSized(4096, 4097), "Image refused: 4096 x 4097 pixels"},
        {"png 8193 x 2048", PngSized(8193, 2048), "Image refused: 8193 x 2048 pixels"},
        {"png 2^31 x 2^31", PngSized(0x7FFFFFFF, 0x7FFFFFFF), nullptr},
        {"jpeg 8192 x 8192", JpegSized(8192, 8192), "Image refused: 8192 x 8192 pixels"},
    };
    // The log is not cleared between cases; each expected message names its own size, so an
    // earlier one cannot stand in for it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Texture::Decode(c.name, c.bytes), nullptr);
        if (c.logged) {
            EXPECT_TRUE(log().Contains(engine::LogType::Error, c.logged));
        }
    }
}

TEST(AudioDecode, ReadsTheLengthOfPcmWavFiles) {
    // 11025 frames at 22050 a second last half a second.
    auto clip = engine::AudioClip::Decode("wav", Wav(1, 22050, 11025));
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // A data chunk longer than the file counts only what is there.
    std::string cut = Wav(1, 1000, 1000);
    // Takes away 500 frames of 4 bytes but leaves the chunk's stated size alone. The 500 frames
    // left at 1000 a second last 0.5 s, not the stated 1 s.
    cut.resize(cut.size() - 2000);
    EXPECT_FLOAT_EQ(engine::AudioClip::Decode("cut", cut)->length(), 0.5f);
    // Format 3 is not PCM and gives null, as do a file without samples and one that merely starts
    // with "RIFF".
    EXPECT_EQ(engine::AudioClip::Decode("float", Wav(3, 1000, 10)), nullptr);
    EXPECT_EQ(engine::AudioClip::Decode("nodata", Wav(1, 1000, 10, false)), nullptr);
    EXPECT_EQ(engine::AudioClip::Decode("text", "RIFF...."), nullptr);
}

TEST(AudioDecode, RefusesHeadersWhoseSizesDoNotFitTheFile) {
    // Writes `size` as given, whatever the length of `body`, so a case can state a size that does
    // not fit.
    auto chunk = [](const std::string& id, uint32_t size, const std::string& body) {
        std::string out = id;
        Le(out, size, 4);
        return out + body;
    };
    // The bytes per frame are passed in, not worked out from the channels, so they can be set to
    // zero.
    auto fmt = [&chunk](int channels, uint32_t frequency, int blockAlign) {
        std::string body;
        Le(body, 1, 2);
        Le(body, static_cast<uint32_t>(channels), 2);
        Le(body, frequency, 4);
        Le(body, frequency * static_cast<uint32_t>(blockAlign), 4);
        Le(body, static_cast<uint32_t>(blockAlign), 2);
        Le(body, 16, 2);
        return chunk("fmt ", 16, body);
    };
    auto file = [](const std::string& chunks) {
        std::string out = "RIFF";
        // The 4 added bytes are "WAVE", which the RIFF size includes.
        Le(out, static_cast<uint32_t>(chunks.size() + 4), 4);
        return out + "WAVE" + chunks;
    };
    std::string data = chunk("data", 8, std::string(8, '\0'));
    // The same pieces in the right order do decode, so each refusal below comes from what its case
    // changes. 8 bytes at 2 a frame are 4 frames.
    auto good = engine::AudioClip::Decode("good", file(fmt(1, 8000, 2) + data));
    ASSERT_NE(good, nullptr);
    EXPECT_FLOAT_EQ(good->length(), 4.0f / 8000);
    struct Case {
        const char* what;
        std::string chunks;
    };
    // 0xffffffff would wrap a 32-bit offset if simply added to it, and 0x80000000 is one more than
    // a signed 32-bit int holds. The length is bytes divided by frame size and rate, so a zero in
    // either would be a divisor and must be refused first.
    for (const Case& c : {
             Case{"a chunk longer than the file before the format",
                  chunk("LIST", 0xffffffffu, "ab") + fmt(1, 8000, 2) + data},
             Case{"a format chunk cut short", chunk("fmt ", 16, std::string(6, '\1'))},
             Case{"samples before the format", data + fmt(1, 8000, 2)},
             Case{"no frames per second", fmt(1, 0, 2) + data},
             Case{"more frames per second than a whole number holds", fmt(1, 0x80000000u, 2) + data},
             Case{"no bytes per frame", fmt(1, 8000, 0) + data},
             Case{"no channels", fmt(0, 8000, 2) + data},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::AudioClip::Decode("bad", file(c.chunks)), nullptr);
    }
}
