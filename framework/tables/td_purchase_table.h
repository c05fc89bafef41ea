// The purchase table ("purchase"): the store products, read by the purchase managers and the
// analytics hub. Each row also carries the store's localised price once the store has answered.
#pragma once
#include <span>
#include <string>

#include "framework/tables/td_row.h"
#include "framework/tables/td_table.h"

namespace Velorn {

class TDPurchase : public TDRow<TDPurchase> {
  public:
    static constexpr std::string_view ClassName = "TDPurchase";
    std::string_view id() const { return m_Id; }
    int itemID() const { return m_ItemID; }
    std::string_view itemIcon() const { return m_ItemIcon; }
    int purchaseState() const { return m_PurchaseState; }
    int productType() const { return m_ProductType; }
    bool isConsume() const { return m_IsConsume; }
    int price() const { return m_Price; }
    std::string_view serviceKey() const { return m_ServiceKey; }
    int itemNum() const { return m_ItemNum; }
    std::string_view iOSKey() const { return m_IOSKey; }
    std::string_view androidKey() const { return m_AndroidKey; }
    int GetPurchaseState() const { return m_PurchaseState; }

    // Set by the purchase manager after the store has answered; not read from the file.
    std::string localPriceString;

    static std::span<const TDColumn<TDPurchase>> Columns() {
        static const TDColumn<TDPurchase> columns[] = {
            TDField<&TDPurchase::m_Id>("Id"),
            TDField<&TDPurchase::m_ItemID>("ItemID"),
            TDField<&TDPurchase::m_ItemIcon>("ItemIcon"),
            TDField<&TDPurchase::m_PurchaseState>("PurchaseState"),
            TDField<&TDPurchase::m_ProductType>("ProductType"),
            TDField<&TDPurchase::m_IsConsume>("IsConsume"),
            TDField<&TDPurchase::m_Price>("Price"),
            TDField<&TDPurchase::m_ServiceKey>("ServiceKey"),
            TDField<&TDPurchase::m_ItemNum>("ItemNum"),
            TDField<&TDPurchase::m_IOSKey>("IOSKey"),
            TDField<&TDPurchase::m_AndroidKey>("AndroidKey"),
        };
        return columns;
    }

  private:
    std::string_view m_Id;
    int m_ItemID = 0;
    std::string_view m_ItemIcon;
    int m_PurchaseState = 0;
    int m_ProductType = 0;
    bool m_IsConsume = false;
    int m_Price = 0;
    std::string_view m_ServiceKey;
    int m_ItemNum = 0;
    std::string_view m_IOSKey;
    std::string_view m_AndroidKey;
};

class TDPurchaseTable : public TDTable<TDPurchaseTable, TDPurchase, std::string> {
  public:
    static constexpr std::string_view TableName = "purchase";
    static constexpr MissLog Miss = MissLog::Warning;
    static std::string_view KeyOf(const TDPurchase& row) { return row.id(); }

    // A JSON array of every row's AndroidKey, built on the first call and kept from then on.
    static const std::string& GetAllKeyJson();
    static std::string GetConfigKey(const TDPurchase& data) { return std::string(data.androidKey()); }
    // The first row whose AndroidKey equals key, or nullptr without a message.
    static RowPtr GetPurchaseDataByKey(const std::string& key);
};

}  // namespace Velorn
