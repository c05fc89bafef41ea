/*
 * Queues table reads, runs them on one worker thread and leaves the swap to the caller. Work and
 * ReadSync both go through RunJob, which obtains the bytes, parses them and records the outcome in
 * the job; Install is a separate, later step. A batch is used in one order: AddJob, Start, IsDone
 * or Wait, InstallTables.
 */
#include "framework/tables/table_read_thread_work.h"

#include "engine/core/background_work.h"
#include "engine/core/exceptions.h"
#include "framework/core/log/log.h"
#include "framework/resources/files/file_mgr.h"
#include "framework/tables/table_helper.h"

namespace Velorn {
namespace {

void LogParseError(const std::string& tableName, const std::exception_ptr& error) {
    Log::e(std::string("Parse table error TD") + "{0}", tableName);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::e("{0}", engine::DescribeException(e));
    } catch (...) {
        Log::e("unknown failure");
    }
}

bool WithoutRows(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TableWithoutRowsException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

TableReadThreadWork::~TableReadThreadWork() {
    // A std::thread destroyed while still joinable ends the process, and the worker uses this
    // object's members until it returns.
    Wait();
}

void TableReadThreadWork::AddJob(const std::string& tableName, DTableOnParse onParse) {
    if (!onParse) return;
    Job job;
    job.path = TableHelper::GetTableFilePath(tableName);
    job.info = {onParse, tableName};
    job.ticket = onParse->ReserveRead();
    m_Jobs.push_back(std::move(job));
}

void TableReadThreadWork::AddJob(const std::string& tableName, DTableOnParse onParse, std::string bytes) {
    // The other overload queues nothing for a null onParse, so without this check back() would
    // name an earlier job or reach into an empty list.
    if (!onParse) return;
    AddJob(tableName, onParse);
    m_Jobs.back().bytes = std::move(bytes);
}

void TableReadThreadWork::Start() {
    // m_Started is not cleared again, so a batch runs once. Jobs must not be added afterwards: the
    // worker walks m_Jobs by reference and push_back may move its elements.
    if (m_Started) return;
    m_Started = true;
    // The engine answers the shipped files' path only on the main thread; the worker needs it.
    FileMgr::S()->InitStreamingAssetPath();
    m_IsDone.store(false, std::memory_order_relaxed);
    m_FinishedCount.store(0, std::memory_order_relaxed);
    m_ReadMaxCount = static_cast<int>(m_Jobs.size());
    // Frames on the virtual clock wait for the batch, so that it always lands in the same frame.
    m_Thread = std::thread([this, work = engine::BackgroundWork::Begin()]() mutable {
        Work();
        work.Release();
    });
}

void TableReadThreadWork::RunJob(Job& job) {
    TableBytes bytes;
    if (job.bytes) {
        bytes = std::move(job.bytes);
    } else {
        bytes = FileMgr::S()->ReadSync(job.path);
    }
    job.result = job.info.parseRun->ParseFresh(std::move(bytes), job.ticket);
    if (job.result.error) {
        if (WithoutRows(job.result.error))
            Log::e("The table file {0} holds no rows", job.path);
        else
            LogParseError(job.info.fileName, job.result.error);
        return;
    }
    job.ok = true;
}

void TableReadThreadWork::Work() {
    for (Job& job : m_Jobs) {
        try {
            RunJob(job);
            // A parse error returns normally from RunJob and is counted, while a failed read
            // throws and is not. With 3 jobs and one unreadable file the count ends at 2, so
            // completion is told by m_IsDone.
            m_FinishedCount.fetch_add(1, std::memory_order_relaxed);
        } catch (const std::exception& e) {
            // The file could not be read: the job does not count as finished.
            Log::e("{0}", engine::DescribeException(e));
        }
    }
    m_IsDone.store(true, std::memory_order_release);
}

bool TableReadThreadWork::InstallTables() {
    bool allOk = true;
    for (const Job& job : m_Jobs) {
        // Install stands apart from the && below, so that a failed job does not keep later ones
        // from being installed.
        job.result.Install();
        allOk = allOk && job.ok;
    }
    return allOk;
}

void TableReadThreadWork::Wait() {
    if (m_Thread.joinable()) m_Thread.join();
}

void TableReadThreadWork::ReadSync(DTableOnParse onParse, const std::string& fileName) {
    if (!onParse) return;
    Job job;
    job.path = TableHelper::GetTableFilePath(fileName);
    job.info = {onParse, fileName};
    job.ticket = onParse->ReserveRead();
    try {
        RunJob(job);
    } catch (const std::exception& e) {
        Log::e("{0}", engine::DescribeException(e));
        return;
    }
    job.result.Install();
}

}  // namespace Velorn
