// ZipReader: what the zip extraction asks of a zip archive reader (libzip): counting the entries of
// an archive file, extracting every entry of an archive file or of one held in memory into a
// folder, and reading one entry of an archive held in memory. Every extraction refuses the whole
// archive before it writes anything when an entry's name could lead outside the folder (a "..",
// absolute or ":" name), when an entry is a link, or when the entries
// declare more bytes than the limit; while it writes, an entry that inflates to more than it
// declares stops it too, and a link already in the folder is never written through. Each file is
// written next to its place under a temporary name of its own and renamed over it, so a failure
// leaves no half-written file and touches no other file. Failures throw engine::IOException with
// the reason. Safe from any thread (one archive per call).
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Velorn {

class ZipReader {
  public:
    struct Progress {
        // The bytes of the current entry written so far, and the size the entry declares.
        std::function<void(int64_t processed, int64_t size)> onBytes;
        // After each entry (file or folder).
        std::function<void()> onEntryDone;
        // When it becomes true the extraction stops between two pieces (IOException "cancelled").
        const std::atomic<bool>* cancel = nullptr;
    };

    static int64_t CountEntries(const std::string& zipFilePath);
    static void ExtractToFolder(const std::string& zipFilePath, const std::string& outDirPath,
                                uint64_t maxTotalBytes, const Progress& progress);
    // Existing files are overwritten; file times are not restored.
    static void ExtractDataToFolder(std::string_view zipData, const std::string& outDirPath,
                                    uint64_t maxTotalBytes);
    // The content of entry `index`; refused when it declares more than `maxBytes`.
    static std::string ReadEntry(std::string_view zipData, int64_t index, uint64_t maxBytes);
};

}  // namespace Velorn
