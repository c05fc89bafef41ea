// Base-128 integers of the protocol: seven bits a byte, lowest first, the top bit set while more
// bytes follow; signed values zigzag-mapped first (0, -1, 1, -2 ... to 0, 1, 2, 3 ...).
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/dormant/protocol/package_protocol.h"

namespace Velorn {

class Encoder {
  public:
    static Bytes encodeUInt32(uint32_t n);
    // FormatException for a text that is not a whole number, OverflowException outside 32 bits.
    static Bytes encodeUInt32(std::string_view n);
    static Bytes encodeSInt32(int32_t n);
    static Bytes encodeSInt32(std::string_view n);
    static int byteLength(std::string_view msg) { return static_cast<int>(msg.size()); }
};

class Decoder {
  public:
    // The value at `offset` and the bytes it took (0 and 0 at or past the end). A value ends at
    // the first byte below 128 or at the end of the bytes; OverflowException beyond 32 bits.
    static uint32_t decodeUInt32(int offset, std::span<const uint8_t> bytes, int& length);
    static uint32_t decodeUInt32(std::span<const uint8_t> bytes);
    static int32_t decodeSInt32(std::span<const uint8_t> bytes);
};

}  // namespace Velorn
