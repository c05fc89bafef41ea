// Whole-file reads and writes. A write never leaves a half-written file where the old one was: it
// writes a temporary file of its own next to the target, flushes it to disk and renames it over the
// target, so that writers of one target (threads or processes) never share a temporary file.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileIo {
  public:
    // Why a read answered nothing: no file there, or a file that could not be read (permissions,
    // a folder in its place, an I/O error), which must not be taken for an absent one.
    enum class ReadFailure { None, Missing, Unreadable };

    // Damaged files moved aside that are kept at most, per file.
    static constexpr int kKeptBackups = 5;

    static std::optional<std::string> ReadAll(const std::string& path);
    // As above; `failure` (and `error`, when given) say why nothing was read.
    static std::optional<std::string> ReadAll(const std::string& path, ReadFailure* failure,
                                              std::string* error = nullptr);
    // False (and the target untouched) when any step fails; `error` then says why.
    static bool WriteAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    // Renames a damaged file to "<path>.bad", or "<path>.bad.2" ... "<path>.bad.<kKeptBackups>"
    // when older backups exist, and answers the new name, or an empty text when the rename failed.
    // When every name is taken, the first backup stays (it most likely holds what came before a
    // repeating fault) and the oldest of the others makes room.
    static std::string MoveAside(const std::string& path);
    static bool Exists(const std::string& path);
    static bool MakeFolders(const std::string& path);

    // Test support: while set, a write whose target the predicate accepts fails after its temporary
    // file was half written, as a write cut short by a crash would.
    static void SetWriteFault(std::function<bool(const std::string& path)> fault);
    // Test support: while set, a read of an existing file the predicate accepts fails as a file
    // without read permission would.
    static void SetReadFault(std::function<bool(const std::string& path)> fault);
};

}  // namespace engine
