/*
 * Builds the per-guide index while rows are added and answers guide lookups from it. The index
 * stores list positions, so each lookup holds one content object and reads both index and list
 * from it.
 */
#include "framework/tables/td_guide_step_table.h"

namespace Velorn {

namespace {
const std::vector<size_t>* StepsOf(const TDGuideStepContent& content, int guideID) {
    auto it = content.byGuide.find(guideID);
    return it == content.byGuide.end() ? nullptr : &it->second;
}
}  // namespace

void TDGuideStepTable::OnAddRow(ContentType& content, RowPtr row) {
    // Position and guide id are taken before row is moved away. With three rows in the list, an
    // accepted step of guide 7 appends position 3 to byGuide[7].
    const size_t position = content.list.size();
    const int guideID = row->guideID();
    TDTable::OnAddRow(content, std::move(row));
    // A row refused for its repeated id joins no guide either.
    if (content.list.size() > position) content.byGuide[guideID].push_back(position);
}

std::vector<TDGuideStepTable::RowPtr> TDGuideStepTable::GetDataAsGuideID(int guideID) {
    std::shared_ptr<const ContentType> c = content();
    std::vector<RowPtr> out;
    if (const std::vector<size_t>* steps = StepsOf(*c, guideID)) {
        out.reserve(steps->size());
        for (size_t position : *steps)
            out.push_back(c->list[position]);
    }
    return out;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideFirstStep(int guideID) {
    std::shared_ptr<const ContentType> c = content();
    const std::vector<size_t>* steps = StepsOf(*c, guideID);
    // An index entry is created together with its first position, so front() has an element; an
    // unknown guide gives nullptr.
    return steps ? c->list[steps->front()] : nullptr;
}

TDGuideStepTable::RowPtr TDGuideStepTable::GetGuideLastStep(int guideID) {
    std::shared_ptr<const ContentType> c = content();
    const std::vector<size_t>* steps = StepsOf(*c, guideID);
    return steps ? c->list[steps->back()] : nullptr;
}

}  // namespace Velorn
