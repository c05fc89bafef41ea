/*
 * Runs batches of table reads and swaps the results in. CreateTableReadJobs builds a batch from
 * lists; the methods here start a batch, find out that it is done by polling each frame, by
 * blocking or by reposting a task, and only then call InstallTables and the callback, if there is
 * one.
 */
#include "framework/tables/table_mgr.h"

#include "engine/core/main_thread_queue.h"
#include "framework/tables/table_config.h"

namespace Velorn {
namespace {

void PollDownloaded(std::shared_ptr<TableReadThreadWork> work, std::function<void(bool)> onFinish) {
    if (!work->IsDone()) {
        // Posts itself again instead of blocking; the captured shared pointer keeps the batch
        // alive between polls.
        engine::MainThreadQueue::Post([work, onFinish] { PollDownloaded(work, onFinish); });
        return;
    }
    bool parsed = work->InstallTables();
    if (onFinish) onFinish(parsed);
}

}  // namespace

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(
    const std::vector<TDTableMetaData>* tableArrayA, const std::vector<TDTableMetaData>* tableArrayB) {
    auto work = std::make_unique<TableReadThreadWork>();
    for (const auto* list : {tableArrayA, tableArrayB}) {
        if (!list) continue;
        for (const TDTableMetaData& meta : *list)
            work->AddJob(meta.tableName, meta.onParse());
    }
    return work;
}

engine::Routine TableMgr::PreReadAll(std::function<void()> onLoadFinish) {
    std::unique_ptr<TableReadThreadWork> work =
        CreateTableReadJobs(&TableConfig::preLoadTableArray(), nullptr);
    work->Start();
    while (!work->IsDone())
        co_await engine::WaitForFrame{};
    work->InstallTables();
    if (onLoadFinish) onLoadFinish();
    co_await engine::WaitForFrame{};
}

engine::Routine TableMgr::ReadAll(std::vector<TDTableMetaData> dataArray,
                                  std::function<void()> onLoadFinish) {
    isLoading = true;
    std::unique_ptr<TableReadThreadWork> work = CreateTableReadJobs(&dataArray, nullptr);
    work->Start();
    while (!work->IsDone()) {
        // Guards the division when the batch has no jobs; 3 of 4 finished jobs give 0.75.
        if (work->readMaxCount() > 0)
            tableReadProgress =
                static_cast<float>(work->finishedCount()) / static_cast<float>(work->readMaxCount());
        co_await engine::WaitForFrame{};
    }
    // Cleared before the callback, which therefore already sees false.
    isLoading = false;
    work->InstallTables();
    if (onLoadFinish) onLoadFinish();
    co_await engine::WaitForFrame{};
}

void TableMgr::ReloadAll() {
    std::unique_ptr<TableReadThreadWork> work =
        CreateTableReadJobs(&TableConfig::preLoadTableArray(), &TableConfig::delayLoadTableArray());
    work->Start();
    // Blocks the calling thread, so the tables are in place on return and no callback is needed.
    work->Wait();
    work->InstallTables();
}

void TableMgr::ReadDownloadedCopy(const TDTableMetaData& meta, std::string text,
                                  std::function<void(bool)> onFinish) {
    auto work = std::make_shared<TableReadThreadWork>();
    work->AddJob(meta.tableName, meta.onParse(), std::move(text));
    work->Start();
    // The first poll runs at once, so onFinish may be called before this method returns.
    PollDownloaded(std::move(work), std::move(onFinish));
}

}  // namespace Velorn
