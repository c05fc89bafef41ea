/*
 * Writes and reads an owner mark in the header of a JPEG held in memory. Marked and OwnerOf both
 * check the start of the image and then share WalkSegments, which steps from segment to segment;
 * the visitor each passes decides where the walk ends. The picture data after the header is copied
 * unchanged and not decoded.
 */
#include "framework/sdk/social/dormant/photo_cache_file.h"

#include <cstddef>
#include <cstdint>

namespace Velorn {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kComment = 0xFE;
constexpr size_t kMaxSegmentLength = 0xFFFF;

unsigned char At(std::string_view bytes, size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 4 && At(bytes, 0) == kMarker && At(bytes, 1) == kStartOfImage;
}

// These markers stand alone, with no length field behind them, so the walk steps over two bytes
// only.
bool HasNoLength(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the segments before the image data; `visit(marker, start, length)` gets each one with
// its length field (which counts itself) and answers false to stop. The offset where the walk
// stopped, or nothing for a damaged header.
template <class Visit>
std::optional<size_t> WalkSegments(std::string_view bytes, Visit visit) {
    size_t pos = 2;
    while (pos + 1 < bytes.size()) {
        if (At(bytes, pos) != kMarker) return std::nullopt;
        unsigned char marker = At(bytes, pos + 1);
        // A marker may be preceded by extra 0xFF fill bytes; moving on by one finds the last of
        // them.
        if (marker == kMarker) {
            ++pos;
            continue;
        }
        if (HasNoLength(marker)) {
            pos += 2;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) return pos;
        if (pos + 3 >= bytes.size()) return std::nullopt;
        size_t length = (size_t{At(bytes, pos + 2)} << 8) | At(bytes, pos + 3);
        // The length counts its own two bytes, so less than 2 is damage. This check also keeps a
        // visitor's reads inside the bytes. A segment at 2 with length 16 ends at 2 + 2 + 16 = 20.
        if (length < 2 || pos + 2 + length > bytes.size()) return std::nullopt;
        if (!visit(marker, pos, length)) return pos;
        pos += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PhotoCacheFile::Marked(std::string_view jpeg, std::string_view owner) {
    size_t payload = kMarkPrefix.size() + owner.size();
    // With the 8-byte prefix and the 2 length bytes, an owner may have at most 65525 bytes.
    if (!IsJpeg(jpeg) || payload + 2 > kMaxSegmentLength) return std::nullopt;
    // The walk passes the application segments and stops at the first other one. An older mark is
    // a comment, so a new mark lands before it and is the one OwnerOf finds.
    std::optional<size_t> insertAt = WalkSegments(
        jpeg, [](unsigned char marker, size_t, size_t) { return marker >= 0xE0 && marker <= 0xEF; });
    if (!insertAt) return std::nullopt;
    std::string segment;
    segment += static_cast<char>(kMarker);
    segment += static_cast<char>(kComment);
    // High byte first: an owner of 300 bytes gives 310, written as 0x01 0x36.
    segment += static_cast<char>(((payload + 2) >> 8) & 0xFF);
    segment += static_cast<char>((payload + 2) & 0xFF);
    segment += kMarkPrefix;
    segment += owner;
    std::string out(jpeg.substr(0, *insertAt));
    out += segment;
    out += jpeg.substr(*insertAt);
    return out;
}

std::optional<std::string> PhotoCacheFile::OwnerOf(std::string_view bytes) {
    if (!IsJpeg(bytes)) return std::nullopt;
    std::optional<std::string> owner;
    WalkSegments(bytes, [&](unsigned char marker, size_t start, size_t length) {
        // Skips the marker and the length field, two bytes each.
        std::string_view body = bytes.substr(start + 4, length - 2);
        if (marker == kComment && body.starts_with(kMarkPrefix)) {
            owner = std::string(body.substr(kMarkPrefix.size()));
            return false;
        }
        return true;
    });
    return owner;
}

}  // namespace Velorn
