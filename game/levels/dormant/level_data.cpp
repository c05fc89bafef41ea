/*
 * Keeps a graph of nodes whose links are stored as Index numbers on both ends. The link methods of
 * StartWindowData change one node's own list, so a full link takes a call on each of the two
 * nodes. LevelData owns the nodes and turns an Index back into a node, which removal uses to reach
 * the neighbours and clear their side of the links.
 */
#include "game/levels/dormant/level_data.h"

#include <algorithm>

namespace Halvane::Game {
namespace {

// Keeps an index from being listed twice: toggling 5 in {2, 5} gives {2}, and toggling it again
// gives {2, 5}.
void Toggle(std::vector<int>& list, int index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it != list.end())
        list.erase(it);
    else
        list.push_back(index);
}

void Remove(std::vector<int>& list, int index) {
    auto it = std::find(list.begin(), list.end(), index);
    if (it != list.end()) list.erase(it);
}

}  // namespace

engine::Rect StartWindowData::GetWindowRect(float width, float height) {
    WindowRect.width = width;
    WindowRect.height = height;
    return WindowRect;
}

void StartWindowData::AddNextWindowData(const StartWindowData& other) {
    Toggle(NextWindowDataList, other.Index);
}

void StartWindowData::RemoveNextWindowData(const StartWindowData& other) {
    Remove(NextWindowDataList, other.Index);
}

void StartWindowData::AddPreviousWindowData(const StartWindowData& other) {
    Toggle(PreviousWindowDataList, other.Index);
}

void StartWindowData::RemovePreviousWindowData(const StartWindowData& other) {
    Remove(PreviousWindowDataList, other.Index);
}

void StartWindowData::RemoveAllPreviousWindowDataDependensSelf(LevelData& levelData) {
    // The call edits the neighbour's Next list and not the Previous list being walked, so the loop
    // stays valid even for a node linked to itself. An index with no node in the graph is skipped.
    for (int index : PreviousWindowDataList) {
        if (StartWindowData* previous = levelData.GetWindowDataByIndex(index))
            previous->RemoveNextWindowData(*this);
    }
    PreviousWindowDataList.clear();
}

void StartWindowData::RemoveAllNextWindowDataDependensSelf(LevelData& levelData) {
    for (int index : NextWindowDataList) {
        if (StartWindowData* next = levelData.GetWindowDataByIndex(index))
            next->RemovePreviousWindowData(*this);
    }
    NextWindowDataList.clear();
}

void LevelData::AddWindowData(const std::shared_ptr<StartWindowData>& node) {
    // Counts additions and does not go down on removal, so it can exceed the list's size. The
    // node's Index is left as the caller set it.
    dataIndex += 1;
    windowDataList.push_back(node);
}

void LevelData::RemoveWindowData(const std::shared_ptr<StartWindowData>& node) {
    auto it = std::find(windowDataList.begin(), windowDataList.end(), node);
    if (it == windowDataList.end()) return;
    // Unlinking comes before the erase because `node` may refer to the very element of
    // windowDataList that the erase removes.
    node->RemoveAllPreviousWindowDataDependensSelf(*this);
    node->RemoveAllNextWindowDataDependensSelf(*this);
    windowDataList.erase(std::find(windowDataList.begin(), windowDataList.end(), node));
}

StartWindowData* LevelData::GetWindowDataByIndex(int index) const {
    for (const std::shared_ptr<StartWindowData>& node : windowDataList) {
        // If two nodes share an Index, the one added first is found.
        if (node->Index == index) return node.get();
    }
    return nullptr;
}

}  // namespace Halvane::Game
