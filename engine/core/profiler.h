// Profiler: the engine's memory counters, in bytes: the memory the process holds from the system
// and the part of it in use by allocations, and the allocation heap's size and use. Read from the
// process itself; a test may fix them (a reset returns to the process's own counters).
#pragma once
#include <cstdint>
#include <optional>

namespace engine {

class Profiler {
  public:
    struct Counters {
        int64_t totalReserved = 0;
        int64_t totalAllocated = 0;
        int64_t heapSize = 0;
        int64_t heapUsed = 0;
    };

    static int64_t GetTotalReservedMemoryLong();
    static int64_t GetTotalAllocatedMemoryLong();
    static int64_t GetMonoHeapSizeLong();
    static int64_t GetMonoUsedSizeLong();

    // Test support: these values until the next reset; nullopt returns to the process's own.
    static void SetCounters(std::optional<Counters> counters);
};

}  // namespace engine
