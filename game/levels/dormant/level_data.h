// LevelData and StartWindowData: a level graph for authoring chat scripts, nodes linked to their
// predecessors and successors by Index. The running game never reads it; the authoring tool keeps
// the graph consistent through these operations. Plain values.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture_2d.h"
#include "engine/core/math.h"

namespace Halvane::Game {

class LevelData;

class StartWindowData {
  public:
    int Index = -1;
    std::string ContentStr;
    std::string ChatTextureID;
    std::shared_ptr<engine::Texture2D> ChatTexture;
    engine::Rect WindowRect;
    std::vector<int> PreviousWindowDataList;
    std::vector<int> NextWindowDataList;

    void UpdateWindowRect(const engine::Rect& rect) { WindowRect = rect; }
    engine::Rect GetWindowRect() const { return WindowRect; }
    // Sets the stored size first.
    engine::Rect GetWindowRect(float width, float height);
    // Links `other` as a successor, or unlinks it when it already is one (the same for predecessors).
    void AddNextWindowData(const StartWindowData& other);
    void RemoveNextWindowData(const StartWindowData& other);
    void AddPreviousWindowData(const StartWindowData& other);
    void RemovePreviousWindowData(const StartWindowData& other);
    // Every predecessor forgets this node as a successor; then this node forgets them.
    void RemoveAllPreviousWindowDataDependensSelf(LevelData& levelData);
    // Every successor forgets this node as a predecessor; then this node forgets them.
    void RemoveAllNextWindowDataDependensSelf(LevelData& levelData);
};

class LevelData {
  public:
    std::string ComputerHeadIconID;
    std::string UserHeadIconID;
    std::string TalkWithUserName;
    std::string Tip;
    // How many nodes were ever added.
    int dataIndex = 0;
    std::vector<std::shared_ptr<StartWindowData>> windowDataList;

    void AddWindowData(const std::shared_ptr<StartWindowData>& node);
    // A node of the graph unlinks itself from its neighbours and leaves it.
    void RemoveWindowData(const std::shared_ptr<StartWindowData>& node);
    StartWindowData* GetWindowDataByIndex(int index) const;
};

}  // namespace Halvane::Game
