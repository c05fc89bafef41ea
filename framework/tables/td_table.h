// TDTable: the table side of a generated table, a class of static members only. It owns the live
// contents (a map from key to row and the rows in file order), describes its file to the loader,
// and answers lookups by key on the main thread. Every read builds a fresh contents object that is
// swapped in whole on the main thread, so a lookup never sees a half-read table, and rows handed
// out (shared) stay valid after later reads have replaced the table.
//
//   class TDWoodgameTable : public TDTable<TDWoodgameTable, TDWoodgame, int> {
//     public:
//       static constexpr std::string_view TableName = "woodgame";
//       static constexpr MissLog Miss = MissLog::Warning;
//       static int KeyOf(const TDWoodgame& row) { return row.id(); }
//   };
//
// A table class may replace ReadRows (how the bytes become rows), OnAddRow (how a row joins the
// contents) and OnInstalled (main thread, after its contents went live) by declaring its own. A
// table the game cannot do without declares `static constexpr bool RowsRequired = true`: a file that
// gives it no rows then fails its read (TableWithoutRowsException) instead of reading as a success.
#pragma once
#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/reset_hooks.h"
#include "framework/core/log/log.h"
#include "framework/tables/data_stream_reader.h"
#include "framework/tables/key_index.h"
#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

// The level at which a lookup that finds no row is logged.
enum class MissLog { None, Warning, Error };

// Texts kept with rows, in a deque (which keeps each text where it is) made when it is first
// asked for: most tables keep none, and an empty deque costs two allocations all the same.
class OwnTexts {
  public:
    operator std::deque<std::string>&() {
        if (!m_Texts) m_Texts = std::make_unique<std::deque<std::string>>();
        return *m_Texts;
    }

  private:
    std::unique_ptr<std::deque<std::string>> m_Texts;
};

// The rows of one read and the text their text fields point into: a row handed out (a shared
// pointer into its block) keeps its block, and so its texts, alive after the table moved on.
template <class Row>
struct RowBlock {
    std::shared_ptr<const std::string> text;
    // Texts of rows that are not the file's characters as they stand (unescaped ones).
    OwnTexts ownTexts;
    std::vector<Row> rows;
};

// The contents of one read of a table.
template <class Key, class Row>
struct TableContent {
    using RowPtr = std::shared_ptr<Row>;
    // The block new rows go into; full blocks live on through their rows.
    std::shared_ptr<RowBlock<Row>> block;
    // Key -> position in list.
    KeyIndex<Key> index;
    std::vector<RowPtr> list;
};

template <class Derived, class Row, class Key, class Content = TableContent<Key, Row>>
class TDTable {
  public:
    using RowPtr = std::shared_ptr<Row>;
    using RowList = std::shared_ptr<const std::vector<RowPtr>>;
    using ContentType = Content;

    static const TDTableMetaData& metaData() {
        static const TDTableMetaData meta(&Store(), std::string(Derived::TableName));
        return meta;
    }
    // Main thread: replaces the table's contents with the rows of the file; a broken file leaves
    // the rows read before the break and throws.
    static void Parse(TableBytes fileData) { Store().ParseAndInstall(std::move(fileData)); }
    static void Reload(TableBytes fileData) { Store().ParseAndInstall(std::move(fileData)); }

    // The row of that key, or nullptr (logged at the table's miss level).
    static RowPtr GetData(const Key& key) {
        if (const RowPtr* row = FindIn(*Store().current, key)) return *row;
        LogMiss(key);
        return nullptr;
    }
    static int count() { return static_cast<int>(Store().current->index.size()); }
    // The rows in file order; holding the list keeps that read's rows together.
    static RowList dataList() {
        std::shared_ptr<const Content> c = Store().current;
        return RowList(c, &c->list);
    }

    // Hooks with their default behaviour.
    static void ReadRows(TableBytes bytes, Content& content) {
        DataStreamReader reader(std::move(bytes));
        const int rows = reader.GetRowCount();
        const std::span<const int> fieldIndex = reader.ColumnIds(Row::ColumnNames());
        ReserveRows(content, rows, reader.sharedText());
        for (int i = 0; i < rows; ++i) {
            RowPtr row = NewRow(content);
            row->ReadRow(reader, fieldIndex);
            Derived::OnAddRow(content, std::move(row));
        }
        RequireRows(content);
        Log::i("Parse Success {0}", Row::ClassName);
    }
    // The first row of a key wins; a later one is logged and dropped.
    static void OnAddRow(Content& content, RowPtr row) {
        const auto& key = Derived::KeyOf(*row);
        if (!content.index.Insert(key, static_cast<int>(content.list.size()), KeyAt(content))) {
            Log::e(std::string("Invaild,  ") + std::string(Row::ClassName) + "Table Id already exists {0}",
                   key);
            return;
        }
        content.list.push_back(std::move(row));
    }
    static void OnInstalled() {}

  protected:
    // The live contents (main thread).
    static std::shared_ptr<const Content> content() { return Store().current; }
    // A block with room for `rows` rows whose texts point into `text`.
    static void ReserveRows(Content& content, int rows, std::shared_ptr<const std::string> text) {
        auto block = std::make_shared<RowBlock<Row>>();
        block->text = std::move(text);
        block->rows.reserve(static_cast<size_t>(std::max(rows, 16)));
        content.block = std::move(block);
        if (rows <= 0) return;
        content.list.reserve(content.list.size() + static_cast<size_t>(rows));
        content.index.reserve(content.index.size() + static_cast<size_t>(rows));
    }
    // A new row at its starting values in the current block (a full block is followed by another
    // over the same text, so that no row ever moves).
    static RowPtr NewRow(Content& content) {
        if (!content.block) ReserveRows(content, 0, nullptr);
        if (content.block->rows.size() == content.block->rows.capacity()) {
            std::shared_ptr<const std::string> text = content.block->text;
            ReserveRows(content, static_cast<int>(content.block->rows.size()), std::move(text));
        }
        const std::shared_ptr<RowBlock<Row>>& block = content.block;
        if constexpr (std::is_trivially_copyable_v<Row>) {
            // A copy of a blank row is a few vector stores; a row made in place is cleared with a
            // string instruction whose start-up alone costs more than reading the row.
            static const Row blank{};
            block->rows.push_back(blank);
            return RowPtr(block, &block->rows.back());
        }
        return RowPtr(block, &block->rows.emplace_back());
    }
    static RowBlock<Row>& CurrentBlock(Content& content) { return *content.block; }
    static void RequireRows(const Content& content) {
        if constexpr (requires { Derived::RowsRequired; }) {
            if (Derived::RowsRequired && content.list.empty()) throw TableWithoutRowsException();
        }
    }

    static void LogMiss(const FormatArg& key) {
        if constexpr (Derived::Miss == MissLog::None) return;
        std::string pattern = std::string("Can't find key {0} in ") + std::string(Row::ClassName);
        if constexpr (Derived::Miss == MissLog::Error)
            Log::e(pattern, key);
        else
            Log::w(pattern, key);
    }
    template <class K>
    static const RowPtr* FindIn(const Content& c, const K& key) {
        int position = c.index.Find(key, KeyAt(c));
        return position < 0 ? nullptr : &c.list[static_cast<size_t>(position)];
    }

  private:
    static auto KeyAt(const Content& c) {
        return [&c](int position) -> decltype(auto) {
            return Derived::KeyOf(*c.list[static_cast<size_t>(position)]);
        };
    }

    class StoreImpl final : public ITableStore {
      public:
        StoreImpl() : current(std::make_shared<Content>()) {
            engine::ResetHooks::AddPersistent([] { Store().Clear(); });
        }
        uint64_t ReserveRead() override { return m_NextTicket.fetch_add(1, std::memory_order_relaxed) + 1; }
        TableParseResult ParseFresh(TableBytes bytes, uint64_t ticket) override {
            auto fresh = std::make_shared<Content>();
            std::exception_ptr error;
            {
                std::lock_guard<std::mutex> lock(m_ParseLock);
                try {
                    Derived::ReadRows(std::move(bytes), *fresh);
                } catch (...) {
                    error = std::current_exception();
                }
            }
            return {this, std::move(fresh), ticket, error};
        }
        void InstallRead(const std::shared_ptr<void>& table, uint64_t ticket) override {
            if (ticket <= m_InstalledTicket) return;
            m_InstalledTicket = ticket;
            current = std::static_pointer_cast<const Content>(table);
            Derived::OnInstalled();
        }
        void Clear() {
            current = std::make_shared<Content>();
            m_InstalledTicket = ReserveRead();
        }

        std::shared_ptr<const Content> current;

      private:
        std::mutex m_ParseLock;
        std::atomic<uint64_t> m_NextTicket{0};
        uint64_t m_InstalledTicket = 0;
    };

    static StoreImpl& Store() {
        static StoreImpl store;
        return store;
    }
};

}  // namespace Velorn
