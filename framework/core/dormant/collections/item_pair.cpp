/*
 * Keeps item counts in a list and in a map by id that share the same ItemPair objects, so a count
 * changed through one is seen through the other. Lookups go through GetItemMap, which builds the
 * map when it is first needed; pairs added later are put into both. The JSON functions store the
 * list alone.
 */
#include "framework/core/dormant/collections/item_pair.h"

namespace Velorn {

void ItemPair::SetItemID(int id) {
    a = id;
    SetDataDirty();
}

void ItemPair::AddItemCount(int count) {
    b += count;
    SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
    b = count;
    SetDataDirty();
}

const std::unordered_map<int, std::shared_ptr<ItemPair>>& ItemPairHandler::GetItemMap() {
    if (!m_ItemMap) {
        m_ItemMap = std::make_unique<std::unordered_map<int, std::shared_ptr<ItemPair>>>();
        for (size_t i = a.size(); i-- > 0;) {
            if (!a[i]) continue;
            a[i]->SetDirtyRecorder(m_Recorder);
            // emplace leaves an id that is already present untouched, which is why the walk runs
            // backwards: for entries (7, 2) and (7, 5) the map keeps the count 5. The earlier pair
            // stays in the list and is still saved.
            m_ItemMap->emplace(a[i]->a, a[i]);
        }
    }
    return *m_ItemMap;
}

ItemPair* ItemPairHandler::GetItemPair(int itemID) {
    const auto& map = GetItemMap();
    auto it = map.find(itemID);
    return it == map.end() ? nullptr : it->second.get();
}

int ItemPairHandler::GetItemCount(int itemID) {
    ItemPair* pair = GetItemPair(itemID);
    return pair ? pair->GetItemCount() : 0;
}

void ItemPairHandler::AddItemCount(int itemID, int count) {
    ItemPair* pair = GetItemPair(itemID);
    if (!pair) pair = AddItemPair(itemID);
    pair->AddItemCount(count);
}

ItemPair* ItemPairHandler::AddItemPair(int itemID) {
    // Besides finding duplicates, this lookup makes sure m_ItemMap exists before the emplace below
    // dereferences it.
    if (ItemPair* existing = GetItemPair(itemID)) return existing;
    auto pair = std::make_shared<ItemPair>();
    pair->a = itemID;
    pair->SetDirtyRecorder(m_Recorder);
    pair->SetDataDirty();
    m_ItemMap->emplace(itemID, pair);
    a.push_back(pair);
    SetDataDirty();
    return pair.get();
}

void to_json(nlohmann::json& j, const ItemPair& p) {
    j = nlohmann::json{{"a", p.a}, {"b", p.b}};
}

void from_json(const nlohmann::json& j, ItemPair& p) {
    p.a = j.value("a", 0);
    p.b = j.value("b", 0);
}

void to_json(nlohmann::json& j, const ItemPairHandler& h) {
    nlohmann::json list = nlohmann::json::array();
    for (auto& pair : h.a) {
        // Null entries are left out, so the stored list can be shorter than the one in memory.
        if (pair) list.push_back(*pair);
    }
    j = nlohmann::json{{"a", list}};
}

void from_json(const nlohmann::json& j, ItemPairHandler& h) {
    h.a.clear();
    if (!j.contains("a") || j.at("a").is_null()) return;
    for (auto& item : j.at("a")) {
        auto pair = std::make_shared<ItemPair>();
        item.get_to(*pair);
        h.a.push_back(pair);
    }
}

}  // namespace Velorn
