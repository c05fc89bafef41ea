// Things planted where a file of the program belongs that are no file of its own: for tests of the
// reads that must refuse them.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

// A FIFO at `path` for the guard's life. A read that opens it and waits for a writer is let go
// within a few seconds (it then reads an empty file), so that such a read fails its test instead of
// hanging it.
class PlantedFifo {
  public:
    explicit PlantedFifo(std::string path);
    ~PlantedFifo();
    PlantedFifo(const PlantedFifo&) = delete;
    PlantedFifo& operator=(const PlantedFifo&) = delete;

  private:
    std::string path_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread releaser_;
};

// A file of `size` bytes that takes no disk space (all zero bytes).
void PlantSparseFile(const std::string& path, uint64_t size);

}  // namespace testing_support
