// Whole-file reads and writes. A read takes regular files only (a FIFO, a device or a link to one
// is refused without being opened for reading or waited on) and at most the bytes its kind of file
// may have (file_limits.h). A write never leaves a half-written file where the old one was: it
// writes a temporary file of its own ("<target>.tmp.<pid>.<n>") next to the target, flushes it to
// disk and renames it over the target, so that writers of one target (threads or processes) never
// share a temporary file. A temporary that an interrupted write left is removed by
// RemoveStaleTemporaries when its target is next loaded.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/file_limits.h"

namespace engine {

class FileIo {
  public:
    // Why a read answered nothing: no file there; a file that could not be read (permissions, a
    // folder in its place, an I/O error), which must not be taken for an absent one; or something
    // refused unread (not a regular file, or larger than its kind may be), which is no file of ours.
    enum class ReadFailure { None, Missing, Unreadable, Refused };

    // Damaged files moved aside that are kept at most, per file.
    static constexpr int kKeptBackups = 5;

    // The whole file, at most `limit.maxBytes` bytes; `failure` (and `error`, when given) say why
    // nothing was read.
    static std::optional<std::string> ReadAll(const std::string& path, const ReadLimit& limit,
                                              ReadFailure* failure = nullptr, std::string* error = nullptr);
    // A file of no particular kind (FileLimits::kAnyFile).
    static std::optional<std::string> ReadAll(const std::string& path, ReadFailure* failure = nullptr,
                                              std::string* error = nullptr);
    // Removes the temporary files that interrupted writes of `path` left beside it: those of other
    // processes (one program at a time uses a data folder, the one holding its lock) and those of
    // this process while no write of `path` runs in it.
    static void RemoveStaleTemporaries(const std::string& path);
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
