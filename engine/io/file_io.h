// Whole-file reads and writes. A write never leaves a half-written file where the old one was: it
// writes a temporary file next to the target, flushes it to disk and renames it over the target.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileIo {
  public:
    static std::optional<std::string> ReadAll(const std::string& path);
    // False (and the target untouched) when any step fails; `error` then says why.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // Renames a damaged file to "<path>.bad" (replacing an older one) and answers the new name, or
    // an empty text when the rename failed.
    static std::string MoveAside(const std::string& path);
    static bool Exists(const std::string& path);
    static bool MakeFolders(const std::string& path);

    // Test support: while set, a write whose target the predicate accepts fails after its temporary
    // file was half written, as a write cut short by a crash would.
    static void SetWriteFault(std::function<bool(const std::string& path)> fault);
};

}  // namespace engine
