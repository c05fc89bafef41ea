/*
 * Plants a FIFO whose helper thread frees blocked readers, and files that have a size but no
 * written data. The thread sleeps on a condition variable between attempts, so the destructor can
 * end it early.
 */
#include "support/planted_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace testing_support {

PlantedFifo::PlantedFifo(std::string path) : path_(std::move(path)) {
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    ::mkfifo(path_.c_str(), 0644);
    releaser_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!done_.wait_for(lock, std::chrono::seconds(3), [this] { return over_; })) {
            // A waiting reader makes a non-blocking open for writing succeed; closing it ends the read.
            int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    });
}

PlantedFifo::~PlantedFifo() {
    {
        // Set under the mutex, so the change cannot fall between the thread's check of over_ and
        // its sleep and leave the notify unheard.
        std::lock_guard lock(mutex_);
        over_ = true;
    }
    done_.notify_all();
    releaser_.join();
}

void PlantSparseFile(const std::string& path, uint64_t size) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    // Growing the empty file moves its end without writing data.
    std::filesystem::resize_file(path, size);
}

}  // namespace testing_support
