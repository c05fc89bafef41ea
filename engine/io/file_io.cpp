/*
 * Reads whole files under a size limit and replaces whole files by way of a temporary. A read
 * checks type and size by path, checks the type again on the open descriptor, and counts the bytes
 * as they arrive. A write registers its target in a process-wide set before it creates the
 * temporary; the cleanup of leftovers holds that set's mutex and consults it, which is how it
 * tells live temporaries from abandoned ones. The predicates for simulated faults sit in a second
 * shared object with its own mutex.
 */
#include "engine/io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace engine {
namespace {

struct Faults {
    std::mutex mutex;
    std::function<bool(const std::string&)> write;
    std::function<bool(const std::string&)> read;
};

Faults& TheFaults() {
    static Faults faults;
    return faults;
}

// The predicate runs while the mutex is held, and the mutex is not recursive, so a predicate must
// not read or write through FileIo or set a fault itself. An empty function means no fault.
bool ShouldFail(std::function<bool(const std::string&)> Faults::*which, const std::string& path) {
    Faults& f = TheFaults();
    std::lock_guard lock(f.mutex);
    return f.*which && (f.*which)(path);
}

// One write call may take fewer bytes than asked, so pointer and remainder advance by what was
// taken: of 10 bytes with 4 taken, the next call gets data + 4 and 6. On false, errno still tells
// the caller why.
bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Creates a temporary file next to `path` that no other writer uses: the process id tells
// processes apart, the counter threads and successive writes, and O_EXCL settles any clash.
int CreateTemporary(const std::string& path, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".tmp." + std::to_string(::getpid()) + "." +
               std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a name clash is worth trying the next number; another error would most likely
        // repeat, so it goes back at once as -1 with errno set.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a file of another kind";
}

std::string TooLarge(int64_t size, const ReadLimit& limit) {
    return std::to_string(size) + " bytes, more than the " + std::to_string(limit.maxBytes) + " bytes " +
           std::string(limit.kind) + " may have";
}

// The targets whose writes are running in this process, each as often as it is being written.
struct Writes {
    std::mutex mutex;
    std::unordered_multiset<std::string> targets;
};

Writes& TheWrites() {
    // Allocated once and never freed, so a write still running while static objects are destroyed
    // at exit finds the mutex and the set alive.
    static Writes* writes = new Writes();
    return *writes;
}

// Works on the text alone: "data/./a.json" and "data/x/../a.json" both give "data/a.json", but
// links are not resolved and a relative path does not match its absolute form.
std::string TargetKey(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// Holds a target in TheWrites() for the length of one write.
class RunningWrite {
  public:
    explicit RunningWrite(const std::string& path) : key_(TargetKey(path)) {
        std::lock_guard lock(TheWrites().mutex);
        TheWrites().targets.insert(key_);
    }
    ~RunningWrite() {
        Writes& w = TheWrites();
        std::lock_guard lock(w.mutex);
        // Erasing by iterator takes out one entry. Erasing by key would take out all of them and
        // hide another thread's write of the same target.
        w.targets.erase(w.targets.find(key_));
    }
    RunningWrite(const RunningWrite&) = delete;
    RunningWrite& operator=(const RunningWrite&) = delete;

  private:
    std::string key_;
};

// The process id of a temporary file's name suffix "<pid>.<n>", or nothing for another name.
std::optional<std::string> TemporaryOwner(std::string_view suffix) {
    size_t dot = suffix.find('.');
    auto digits = [](std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // "4711.3" gives "4711"; "4711.3.bak" gives nothing, because "3.bak" is not all digits.
    if (dot == std::string_view::npos || !digits(suffix.substr(0, dot)) || !digits(suffix.substr(dot + 1)))
        return std::nullopt;
    return std::string(suffix.substr(0, dot));
}

}  // namespace

std::optional<std::string> FileIo::ReadAll(const std::string& path, ReadFailure* failure,
                                           std::string* error) {
    return ReadAll(path, FileLimits::kAnyFile, failure, error);
}

std::optional<std::string> FileIo::ReadAll(const std::string& path, const ReadLimit& limit,
                                           ReadFailure* failure, std::string* error) {
    auto fail = [&](ReadFailure why, const std::string& text) -> std::optional<std::string> {
        if (failure) *failure = why;
        if (error) *error = text;
        return std::nullopt;
    };
    auto failErrno = [&](int code) {
        // ENOTDIR means that a file stands where the path needs a folder, so nothing can exist at
        // the path and it counts as missing too.
        return fail(code == ENOENT || code == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable,
                    std::strerror(code));
    };
    // Looked at before it is opened: opening a FIFO waits for a writer, and a device (a link to
    // /dev/zero) never ends.
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return failErrno(errno);
    // Remembered for the message, because stat then overwrites info with the link's target. A link
    // whose target is gone ends as ENOENT, hence Missing.
    const bool link = S_ISLNK(info.st_mode);
    if (link && ::stat(path.c_str(), &info) != 0) return failErrno(errno);
    if (S_ISDIR(info.st_mode)) return fail(ReadFailure::Unreadable, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode))
        return fail(ReadFailure::Refused, std::string("not a regular file but ") +
                                              (link ? "a link to " : "") + KindOf(info.st_mode));
    if (static_cast<uint64_t>(info.st_size) > limit.maxBytes)
        return fail(ReadFailure::Refused, TooLarge(info.st_size, limit));
    // Non-blocking, so that something swapped in meanwhile is refused below instead of waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return failErrno(errno);
    if (ShouldFail(&Faults::read, path)) {
        ::close(fd);
        return fail(ReadFailure::Unreadable, std::strerror(EACCES));
    }
    // The path may have come to name something else since it was looked at; fstat describes what
    // was really opened.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(ReadFailure::Refused, "not a regular file once opened");
    }
    std::string out;
    // The size is only a hint for the allocation: the loop below reads until read answers 0,
    // whatever fstat reported.
    if (info.st_size > 0 && static_cast<uint64_t>(info.st_size) <= limit.maxBytes)
        out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may change errno.
            int code = errno;
            ::close(fd);
            return fail(ReadFailure::Unreadable, std::strerror(code));
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
        // A file that grows while it is read stops at the limit all the same.
        if (out.size() > limit.maxBytes) {
            ::close(fd);
            return fail(ReadFailure::Refused, TooLarge(static_cast<int64_t>(out.size()), limit));
        }
    }
    ::close(fd);
    if (failure) *failure = ReadFailure::None;
    return out;
}

bool FileIo::WriteAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::filesystem::path target(path);
    if (target.has_parent_path()) {
        std::error_code ec;
        // The error code is not looked at: if the folder cannot be made, creating the temporary
        // fails and reports it.
        std::filesystem::create_directories(target.parent_path(), ec);
    }
    // Registered before the temporary exists and until this function returns, so
    // RemoveStaleTemporaries in this process leaves this target's own temporaries alone. The
    // constructor waits while such a cleanup is running.
    RunningWrite running(path);
    std::string temp;
    int fd = CreateTemporary(path, temp);
    if (fd < 0) return fail("cannot create a temporary file for " + path + ": " + std::strerror(errno));
    bool injected = ShouldFail(&Faults::write, path);
    // With a fault set, 9 bytes become 4 in the temporary; `ok` then turns false, the temporary is
    // removed and the target stays as it was.
    size_t count = injected ? bytes.size() / 2 : bytes.size();
    // The flush has to come before the rename; otherwise a power loss could leave the target's
    // name on content that never reached the disk.
    bool ok = WriteFully(fd, bytes.data(), count) && !injected && ::fsync(fd) == 0;
    int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(injected ? "write interrupted"
                             : std::string("cannot write ") + temp + ": " + std::strerror(savedErrno));
    }
    // The temporary lies in the target's folder, so the rename replaces the target in one step and
    // a reader finds either the old or the new content. If the target is a link, the link itself
    // is replaced, not the file it points to.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(temp.c_str());
        return fail("cannot replace " + path + ": " + std::strerror(savedErrno));
    }
    // Make the rename itself durable.
    if (target.has_parent_path()) {
        int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A failure here is not reported, since the target already holds the new bytes.
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

std::string FileIo::MoveAside(const std::string& path) {
    auto backup = [&](int n) { return n == 1 ? path + ".bad" : path + ".bad." + std::to_string(n); };
    auto taken = [](const std::string& name) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
    };
    std::error_code ec;
    int newest = 0;
    // Looks for the highest number in use, not the first gap: with ".bad" and ".bad.3" present the
    // next is ".bad.4", so higher numbers stay the newer ones.
    for (int n = 1; n <= kKeptBackups; ++n) {
        if (taken(backup(n))) newest = n;
    }
    int slot = newest + 1;
    if (slot > kKeptBackups) {
        // With number 5 in use, ".bad.2" is deleted, 3 moves to 2, 4 to 3 and 5 to 4, which frees
        // 5 for the new file. A gap only makes one of these renames fail, and the final rename
        // overwrites `ec`, so it alone decides the result.
        std::filesystem::remove(backup(2), ec);
        for (int n = 3; n <= kKeptBackups; ++n)
            std::filesystem::rename(backup(n), backup(n - 1), ec);
        slot = kKeptBackups;
    }
    std::string aside = backup(slot);
    std::filesystem::rename(path, aside, ec);
    return ec ? std::string() : aside;
}

void FileIo::RemoveStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target(path);
    const std::string prefix = target.filename().string() + ".tmp.";
    fs::path folder = target.parent_path();
    // A bare file name has an empty parent path, which cannot be walked.
    if (folder.empty()) folder = ".";
    const std::string self = std::to_string(::getpid());
    Writes& w = TheWrites();
    // Held for the whole walk: a write of the target that starts now waits, so a temporary of this
    // process seen below is never one that is still being written.
    std::lock_guard lock(w.mutex);
    const bool writing = w.targets.count(TargetKey(path)) > 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::optional<std::string> owner = TemporaryOwner(std::string_view(name).substr(prefix.size()));
        // A name not ending in "<pid>.<n>" is left alone. If this process is 4711 and is writing
        // a.json, "a.json.tmp.4711.2" stays while "a.json.tmp.4600.9" goes. Whether process 4600
        // still runs is not checked, so the caller relies on having the folder to itself.
        if (!owner || (writing && *owner == self)) continue;
        std::error_code typeError;
        // is_regular_file follows links, so links need the second test to be skipped.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        // Separate from `ec`, so that one file that cannot be removed does not end the walk.
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

// Follows links; a folder, or a path that cannot be examined, answers false.
bool FileIo::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool FileIo::MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Judged by what stands there afterwards, because create_directories also answers false for a
    // folder that already existed.
    return std::filesystem::is_directory(path, ec);
}

// An empty function ends the simulated fault.
void FileIo::SetWriteFault(std::function<bool(const std::string&)> fault) {
    Faults& f = TheFaults();
    std::lock_guard lock(f.mutex);
    f.write = std::move(fault);
}

void FileIo::SetReadFault(std::function<bool(const std::string&)> fault) {
    Faults& f = TheFaults();
    std::lock_guard lock(f.mutex);
    f.read = std::move(fault);
}

}  // namespace engine
