/*
 * Checks the message frame, a five-byte header followed by the body, by encoding and decoding it.
 * The header holds the message id, a byte with the type in its high half and the flag in its low
 * half, the main id, and the sub id in two big-endian bytes. Decoding also builds a route string
 * from these fields.
 */
#include "framework/core/dormant/protocol/message_protocol.h"

#include "engine/core/exceptions.h"

using Velorn::Bytes;
using Velorn::MessageProtocol;
using Velorn::MessageType;

TEST(MessageFrame, ARequestEncodesToItsBytesAndDecodesToItsRoute) {
    Bytes frame = MessageProtocol::encode(7, 1, 0x12, 0x0304, {});
    EXPECT_EQ(frame, (Bytes{0x07, 0x21, 0x12, 0x03, 0x04}));
    Velorn::Message m = MessageProtocol::decode(frame);
    EXPECT_EQ(m.type, MessageType::MSG_REQUEST);
    EXPECT_EQ(m.route, "C1120304");
    EXPECT_EQ(m.mid, 7u);
    EXPECT_EQ(m.flag, 1u);
    EXPECT_EQ(m.mainid, 0x12u);
    EXPECT_EQ(m.subid, 0x0304u);
    EXPECT_TRUE(m.data.empty());
}

// Flag 0x1F keeps its low four bits, 15. The route shows it in decimal, but the ids in
// hexadecimal.
TEST(MessageFrame, NotifiesCarryTheirBodyAndTheFlagIsMasked) {
    Bytes body{9, 8, 7};
    Bytes frame = MessageProtocol::encodeNotify(255, 0x1F, 0xAB, static_cast<int16_t>(0xFFFE), body);
    Velorn::Message m = MessageProtocol::decode(frame);
    EXPECT_EQ(m.type, MessageType::MSG_NOTIFY);
    EXPECT_EQ(m.flag, 15u);
    EXPECT_EQ(m.route, "N15ABFFFE");
    EXPECT_EQ(m.data, body);
}

// Four bytes are one short of a header, and type 5 is unknown. byteLength counts UTF-8 bytes,
// three for each of these characters.
TEST(MessageFrame, OutOfRangeIdsShortFramesAndUnknownTypesAreErrors) {
    EXPECT_THROW(MessageProtocol::encode(256, 0, 0, 0, {}), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(MessageProtocol::encode(0, 0, 256, 0, {}), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(MessageProtocol::encode(0, 0, -1, 0, {}), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(MessageProtocol::decode(Bytes{1, 0x20, 0, 0}), engine::FormatException);
    EXPECT_THROW(MessageProtocol::decode(Bytes{1, 0x50, 0, 0, 0}), engine::FormatException);
    EXPECT_EQ(MessageProtocol::decode(Bytes{1, 0x00, 0, 0, 0}).route, "F0000000");
    Bytes four(4);
    EXPECT_THROW(MessageProtocol::writeInt(1, 1, four), engine::IndexOutOfRangeException);
    MessageProtocol::writeInt(0, 0x01020304, four);
    EXPECT_EQ(four, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(MessageProtocol::readShort(2, four), 0x0304);
    EXPECT_EQ(MessageProtocol::byteLength("中文"), 6);
}
