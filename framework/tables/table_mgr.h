// TableMgr: runs table reads as routines across frames. A read creates a batch (one reader thread),
// polls it once per frame, swaps the read tables in on the main thread when it is done and then
// calls the caller's completion. The caller starts the routine on a scene component's runner.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/core/singletons/singleton.h"
#include "framework/tables/table_read_thread_work.h"
#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

class TableMgr : public TSingleton<TableMgr> {
  public:
    // Finished jobs over started jobs, updated while a ReadAll waits.
    float tableReadProgress = 0;
    // True while a ReadAll runs.
    bool isLoading = false;

    // Reads TableConfig.preLoadTableArray; does not touch isLoading or tableReadProgress.
    engine::Routine PreReadAll(std::function<void()> onLoadFinish);
    engine::Routine ReadAll(std::vector<TDTableMetaData> dataArray, std::function<void()> onLoadFinish);
    // Reads the preload and delay-load lists and returns only when they are read and swapped in.
    void ReloadAll();
    // One job per entry of list A, then one per entry of list B; a missing list adds nothing.
    static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(
        const std::vector<TDTableMetaData>* tableArrayA, const std::vector<TDTableMetaData>* tableArrayB);

    // A downloaded copy of a table: parsed on a reader thread, swapped in on the main thread (polled
    // through the engine's main-thread queue), then onFinish(parsed) is called there; parsed is false
    // when the text was broken (the rows read before the break are in the table all the same).
    static void ReadDownloadedCopy(const TDTableMetaData& meta, std::string text,
                                   std::function<void(bool)> onFinish);

  private:
    friend class TSingleton<TableMgr>;
    TableMgr() = default;
};

}  // namespace Velorn
