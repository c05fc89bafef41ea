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

TEST(AudioDecode, RefusesHeadersWhoseSizesDoNotFitTheFile) {
    auto chunk = [](const std::string& id, uint32_t size, const std::string& body) {
        std::string out = id;
        Le(out, size, 4);
        return out + body;
    };
    auto fmt = [&chunk](int channels, int frequency, int blockAlign) {
        std::string body;
        Le(body, 1, 2);
        Le(body, static_cast<uint32_t>(channels), 2);
        Le(body, static_cast<uint32_t>(frequency), 4);
        Le(body, static_cast<uint32_t>(frequency * blockAlign), 4);
        Le(body, static_cast<uint32_t>(blockAlign), 2);
        Le(body, 16, 2);
        return chunk("fmt ", 16, body);
    };
    auto file = [](const std::string& chunks) {
        std::string out = "RIFF";
        Le(out, static_cast<uint32_t>(chunks.size() + 4), 4);
        return out + "WAVE" + chunks;
    };
    std::string data = chunk("data", 8, std::string(8, '\0'));
    auto good = engine::AudioClip::Decode("good", file(fmt(1, 8000, 2) + data));
    ASSERT_NE(good, nullptr);
    EXPECT_FLOAT_EQ(good->length(), 4.0f / 8000);
    struct Case {
        const char* what;
        std::string chunks;
    };
    for (const Case& c : {
             Case{"a chunk longer than the file before the format",
                  chunk("LIST", 0xffffffffu, "ab") + fmt(1, 8000, 2) + data},
             Case{"a format chunk cut short", chunk("fmt ", 16, std::string(6, '\1'))},
             Case{"samples before the format", data + fmt(1, 8000, 2)},
             Case{"no frames per second", fmt(1, 0, 2) + data},
             Case{"no bytes per frame", fmt(1, 8000, 0) + data},
             Case{"no channels", fmt(0, 8000, 2) + data},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::AudioClip::Decode("bad", file(c.chunks)), nullptr);
    }
}
