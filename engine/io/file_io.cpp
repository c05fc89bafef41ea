#include "engine/io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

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

bool ShouldFail(std::function<bool(const std::string&)> Faults::*which, const std::string& path) {
    Faults& f = TheFaults();
    std::lock_guard lock(f.mutex);
    return f.*which && (f.*which)(path);
}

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
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::string> FileIo::ReadAll(const std::string& path) {
    return ReadAll(path, nullptr);
}

std::optional<std::string> FileIo::ReadAll(const std::string& path, ReadFailure* failure,
                                           std::string* error) {
    auto fail = [&](ReadFailure why, int code) -> std::optional<std::string> {
        if (failure) *failure = why;
        if (error) *error = std::strerror(code);
        return std::nullopt;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable,
                    errno);
    if (ShouldFail(&Faults::read, path)) {
        ::close(fd);
        return fail(ReadFailure::Unreadable, EACCES);
    }
    std::string out;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int code = errno;
            ::close(fd);
            return fail(ReadFailure::Unreadable, code);
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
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
        std::filesystem::create_directories(target.parent_path(), ec);
    }
    std::string temp;
    int fd = CreateTemporary(path, temp);
    if (fd < 0) return fail("cannot create a temporary file for " + path + ": " + std::strerror(errno));
    bool injected = ShouldFail(&Faults::write, path);
    size_t count = injected ? bytes.size() / 2 : bytes.size();
    bool ok = WriteFully(fd, bytes.data(), count) && !injected && ::fsync(fd) == 0;
    int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(injected ? "write interrupted"
                             : std::string("cannot write ") + temp + ": " + std::strerror(savedErrno));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(temp.c_str());
        return fail("cannot replace " + path + ": " + std::strerror(savedErrno));
    }
    // Make the rename itself durable.
    if (target.has_parent_path()) {
        int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
        return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
    };
    std::error_code ec;
    int newest = 0;
    for (int n = 1; n <= kKeptBackups; ++n) {
        if (taken(backup(n))) newest = n;
    }
    int slot = newest + 1;
    if (slot > kKeptBackups) {
        std::filesystem::remove(backup(2), ec);
        for (int n = 3; n <= kKeptBackups; ++n)
            std::filesystem::rename(backup(n), backup(n - 1), ec);
        slot = kKeptBackups;
    }
    std::string aside = backup(slot);
    std::filesystem::rename(path, aside, ec);
    return ec ? std::string() : aside;
}

bool FileIo::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool FileIo::MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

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
