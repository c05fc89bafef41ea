/*
 * Checks a codec that packs integers seven bits per byte, in both directions against fixed bytes,
 * along with zigzag mapping for signed values and the limits of both. Encoders take a number or
 * decimal text. The decoder that takes an offset also reports through its last argument how many
 * bytes it read.
 */
#include "framework/core/dormant/protocol/varint_codec.h"

#include "engine/core/exceptions.h"

using Velorn::Bytes;
using Velorn::Decoder;
using Velorn::Encoder;

TEST(Varint, EncodesAndDecodesTheProtocolsIntegers) {
    // 300 shows the layout: its low seven bits, 0x2C, go first with the continuation bit set
    // (0xAC), then the remaining 2.
    struct Case {
        uint32_t value;
        Bytes bytes;
    } cases[] = {{0, {0x00}},         {1, {0x01}},         {127, {0x7F}},
                 {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Encoder::encodeUInt32(c.value), c.bytes);
        int length = -1;
        EXPECT_EQ(Decoder::decodeUInt32(0, c.bytes, length), c.value);
        EXPECT_EQ(length, static_cast<int>(c.bytes.size()));
    }
    EXPECT_EQ(Encoder::encodeUInt32("300"), (Bytes{0xAC, 0x02}));
}

TEST(Varint, SignedValuesAreZigzagMapped) {
    EXPECT_EQ(Encoder::encodeSInt32(-1), Bytes{0x01});
    EXPECT_EQ(Encoder::encodeSInt32(1), Bytes{0x02});
    EXPECT_EQ(Encoder::encodeSInt32(-2), Bytes{0x03});
    EXPECT_EQ(Encoder::encodeSInt32("-1"), Bytes{0x01});
    for (int32_t v : {0, 1, -1, 63, -64, 1000000, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Decoder::decodeSInt32(Encoder::encodeSInt32(v)), v);
    }
}

TEST(Varint, DecodingStopsAtTheEndAndRefusesMoreThan32Bits) {
    int length = -1;
    Bytes bytes{0x05};
    EXPECT_EQ(Decoder::decodeUInt32(1, bytes, length), 0u);
    EXPECT_EQ(length, 0);
    // Both bytes ask for a successor, yet the input ends: 0 plus 1 << 7 gives 128, and both count
    // as read.
    Bytes cut{0x80, 0x81};
    EXPECT_EQ(Decoder::decodeUInt32(0, cut, length), 128u);
    EXPECT_EQ(length, 2);
    // A fifth byte starts at bit 28, so 0x0F is its largest value; 0x1F would set bit 32.
    EXPECT_THROW(Decoder::decodeUInt32(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x1F}), engine::OverflowException);
    EXPECT_THROW(Decoder::decodeUInt32(Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), engine::OverflowException);
    EXPECT_THROW(Encoder::encodeUInt32("-1"), engine::OverflowException);
    EXPECT_THROW(Encoder::encodeUInt32("12a"), engine::FormatException);
    EXPECT_THROW(Encoder::encodeSInt32("2147483648"), engine::OverflowException);
}
