// Fuzz target of the table reader: any bytes as a table file. Every read either succeeds or ends in
// one of the reader's own errors; nothing may crash, read out of bounds or hang.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/debug_log.h"
#include "engine/core/exceptions.h"
#include "framework/core/extensions/helper.h"
#include "framework/core/log/log.h"
#include "framework/tables/data_stream_reader.h"
#include "framework/tables/td_language_table.h"
#include "framework/tables/txt_reader.h"
#include "game/tables/td_levels_table.h"

namespace {

void ReadEveryCell(const std::string& bytes) {
    Velorn::DataStreamReader reader(bytes);
    const std::map<std::string, int, std::less<>> names{{"Id", 0}, {"Name", 1}, {"Value", 2}, {"Min", 3}};
    std::vector<int> index = reader.GetFieldIndex(names);
    int rows = reader.GetRowCount();
    for (int r = 0; r < rows; ++r) {
        for (int pos; (pos = reader.MoreFieldOnRow()) != -1;) {
            switch (index[static_cast<size_t>(pos)]) {
                case 0:
                    (void)reader.ReadInt();
                    break;
                case 1:
                    (void)Velorn::Helper::String2ListInt(reader.ReadView(), ";");
                    break;
                case 2:
                    (void)reader.ReadFloat();
                    break;
                case 3:
                    (void)reader.ReadVector3();
                    break;
                default:
                    (void)reader.ReadBool();
                    break;
            }
        }
    }
}

void ReadByName(const std::string& bytes) {
    Velorn::TxtReader reader;
    reader.ParseData(bytes, 0, 2);
    auto names = reader.GetColName();
    for (int row = 0; row < reader.GetRows() && row < 64; ++row) {
        if (!names) break;
        for (std::string_view name : *names) {
            (void)reader.ReadInt64(row, name);
            (void)reader.ReadStringArray(row, name, '|');
            (void)reader.ReadIntArray(row, name, ',');
        }
    }
}

template <class F>
void Guarded(F&& read) {
    try {
        read();
    } catch (const engine::Exception&) {
        // The reader's own failures: a missing names line, a short line.
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleLevel(engine::Debug::ConsoleLevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Guarded([&] { ReadEveryCell(bytes); });
    Guarded([&] { ReadByName(bytes); });
    // The generated tables' own parse, as the loader runs it, and the language table's positional one.
    Velorn::ITableStore* levels = Halvane::Game::TDLevelsTable::metaData().onParse();
    Velorn::TableParseResult result = levels->ParseFresh(bytes, levels->ReserveRead());
    result.Install();
    for (const auto& row : *Halvane::Game::TDLevelsTable::dataList())
        (void)Halvane::Game::TDLevelsTable::GetData(row->paragraphID());
    Velorn::ITableStore* language = Velorn::TDLanguageTable::metaData().onParse();
    language->ParseFresh(bytes, language->ReserveRead()).Install();
    (void)Velorn::TDLanguageTable::GetFormat("Id", 1, "x");
    (void)Velorn::Helper::String2Float(bytes.substr(0, 64));
    return 0;
}
