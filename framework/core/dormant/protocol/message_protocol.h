// The message frame inside a data package: message id, a byte of type (high four bits) and flag
// (low four bits), main id, sub id (two bytes, big-endian), then the message body; and the
// big-endian helpers the frames are written with.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/dormant/protocol/package_protocol.h"

namespace Velorn {

enum class MessageType : int { MSG_RESPONSE = 1, MSG_REQUEST = 2, MSG_NOTIFY = 3, MSG_PUSH = 4 };

struct Message {
    Message(MessageType type, uint32_t mid, uint32_t flag, uint32_t mainid, uint32_t subid, std::string route,
            Bytes data)
        : type(type),
          route(std::move(route)),
          mid(mid),
          flag(flag),
          mainid(mainid),
          subid(subid),
          data(std::move(data)) {}
    MessageType type;
    std::string route;
    uint32_t mid;
    uint32_t flag;
    uint32_t mainid;
    uint32_t subid;
    Bytes data;
};

class MessageProtocol {
  public:
    static constexpr int MSG_Route_Limit = 255;
    static constexpr int MSG_Route_Mask = 1;
    static constexpr int MSG_Type_Mask = 15;
    static constexpr int kHeaderLength = 5;

    // Route abbreviations; nothing reads them.
    std::map<std::string, uint16_t> dict;
    std::map<uint16_t, std::string> abbrs;
    std::optional<std::map<uint32_t, std::string>> reqMap;

    // A request (encodeNotify: a notify) frame. ArgumentOutOfRangeException for a message id or
    // main id outside 0 to 255.
    static Bytes encode(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                        std::span<const uint8_t> body);
    static Bytes encodeNotify(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                              std::span<const uint8_t> body);
    // FormatException for a frame shorter than its header or of an unknown type.
    static Message decode(std::span<const uint8_t> buffer);

    // Big-endian stores and reads; IndexOutOfRangeException outside the bytes.
    static void writeInt(int offset, uint32_t value, std::span<uint8_t> bytes);
    static void writeShort(int offset, uint16_t value, std::span<uint8_t> bytes);
    static uint16_t readShort(int offset, std::span<const uint8_t> bytes);
    // The UTF-8 byte count.
    static int byteLength(std::string_view msg) { return static_cast<int>(msg.size()); }
    // Copies all of `source` into `target` from `offset`.
    static void writeBytes(std::span<const uint8_t> source, int offset, std::span<uint8_t> target);

  private:
    static Bytes Encode(MessageType type, uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                        std::span<const uint8_t> body);
};

}  // namespace Velorn
