#include <gtest/gtest.h>

#include "engine/assets/audio_clip.h"
#include "engine/assets/texture.h"
#include "engine/io/file_io.h"

namespace {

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
    Le(fmt, static_cast<uint32_t>(frequency * 4), 4);
    Le(fmt, 4, 2);
    Le(fmt, 16, 2);
    std::string body = "WAVEfmt ";
    Le(body, 16, 4);
    body += fmt;
    // An odd-sized chunk the reader must step over, padding included.
    body += "LIST";
    Le(body, 3, 4);
    body += std::string("abc") + '\0';
    if (withData) {
        body += "data";
        Le(body, static_cast<uint32_t>(frames * 4), 4);
        body += std::string(static_cast<size_t>(frames) * 4, '\0');
    }
    std::string out = "RIFF";
    Le(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

}  // namespace

TEST(TextureDecode, ReadsPngAndJpegAndRefusesOtherBytes) {
    auto png = engine::Texture::Decode("png", Fixture("two_pixels.png"));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 2);
    EXPECT_EQ(png->pixels().size(), 8u);
    EXPECT_EQ(png->GetPixel32(1, 0), (engine::Color32{0, 255, 0, 128}));
    EXPECT_EQ(png->GetPixel32(2, 0), (engine::Color32{0, 0, 0, 0}));
    auto jpg = engine::Texture::Decode("jpg", Fixture("blue_16x8.jpg"));
    ASSERT_NE(jpg, nullptr);
    EXPECT_EQ(jpg->height(), 8);
    std::string cut = Fixture("two_pixels.png").substr(0, 30);
    for (const std::string& bad : {std::string(), std::string("not an image"), cut}) {
        SCOPED_TRACE(bad.size());
        EXPECT_EQ(engine::Texture::Decode("bad", bad), nullptr);
    }
}

TEST(AudioDecode, ReadsTheLengthOfPcmWavFiles) {
    auto clip = engine::AudioClip::Decode("wav", Wav(1, 22050, 11025));
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    // A data chunk longer than the file counts only what is there.
    std::string cut = Wav(1, 1000, 1000);
    cut.resize(cut.size() - 2000);
    EXPECT_FLOAT_EQ(engine::AudioClip::Decode("cut", cut)->length(), 0.5f);
    EXPECT_EQ(engine::AudioClip::Decode("float", Wav(3, 1000, 10)), nullptr);
    EXPECT_EQ(engine::AudioClip::Decode("nodata", Wav(1, 1000, 10, false)), nullptr);
    EXPECT_EQ(engine::AudioClip::Decode("text", "RIFF...."), nullptr);
}
