// PngChunks: the chunks of a PNG file in their order (length, type, data, checksum), read without
// decoding anything or checking the checksums.
#pragma once
#include <functional>
#include <string_view>

namespace engine {

class PngChunks {
  public:
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

    struct Chunk {
        std::string_view type;
        std::string_view data;
    };
    // Calls `visit` for each chunk, up to and including IEND or until it answers false. False when
    // the bytes are no PNG or a chunk claims more bytes than follow its header.
    static bool Walk(std::string_view png, const std::function<bool(const Chunk& chunk)>& visit);
};

}  // namespace engine
