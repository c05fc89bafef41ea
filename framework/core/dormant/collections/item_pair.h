// Saved item counts: ItemPair is one item id with its count; ItemPairHandler keeps them as a list
// (the stored form) and a map by id built on first use. Both are saved records (dirty flag).
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "framework/core/modules/data_dirty_handler.h"

namespace Velorn {

class ItemPair : public DataDirtyHandler {
  public:
    int a = 0;
    int b = 0;

    int GetItemID() const { return a; }
    void SetItemID(int id);
    int GetItemCount() const { return b; }
    void AddItemCount(int count);
    void SetItemCount(int count);
    bool GetIsEmpty() const { return b <= 0; }
};

class ItemPairHandler : public DataDirtyHandler {
  public:
    std::vector<std::shared_ptr<ItemPair>> a;

    // Built from the list on first use, from the last element to the first (a repeated id keeps
    // its last entry); each pair takes this handler's recorder.
    const std::unordered_map<int, std::shared_ptr<ItemPair>>& GetItemMap();
    ItemPair* GetItemPair(int itemID);
    int GetItemCount(int itemID);
    void AddItemCount(int itemID, int count);
    // A new pair of count 0 (or the existing one for an id already present).
    ItemPair* AddItemPair(int itemID);

  private:
    std::unique_ptr<std::unordered_map<int, std::shared_ptr<ItemPair>>> m_ItemMap;
};

void to_json(nlohmann::json& j, const ItemPair& p);
void from_json(const nlohmann::json& j, ItemPair& p);
void to_json(nlohmann::json& j, const ItemPairHandler& h);
void from_json(const nlohmann::json& j, ItemPairHandler& h);

}  // namespace Velorn
