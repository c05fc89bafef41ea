/*
 * Builds and takes apart message frames with a five-byte header. The two public encoders differ
 * only in the type they hand to Encode, which checks the ids, sizes the frame once and fills it
 * through the big-endian helpers. decode reverses the layout and also derives a route text from
 * the header fields. The helpers check their range before touching a byte, and no state is kept
 * between calls.
 */
#include "framework/core/dormant/protocol/message_protocol.h"

#include "engine/core/exceptions.h"
#include "framework/core/format/string_format.h"

namespace Velorn {
namespace {

void CheckRange(int offset, size_t count, size_t size) {
    // The sign is tested first because a negative offset would turn into a huge size_t in the
    // cast. Zero bytes at the very end pass, which an empty body needs: offset 5, count 0, size 5.
    if (offset < 0 || static_cast<size_t>(offset) + count > size) {
        throw engine::IndexOutOfRangeException(
            Format("{0} bytes at offset {1} lie outside the {2} bytes", count, offset, size));
    }
}

}  // namespace

Bytes MessageProtocol::encode(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                              std::span<const uint8_t> body) {
    return Encode(MessageType::MSG_REQUEST, mid, flag, mainid, subid, body);
}

Bytes MessageProtocol::encodeNotify(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                                    std::span<const uint8_t> body) {
    return Encode(MessageType::MSG_NOTIFY, mid, flag, mainid, subid, body);
}

Bytes MessageProtocol::Encode(MessageType type, uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                              std::span<const uint8_t> body) {
    // Both ids get a single byte in the header; without these checks the casts below would
    // silently keep the low eight bits, turning 256 into 0.
    if (mid > MSG_Route_Limit) {
        throw engine::ArgumentOutOfRangeException(Format("The message id {0} is not within 0 to 255", mid));
    }
    if (mainid < 0 || mainid > MSG_Route_Limit) {
        throw engine::ArgumentOutOfRangeException(Format("The main id {0} is not within 0 to 255", mainid));
    }
    Bytes frame(kHeaderLength + body.size());
    frame[0] = static_cast<uint8_t>(mid);
    // A request (2) with flag 3 gives 0x23. Only the low four bits of the flag survive, so 19 is
    // sent as 3 and cannot spill into the type.
    frame[1] = static_cast<uint8_t>((static_cast<int>(type) << 4) | (flag & MSG_Type_Mask));
    frame[2] = static_cast<uint8_t>(mainid);
    // A negative sub id travels as its 16-bit pattern: -1 is written as FF FF, and decode reports
    // it as 65535.
    writeShort(3, static_cast<uint16_t>(subid), frame);
    writeBytes(body, kHeaderLength, frame);
    return frame;
}

Message MessageProtocol::decode(std::span<const uint8_t> buffer) {
    if (buffer.size() < kHeaderLength) {
        throw engine::FormatException(
            Format("A message frame of {0} bytes is shorter than its header", buffer.size()));
    }
    static constexpr const char* kLetters[] = {"F", "S", "C", "N", "P"};
    uint32_t mid = buffer[0];
    uint32_t type = buffer[1] >> 4;
    uint32_t flag = buffer[1] & MSG_Type_Mask;
    uint32_t mainid = buffer[2];
    uint32_t subid = readShort(3, buffer);
    // This must come before the route is built, since the type indexes the five letters; the
    // header nibble can hold up to 15.
    if (type > 4) throw engine::FormatException(Format("Unknown message type {0}", type));
    // The header bytes 07 23 05 01 02 give type 2, flag 3, main id 5 and sub id 0x0102, hence the
    // route "C3050102".
    std::string route = Format("{0}{1:D1}{2:X2}{3:X4}", kLetters[type], flag, mainid, subid);
    return Message(static_cast<MessageType>(type), mid, flag, mainid, subid, std::move(route),
                   Bytes(buffer.begin() + kHeaderLength, buffer.end()));
}

void MessageProtocol::writeInt(int offset, uint32_t value, std::span<uint8_t> bytes) {
    CheckRange(offset, 4, bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void MessageProtocol::writeShort(int offset, uint16_t value, std::span<uint8_t> bytes) {
    CheckRange(offset, 2, bytes.size());
    bytes[static_cast<size_t>(offset)] = static_cast<uint8_t>(value >> 8);
    bytes[static_cast<size_t>(offset) + 1] = static_cast<uint8_t>(value);
}

uint16_t MessageProtocol::readShort(int offset, std::span<const uint8_t> bytes) {
    CheckRange(offset, 2, bytes.size());
    return static_cast<uint16_t>((bytes[static_cast<size_t>(offset)] << 8) |
                                 bytes[static_cast<size_t>(offset) + 1]);
}

// The target is not grown; it must already have room for the whole source, as Encode ensures by
// sizing the frame first.
void MessageProtocol::writeBytes(std::span<const uint8_t> source, int offset, std::span<uint8_t> target) {
    CheckRange(offset, source.size(), target.size());
    std::copy(source.begin(), source.end(), target.begin() + offset);
}

}  // namespace Velorn
