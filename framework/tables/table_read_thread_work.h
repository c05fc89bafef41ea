// TableReadThreadWork: one batch of table reads. The jobs are queued on the main thread, then one
// new thread reads and parses them in queue order; the main thread polls IsDone and, once it is
// set, swaps the read tables in. The completion flag is the only hand-off: the worker's store
// (release) publishes every table it read to the main thread's load (acquire). No locks are taken.
// Destroying a batch waits for its thread.
#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

class TableReadThreadWork {
  public:
    struct TableInfo {
        DTableOnParse parseRun = nullptr;
        std::string fileName;
    };

    TableReadThreadWork() = default;
    TableReadThreadWork(const TableReadThreadWork&) = delete;
    TableReadThreadWork& operator=(const TableReadThreadWork&) = delete;
    ~TableReadThreadWork();

    // Queues a read of the table's file; a job without a parse operation is not queued.
    void AddJob(const std::string& tableName, DTableOnParse onParse);
    // Queues a parse of bytes already at hand (a downloaded copy); no file is read.
    void AddJob(const std::string& tableName, DTableOnParse onParse, std::string bytes);
    // Main thread: starts the worker thread.
    void Start();
    bool IsDone() const { return m_IsDone.load(std::memory_order_acquire); }
    int finishedCount() const { return m_FinishedCount.load(std::memory_order_relaxed); }
    int readMaxCount() const { return m_ReadMaxCount; }
    // Main thread, once IsDone: swaps every table of the batch in, in queue order. False when a
    // file could not be read or a parse failed.
    bool InstallTables();
    // Blocks the calling thread until the worker has finished.
    void Wait();

    // Reads, parses and swaps in one table on the calling thread, with the worker's error handling.
    static void ReadSync(DTableOnParse onParse, const std::string& fileName);

  private:
    struct Job {
        std::string path;
        TableInfo info;
        std::optional<std::string> bytes;  // set for a downloaded copy
        uint64_t ticket = 0;
        TableParseResult result;
        bool ok = false;
    };
    static void RunJob(Job& job);
    void Work();

    std::vector<Job> m_Jobs;
    std::thread m_Thread;
    std::atomic<bool> m_IsDone{false};
    std::atomic<int> m_FinishedCount{0};
    int m_ReadMaxCount = 0;
    bool m_Started = false;
};

}  // namespace Velorn
