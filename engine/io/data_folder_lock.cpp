/*
 * Claims a folder by opening its lock file and taking a non-blocking flock on the descriptor,
 * which the returned object then owns. A caller that is turned away reads the process id the
 * holder wrote into the file and closes its own descriptor. Moving the object hands the descriptor
 * over, and closing it releases the lock.
 */
#include "engine/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = folder + "/" + kFileName;
    // No O_TRUNC here: until the lock is won the content belongs to the holder, and its process id
    // is read from it below.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int code = errno;
        if (code == EWOULDBLOCK) {
            char holder[32] = {};
            ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
            std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
            error = "another instance is already using the data folder " + folder +
                    (pid.empty() ? std::string() : " (process " + pid + ")") +
                    "; close it first or choose another folder with --data-dir";
        } else {
            error = "cannot lock " + path + ": " + std::strerror(code);
        }
        ::close(fd);
        return std::nullopt;
    }
    // The holder's process id, for the message another instance shows; without it only that
    // message is less precise.
    std::string pid = std::to_string(::getpid());
    // Emptied first, so that a short id leaves no digits of a longer one behind: 812 written over
    // 45071 would read 81271.
    bool recorded = ::ftruncate(fd, 0) == 0 &&
                    ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    (void)recorded;
    return DataFolderLock(fd);
}

// The source is left with -1, so its destructor closes nothing.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
