// Table loading against the floor of the work: splitting the same bytes into lines and cells with
// memchr and nothing else. Measured in one run: the fifteen tables of the start-up preload, and a
// generated level table of about 10 MB. The start-up preload as the game runs it, on a reader
// thread, is timed by the wall clock against the same parses on the calling thread.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "framework/core/log/log.h"
#include "framework/tables/table_helper.h"
#include "framework/tables/table_mgr.h"
#include "framework/tables/td_ad_config_table.h"
#include "framework/tables/td_app_config_table.h"
#include "framework/tables/td_const_table.h"
#include "framework/tables/td_guide_step_table.h"
#include "framework/tables/td_guide_table.h"
#include "framework/tables/td_language_table.h"
#include "framework/tables/td_purchase_table.h"
#include "framework/tables/td_remote_config_table.h"
#include "framework/tables/td_social_adapter_table.h"
#include "game/tables/td_ad_view_tables.h"
#include "game/tables/td_guessname_table.h"
#include "game/tables/td_levels_table.h"
#include "game/tables/td_woodgame_table.h"
#include "game/tables/td_woodshop_table.h"

namespace {

struct TableFile {
    Velorn::TDTableMetaData meta;
    std::string bytes;
};

std::vector<TableFile>& Preload() {
    static std::vector<TableFile> files;
    return files;
}
std::string& LargeTable() {
    static std::string text;
    return text;
}

std::string Shipped(const std::string& name) {
    auto bytes = engine::FileIo::ReadAll(engine::Application::dataPath() + "/" +
                                         Velorn::TableHelper::GetTableFilePath(name));
    if (!bytes) {
        std::cerr << "missing shipped table " << name << "\n";
        std::exit(1);
    }
    return *bytes;
}

void LoadInputs() {
    using namespace Velorn;
    using namespace Halvane::Game;
    const std::vector<TDTableMetaData> metas = {
        TDConstTable::metaData(),         TDLanguageTable::metaData(),      TDGuideTable::metaData(),
        TDGuideStepTable::metaData(),     TDSocialAdapterTable::metaData(), TDAdConfigTable::metaData(),
        TDAppConfigTable::metaData(),     TDRemoteConfigTable::metaData(),  TDPurchaseTable::metaData(),
        TDLevelsTable::metaData(),        TDGuessnameTable::metaData(),     TDAdNativeViewTable::metaData(),
        TDAdSceneConfigTable::metaData(), TDWoodgameTable::metaData(),      TDWoodshopTable::metaData(),
    };
    for (const TDTableMetaData& meta : metas)
        Preload().push_back({meta, Shipped(meta.tableName)});

    // A level table of about 10 MB: chat lines of ordinary length, answer lists and jumps.
    std::string& text = LargeTable();
    text =
        "ID\tLevel\tHead\tSpeaker\tTitle\tMessage\tPicture\tNext\n"
        "int\tint\tstring\tstring\tstring\tstring\tstring\tstring\n"
        "ParagraphID\tLevelID\tIcon\tName\tKeyword\tTalk\tPicturename\tJumpto\n";
    const char* talks[] = {"I think we should take the bus, the rain is getting worse by the minute.",
                           "Did you remember to feed the cat before you left this morning?",
                           "No way. That is the third time this week!", "Okay."};
    for (int id = 1; text.size() < 10 * 1024 * 1024; ++id) {
        text += std::to_string(id) + '\t' + std::to_string(id / 12 + 1) + "\thead_" + std::to_string(id % 7) +
                "\tSpeaker" + std::to_string(id % 5) + '\t' + (id % 12 == 0 ? "A title" : "") + '\t' +
                talks[id % 4] + '\t' + (id % 9 == 0 ? "pic_moment" : "") + '\t' +
                (id % 3 ? std::to_string(id + 1) + ";" + std::to_string(id + 2) : std::string("1")) + "\r\n";
    }
}

// The floor: lines by memchr for LF, cells by memchr for TAB, and nothing kept.
size_t SplitOnly(const std::string& bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    size_t cells = 0, length = 0;
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!lf) break;
        const char* field = p;
        while (const char* tab =
                   static_cast<const char*>(std::memchr(field, '\t', static_cast<size_t>(lf - field)))) {
            ++cells;
            length += static_cast<size_t>(tab - field);
            field = tab + 1;
        }
        ++cells;
        length += static_cast<size_t>(lf - field);
        p = lf + 1;
    }
    return cells + length;
}

// A full parse into a fresh table object, without swapping it in. The bytes handed over are a copy
// made outside the timing (the loader hands its file bytes over the same way), and the read table is
// dropped outside the timing too.
Velorn::TableParseResult ParseFresh(const Velorn::TDTableMetaData& meta, std::string bytes) {
    Velorn::ITableStore* store = meta.onParse();
    Velorn::TableParseResult result = store->ParseFresh(std::move(bytes), store->ReserveRead());
    if (result.error) std::rethrow_exception(result.error);
    return result;
}

void BM_Preload_SplitBaseline(benchmark::State& state) {
    for (auto _ : state)
        for (const TableFile& f : Preload())
            benchmark::DoNotOptimize(SplitOnly(f.bytes));
}
BENCHMARK(BM_Preload_SplitBaseline)->Unit(benchmark::kMicrosecond);

void BM_Preload_Parse(benchmark::State& state) {
    std::vector<std::string> copies;
    std::vector<Velorn::TableParseResult> results;
    for (auto _ : state) {
        state.PauseTiming();
        results.clear();
        copies.clear();
        for (const TableFile& f : Preload())
            copies.push_back(f.bytes);
        state.ResumeTiming();
        for (size_t i = 0; i < copies.size(); ++i)
            results.push_back(ParseFresh(Preload()[i].meta, std::move(copies[i])));
    }
}
BENCHMARK(BM_Preload_Parse)->Unit(benchmark::kMicrosecond);
// Reading the fifteen tables costs a few times the floor of splitting their bytes.
const bench_support::Aim kPreloadAim("BM_Preload_Parse", "BM_Preload_SplitBaseline", 8);

void BM_Large_SplitBaseline(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SplitOnly(LargeTable()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeTable().size()));
}
BENCHMARK(BM_Large_SplitBaseline)->Unit(benchmark::kMillisecond);

void BM_Large_Parse(benchmark::State& state) {
    Velorn::TableParseResult result;
    for (auto _ : state) {
        state.PauseTiming();
        result = {};
        std::string copy = LargeTable();
        state.ResumeTiming();
        result = ParseFresh(Halvane::Game::TDLevelsTable::metaData(), std::move(copy));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * LargeTable().size()));
}
BENCHMARK(BM_Large_Parse)->Unit(benchmark::kMillisecond);
const bench_support::Aim kLargeAim("BM_Large_Parse", "BM_Large_SplitBaseline", 8);

// The start-up preload as the game runs it: files read on a reader thread, parsed and swapped in.
void BM_Preload_ReaderThreadBatch(benchmark::State& state) {
    std::vector<Velorn::TDTableMetaData> list;
    for (const TableFile& f : Preload())
        list.push_back(f.meta);
    for (auto _ : state) {
        auto work = Velorn::TableMgr::CreateTableReadJobs(&list, nullptr);
        work->Start();
        work->Wait();
        work->InstallTables();
    }
}
// The work runs on the reader thread: the wall clock tells what the start-up waits for.
BENCHMARK(BM_Preload_ReaderThreadBatch)->Unit(benchmark::kMicrosecond)->UseRealTime();
// The thread, the file reads and the swap add little to the parses themselves.
const bench_support::Aim kBatchAim("BM_Preload_ReaderThreadBatch", "BM_Preload_Parse", 2);

}  // namespace

int main(int argc, char** argv) {
    std::string data = (std::filesystem::temp_directory_path() / "wendrix_bench_tables").string();
    std::filesystem::create_directories(data);
    engine::Application::persistentDataPath(data);
    // Information lines cost a comparison only, as in a release run with the log level lowered.
    Velorn::Log::Level(Velorn::LogLevel::Warning);
    // Repeated parses of the same large table would otherwise take fresh pages from the system on
    // every round (the allocator hands large blocks back at once), and the system's zeroing of
    // them, which a load pays once, would dominate and scatter the figures. WENDRIX_BENCH_COLD=1
    // measures with that cost included.
    const char* cold = std::getenv("WENDRIX_BENCH_COLD");
    if (!cold || std::string(cold) != "1") {
        mallopt(M_MMAP_THRESHOLD, 256 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    LoadInputs();

    std::cout << "large table: " << LargeTable().size() / (1024.0 * 1024.0) << " MB"
              << (cold && std::string(cold) == "1" ? ", fresh pages each round"
                                                   : ", memory kept between rounds")
              << std::endl;
    return bench_support::RunAndReport(argc, argv);
}
