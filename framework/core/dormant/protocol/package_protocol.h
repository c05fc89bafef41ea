// The package frame of the client and server protocol: a one-byte package type, the body length in
// three bytes (big-endian), then the body. A body that does not fit the three bytes is refused, and
// a frame whose stated length differs from the bytes that arrived does not decode, so one frame
// can never run into the next.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Velorn {

using Bytes = std::vector<uint8_t>;

enum class PackageType : int {
    PKG_DATA = 0,
    PKG_HANDSHAKE = 1,
    PKG_HANDSHAKE_ACK = 2,
    PKG_HEARTBEAT = 3,
    PKG_DATA_CLOSE = 4,
    PKG_KICK = 5
};

struct Package {
    Package(PackageType type, Bytes body)
        : type(type), length(static_cast<int>(body.size())), body(std::move(body)) {}
    PackageType type;
    int length;
    Bytes body;
};

class PackageProtocol {
  public:
    static constexpr int HEADER_LENGTH = 4;
    static constexpr size_t kMaxBodyLength = 0xFFFFFF;

    // The header of an empty package.
    static Bytes encode(PackageType type);
    // ArgumentOutOfRangeException for a body longer than kMaxBodyLength.
    static Bytes encode(PackageType type, std::span<const uint8_t> body);
    // One whole frame; FormatException when it is shorter than its header or when its body is not
    // exactly as long as the header states.
    static Package decode(std::span<const uint8_t> buf);
    // The size of the frame that starts `buf` (header and body) as its header states it; none while
    // fewer than HEADER_LENGTH bytes are there.
    static std::optional<size_t> FrameLength(std::span<const uint8_t> buf);
};

}  // namespace Velorn
