/*
 * Wraps a body in a four-byte header and unwraps it again. StatedLength is the one place that
 * reads the length field, shared by decode, which demands exactly one whole frame, and
 * FrameLength, which tells a caller where the first frame in a longer run of bytes ends.
 */
#include "framework/core/dormant/protocol/package_protocol.h"

#include "engine/core/exceptions.h"
#include "framework/core/format/string_format.h"

namespace Velorn {
namespace {

// Reads header[1] to header[3], so callers must first make sure that four bytes are there. The
// bytes 00 01 2C give 256 + 44 = 300.
size_t StatedLength(std::span<const uint8_t> header) {
    return (static_cast<size_t>(header[1]) << 16) | (static_cast<size_t>(header[2]) << 8) | header[3];
}

}  // namespace

Bytes PackageProtocol::encode(PackageType type) {
    return encode(type, {});
}

Bytes PackageProtocol::encode(PackageType type, std::span<const uint8_t> body) {
    if (body.size() > kMaxBodyLength) {
        throw engine::ArgumentOutOfRangeException(
            Format("A package body of {0} bytes is longer than {1}", body.size(), kMaxBodyLength));
    }
    Bytes frame(HEADER_LENGTH + body.size());
    frame[0] = static_cast<uint8_t>(type);
    frame[1] = static_cast<uint8_t>(body.size() >> 16);
    frame[2] = static_cast<uint8_t>(body.size() >> 8);
    frame[3] = static_cast<uint8_t>(body.size());
    std::copy(body.begin(), body.end(), frame.begin() + HEADER_LENGTH);
    return frame;
}

Package PackageProtocol::decode(std::span<const uint8_t> buf) {
    if (buf.size() < HEADER_LENGTH) {
        throw engine::FormatException(
            Format("A package frame of {0} bytes is shorter than its header", buf.size()));
    }
    size_t stated = StatedLength(buf);
    size_t arrived = buf.size() - HEADER_LENGTH;
    // Surplus bytes fail just as missing ones do, so several frames in one buffer have to be cut
    // apart before decoding.
    if (stated != arrived) {
        throw engine::FormatException(
            Format("A package frame states {0} body bytes but {1} arrived", stated, arrived));
    }
    return Package(static_cast<PackageType>(buf[0]), Bytes(buf.begin() + HEADER_LENGTH, buf.end()));
}

std::optional<size_t> PackageProtocol::FrameLength(std::span<const uint8_t> buf) {
    if (buf.size() < HEADER_LENGTH) return std::nullopt;
    // The result can exceed buf.size() when part of the body has yet to arrive.
    return HEADER_LENGTH + StatedLength(buf);
}

}  // namespace Velorn
