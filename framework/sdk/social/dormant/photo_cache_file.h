// PhotoCacheFile: the owner mark of a cached profile photo. Cache files are named by a 32-bit
// hash of the photo address, which two addresses can share, so each file carries the address it
// was fetched for in a JPEG comment segment; a file whose mark is missing or names another address
// is not that address's photo.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Velorn {

class PhotoCacheFile {
  public:
    // The JPEG with the mark of `owner` after its application segments; nothing when the bytes are
    // no JPEG or the address does not fit in a segment.
    static std::optional<std::string> Marked(std::string_view jpeg, std::string_view owner);
    // The address a cached file was fetched for; nothing when it carries no mark.
    static std::optional<std::string> OwnerOf(std::string_view bytes);

  private:
    static constexpr std::string_view kMarkPrefix = "FBPhoto:";
};

}  // namespace Velorn
