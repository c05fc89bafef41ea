// The exchange-rate table ("ExchangeRate"): factors from a currency to the reporting currency, read
// by the second purchase manager. It keeps the bytes of its last read; no preload list names it.
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDExchangeRate : public TDRow<TDExchangeRate> {
  public:
    static constexpr std::string_view ClassName = "TDExchangeRate";
    std::string_view code() const { return m_Code; }
    float rate() const { return m_Rate; }

    static std::span<const TDColumn<TDExchangeRate>> Columns() {
        static const TDColumn<TDExchangeRate> columns[] = {
            TDField<&TDExchangeRate::m_Code>("Code"),
            TDField<&TDExchangeRate::m_Rate>("Rate"),
        };
        return columns;
    }

  private:
    std::string_view m_Code;
    float m_Rate = 0;
};

struct TDExchangeRateContent : TableContent<std::string, TDExchangeRate> {
    TableBytes fileData;
};

class TDExchangeRateTable
    : public TDTable<TDExchangeRateTable, TDExchangeRate, std::string, TDExchangeRateContent> {
  public:
    static constexpr std::string_view TableName = "ExchangeRate";
    static constexpr MissLog Miss = MissLog::Warning;
    static std::string_view KeyOf(const TDExchangeRate& row) { return row.code(); }

    // The bytes the last read was given (none when its file was missing).
    static const TableBytes& fileDataCache() { return content()->fileData; }
    // The metadata; asks for the cloud copy first when the application configuration turns it on.
    static const TDTableMetaData& GetMetaData();

    static void ReadRows(TableBytes bytes, ContentType& content);
};

}  // namespace Velorn
