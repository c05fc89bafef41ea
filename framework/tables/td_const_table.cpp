/*
 * Gives constants a second access path, by enumeration value, beside the name key. Number forms
 * are derived while rows are added; InitArrays then builds a slot array from the current content,
 * and GetData(int) reads that array alone.
 */
#include "framework/tables/td_const_table.h"

#include <algorithm>
#include <optional>

#include "engine/core/resettable.h"
#include "framework/core/extensions/helper.h"

namespace Velorn {
namespace {

// Built by InitArrays and kept across later reads of the table until InitArrays runs again.
struct DataArrayTag;
std::optional<std::vector<TDConstTable::RowPtr>>& DataArray() {
    return engine::Resettable<DataArrayTag, std::optional<std::vector<TDConstTable::RowPtr>>>();
}

}  // namespace

void TDConst::Reset() {
    m_IntVal = Helper::String2Int(m_Value);
    m_FloatVal = Helper::String2Float(m_Value);
}

void TDConstTable::OnAddRow(ContentType& content, RowPtr row) {
    // The numbers are derived before the row is handed over, since row must not be used after the
    // move.
    row->Reset();
    TDTable::OnAddRow(content, std::move(row));
}

void TDConstTable::InitArrays(std::span<const EnumMember> members) {
    std::vector<RowPtr> slots;
    if (!members.empty()) {
        int largest =
            std::max_element(members.begin(), members.end(), [](const EnumMember& a, const EnumMember& b) {
                return a.value < b.value;
            })->value;
        // Members valued 0, 2 and 5 give six slots, with 1, 3 and 4 left empty; if all values are
        // negative, the clamp to -1 gives none.
        slots.resize(static_cast<size_t>(std::max(largest, -1) + 1));
    }
    const ContentType& c = *content();
    for (size_t i = 0; i < slots.size(); ++i) {
        for (const EnumMember& m : members) {
            if (m.value != static_cast<int>(i)) continue;
            if (const RowPtr* row = FindIn(c, std::string(m.name))) slots[i] = *row;
            // The first member with this value decides the slot, even when no row bears its name.
            break;
        }
    }
    DataArray() = std::move(slots);
}

TDConstTable::RowPtr TDConstTable::GetData(int index) {
    const auto& array = DataArray();
    if (array && index >= 0 && static_cast<size_t>(index) < array->size())
        return (*array)[static_cast<size_t>(index)];
    Log::e("Can't find key {0} in TDConst", index);
    return nullptr;
}

}  // namespace Velorn
