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
// contents) and OnInstalled (main thread, after its contents went live) by declaring its own.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/reset_hooks.h"
#include "framework/core/log.h"
#include "framework/tables/data_stream_reader.h"
#include "framework/tables/td_table_meta_data.h"

namespace Velorn {

// The level at which a lookup that finds no row is logged.
enum class MissLog { None, Warning, Error };

template <class Key, class Row>
struct TableContent {
    using RowPtr = std::shared_ptr<Row>;
    std::unordered_map<Key, RowPtr> map;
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
        const Content& c = *Store().current;
        auto it = c.map.find(key);
        if (it != c.map.end()) return it->second;
        LogMiss(key);
        return nullptr;
    }
    static int count() { return static_cast<int>(Store().current->map.size()); }
    // The rows in file order; holding the list keeps that read's rows together.
    static RowList dataList() {
        std::shared_ptr<const Content> c = Store().current;
        return RowList(c, &c->list);
    }

    // Hooks with their default behaviour.
    static void ReadRows(TableBytes bytes, Content& content) {
        DataStreamReader reader(std::move(bytes));
        const int rows = reader.GetRowCount();
        const std::vector<int> fieldIndex = reader.GetFieldIndex(Row::GetFieldHeadIndex());
        if (rows > 0) {
            content.list.reserve(static_cast<size_t>(rows));
            content.map.reserve(static_cast<size_t>(rows));
        }
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<Row>();
            row->ReadRow(reader, fieldIndex);
            Derived::OnAddRow(content, std::move(row));
        }
        Log::i("Parse Success {0}", Row::ClassName);
    }
    // The first row of a key wins; a later one is logged and dropped.
    static void OnAddRow(Content& content, RowPtr row) {
        Key key = Derived::KeyOf(*row);
        if (content.map.count(key)) {
            Log::e(std::string("Invaild,  ") + std::string(Row::ClassName) + "Table Id already exists {0}",
                   key);
            return;
        }
        content.list.push_back(row);
        content.map.emplace(std::move(key), std::move(row));
    }
    static void OnInstalled() {}

  protected:
    // The live contents (main thread).
    static std::shared_ptr<const Content> content() { return Store().current; }

    static void LogMiss(const FormatArg& key) {
        if constexpr (Derived::Miss == MissLog::None) return;
        std::string pattern = std::string("Can't find key {0} in ") + std::string(Row::ClassName);
        if constexpr (Derived::Miss == MissLog::Error)
            Log::e(pattern, key);
        else
            Log::w(pattern, key);
    }

  private:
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
            return {[this, fresh, ticket] { Install(fresh, ticket); }, error};
        }
        void Clear() {
            current = std::make_shared<Content>();
            m_InstalledTicket = ReserveRead();
        }

        std::shared_ptr<const Content> current;

      private:
        void Install(const std::shared_ptr<Content>& fresh, uint64_t ticket) {
            if (ticket <= m_InstalledTicket) return;
            m_InstalledTicket = ticket;
            current = fresh;
            Derived::OnInstalled();
        }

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
