// The most bytes a whole-file read takes, by kind of file. Each is generous for real content (the
// shipped sounds are below 1 MiB, the tables below 128 KiB, the images below 8 KiB, a player record
// below 1 MiB) and far below what would exhaust memory: a larger file is refused unread.
#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

struct ReadLimit {
    uint64_t maxBytes;
    // What the file is, with its article, for the line that refuses it ("... a saved record may have").
    std::string_view kind;
};

struct FileLimits {
    static constexpr uint64_t kMiB = uint64_t{1} << 20;

    // Data folder.
    static constexpr ReadLimit kSavedRecord{32 * kMiB, "a saved record"};
    static constexpr ReadLimit kPreferences{32 * kMiB, "a preferences file"};
    static constexpr ReadLimit kDeviceId{4096, "a device id file"};
    static constexpr ReadLimit kMailAttachment{32 * kMiB, "a mail attachment"};
    // What a resumable download keeps of the server's file beside its partial copy.
    static constexpr ReadLimit kDownloadValidator{4096, "a download validator"};
    // Shipped or downloaded.
    static constexpr ReadLimit kTable{64 * kMiB, "a table file"};
    static constexpr ReadLimit kAssetTable{64 * kMiB, "an asset-bundle table"};
    static constexpr ReadLimit kImage{64 * kMiB, "an image"};
    static constexpr ReadLimit kSound{256 * kMiB, "a sound"};
    static constexpr ReadLimit kTextResource{32 * kMiB, "a text resource"};
    // Files of no particular kind (tools, tests).
    static constexpr ReadLimit kAnyFile{1024 * kMiB, "a file"};
};

}  // namespace engine
