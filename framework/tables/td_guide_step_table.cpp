#include "framework/tables/td_guide_step_table.h"

namespace Velorn {

std::vector<TDGuideStepTable::RowPtr> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    std::vector<RowPtr> out;
    for (const RowPtr& row : *dataList())
        if (row->guideID() == guideID) out.push_back(row);
    return out;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideFirstStep(int guideID) {
    for (const RowPtr& row : *dataList())
        if (row->guideID() == guideID) return row;
    return nullptr;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideLastStep(int guideID) {
    RowList rows = dataList();
    for (size_t i = rows->size(); i-- > 0;)
        if ((*rows)[i]->guideID() == guideID) return (*rows)[i];
    return nullptr;
}

}  // namespace Velorn
