/*
 * Turns 32-bit integers into one to five base-128 bytes and back. The text overloads parse and
 * range-check through ParseWhole, then join the numeric ones; signed values are mapped to unsigned
 * ones before encoding and mapped back after decoding.
 */
#include "framework/core/dormant/protocol/varint_codec.h"

#include <limits>

#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/format/string_format.h"

namespace Velorn {
namespace {

int64_t ParseWhole(std::string_view text, int64_t min, int64_t max) {
    std::optional<int64_t> value = Helper::TryParseInt64(text);
    if (!value) throw engine::FormatException(Format("\"{0}\" is not a whole number", text));
    // The text is parsed in 64 bits, so a value just outside 32 bits is still seen whole here and
    // refused rather than cut by the caller's cast.
    if (*value < min || *value > max) {
        throw engine::OverflowException(Format("{0} does not fit the encoded integer", *value));
    }
    return *value;
}

}  // namespace

Bytes Encoder::encodeUInt32(uint32_t n) {
    Bytes out;
    // The body runs at least once, so 0 still yields one byte. 300 leaves 0x2C with 2 remaining,
    // giving AC 02.
    do {
        uint8_t low = n & 0x7F;
        n >>= 7;
        out.push_back(n ? static_cast<uint8_t>(low | 0x80) : low);
    } while (n);
    return out;
}

Bytes Encoder::encodeUInt32(std::string_view n) {
    return encodeUInt32(static_cast<uint32_t>(ParseWhole(n, 0, std::numeric_limits<uint32_t>::max())));
}

Bytes Encoder::encodeSInt32(int32_t n) {
    uint32_t u = static_cast<uint32_t>(n);
    // For -2 the doubled pattern is 0xFFFFFFFC and its complement 3. Shifting the unsigned copy
    // avoids signed overflow, even for the smallest int32.
    return encodeUInt32(n < 0 ? ~(u << 1) : u << 1);
}

Bytes Encoder::encodeSInt32(std::string_view n) {
    return encodeSInt32(static_cast<int32_t>(
        ParseWhole(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

uint32_t Decoder::decodeUInt32(int offset, std::span<const uint8_t> bytes, int& length) {
    length = 0;
    if (offset < 0 || static_cast<size_t>(offset) >= bytes.size()) return 0;
    uint64_t value = 0;
    for (size_t i = static_cast<size_t>(offset); i < bytes.size(); ++i) {
        uint8_t b = bytes[i];
        if (length >= 5) throw engine::OverflowException("A base-128 integer runs beyond 32 bits");
        // length serves both as byte count and as shift step: AC 02 gives 44 + (2 << 7) = 300. A
        // fifth byte reaches bit 34, so the sum needs 64 bits for the check after the loop to
        // notice an excess.
        value |= static_cast<uint64_t>(b & 0x7F) << (7 * length);
        ++length;
        if (b < 0x80) break;
    }
    if (value > std::numeric_limits<uint32_t>::max()) {
        throw engine::OverflowException("A base-128 integer runs beyond 32 bits");
    }
    return static_cast<uint32_t>(value);
}

uint32_t Decoder::decodeUInt32(std::span<const uint8_t> bytes) {
    int length = 0;
    return decodeUInt32(0, bytes, length);
}

int32_t Decoder::decodeSInt32(std::span<const uint8_t> bytes) {
    uint32_t u = decodeUInt32(bytes);
    return (u & 1) ? static_cast<int32_t>(~(u >> 1)) : static_cast<int32_t>(u >> 1);
}

}  // namespace Velorn
