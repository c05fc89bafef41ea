// What the table loader knows of a table: its file name and its parse operation. A parse never
// fills the live table in place: it reads the bytes into a fresh table object (on whatever thread
// the loader runs it) and hands back the step that swaps that object in, which runs on the main
// thread. Each read takes its place in line when it is asked for, so the contents of the read asked
// for last are the ones that stay, whichever read finishes last; two parses of one table never run
// at once.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/exceptions.h"

namespace Velorn {

// The bytes of one table file, or none when the file was found nowhere.
using TableBytes = std::optional<std::string>;

// The failure of a read of a table the game cannot do without when its file gives no rows: such a
// file is as broken as a short one and must not pass for a successful read.
class TableWithoutRowsException : public engine::Exception {
  public:
    TableWithoutRowsException() : engine::Exception("the table file holds no rows") {}
    const char* typeName() const noexcept override { return "TableWithoutRowsException"; }
};

class ITableStore;

// The outcome of one read: the freshly read table waiting to be swapped in by the store that read
// it, and the failure that ended the read early (the rows read before it are in the table all the
// same).
struct TableParseResult {
    ITableStore* store = nullptr;
    std::shared_ptr<void> table;
    uint64_t ticket = 0;
    std::exception_ptr error;

    // Main thread: makes the read table the live one (unless a later-asked read is live already).
    void Install() const;
};

// Implemented by every table class's contents holder.
class ITableStore {
  public:
    virtual ~ITableStore() = default;
    // Main thread, when the read is asked for: its place in line.
    virtual uint64_t ReserveRead() = 0;
    // Any thread: reads the bytes into a fresh table object. A broken file gives the rows read
    // before the break together with the error.
    virtual TableParseResult ParseFresh(TableBytes bytes, uint64_t ticket) = 0;
    // Main thread: swaps in a table this store read, unless a read asked for later is live already.
    virtual void InstallRead(const std::shared_ptr<void>& table, uint64_t ticket) = 0;

    // Main thread: reads, swaps in and rethrows a failure, in one call.
    void ParseAndInstall(TableBytes bytes) {
        TableParseResult result = ParseFresh(std::move(bytes), ReserveRead());
        result.Install();
        if (result.error) std::rethrow_exception(result.error);
    }
};

inline void TableParseResult::Install() const {
    if (store) store->InstallRead(table, ticket);
}

// A table's parse operation as the loader takes it (none: nullptr).
using DTableOnParse = ITableStore*;

class TDTableMetaData {
  public:
    TDTableMetaData() = default;
    TDTableMetaData(DTableOnParse onParse, std::string tableName)
        : tableName(std::move(tableName)), m_OnParse(onParse) {}

    DTableOnParse onParse() const { return m_OnParse; }
    // The file name without folder and extension ("const", "language_en").
    std::string tableName;

  private:
    DTableOnParse m_OnParse = nullptr;
};

}  // namespace Velorn
