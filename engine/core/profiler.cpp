/*
 * Answers memory queries from counters a test has fixed, or else from fresh readings of /proc and
 * the C allocator. Each getter takes a whole new reading, so two calls in a row may describe
 * different moments.
 */
#include "engine/core/profiler.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

#include "engine/core/reset_hooks.h"

namespace engine {
namespace {

struct Fixed {
    std::mutex lock;
    std::optional<Profiler::Counters> counters;
};

// Made once and not deleted, so the pointer held by the persistent reset hook stays valid.
Fixed& TheFixed() {
    static Fixed* fixed = [] {
        auto* f = new Fixed();
        ResetHooks::AddPersistent([f] {
            std::lock_guard held(f->lock);
            f->counters.reset();
        });
        return f;
    }();
    return *fixed;
}

Profiler::Counters Read() {
    Fixed& f = TheFixed();
    {
        std::lock_guard held(f.lock);
        if (f.counters) return *f.counters;
    }
    Profiler::Counters c;
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The first two fields are total and resident pages. 500 resident pages of 4096 bytes
        // report 2048000 bytes; a failed read reports 0.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    struct mallinfo2 info = mallinfo2();
    c.totalReserved = static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
    // Blocks mapped straight from the system are counted in neither arena nor uordblks, so hblkhd
    // is added to both size and use.
    c.heapSize = static_cast<int64_t>(info.arena + info.hblkhd);
    c.heapUsed = static_cast<int64_t>(info.uordblks + info.hblkhd);
    c.totalAllocated = c.heapUsed;
    return c;
}

}  // namespace

int64_t Profiler::GetTotalReservedMemoryLong() {
    return Read().totalReserved;
}
int64_t Profiler::GetTotalAllocatedMemoryLong() {
    return Read().totalAllocated;
}
int64_t Profiler::GetMonoHeapSizeLong() {
    return Read().heapSize;
}
int64_t Profiler::GetMonoUsedSizeLong() {
    return Read().heapUsed;
}

void Profiler::SetCounters(std::optional<Counters> counters) {
    Fixed& f = TheFixed();
    std::lock_guard held(f.lock);
    f.counters = counters;
}

}  // namespace engine
