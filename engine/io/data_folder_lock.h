// DataFolderLock: the claim of one running program on a persistent data folder, so that two
// programs never write the same saves. It is an flock on the file "wendrix.lock" in the folder,
// held for the object's life; the system drops it however the process ends, so a crash leaves
// nothing to clean up. Move-only.
#pragma once
#include <optional>
#include <string>

namespace engine {

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "wendrix.lock";

    // The lock, or nullopt with `error` saying why: another program holds it (named by its process
    // id when known), or the lock file cannot be made.
    static std::optional<DataFolderLock> Acquire(const std::string& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

  private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
