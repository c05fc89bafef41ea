// The small-game schedule asset at the resource path "Data/SmallGameData": numbered entries, each
// the games played after a chat level, in playing order, with the title key, scene, again-button
// setting and scene variant of each game. Read once by SmallGameManager; the records are shared,
// so that the game a panel plays is the very record of the schedule.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/levels/scene_name_struct.h"

namespace Halvane::Game {

// The older record form; nothing reads its fields.
struct SingleSmallGameData {
    std::string gameName;
    std::string sceneName;
    bool isShowAgainBtn = false;
    int LoadLevelNumber = 0;
};

// One scheduled game.
class SingleSmallGameData2 {
  public:
    // The language key of the game's title.
    std::string gameName;
    SceneNameStruct SceneName = SceneNameStruct::Classification;
    bool isShowAgainBtn = false;
    // The variant object the game's scene shows.
    int LoadGameObjIndex = 0;
    // The game's index within its entry, set when the game is chosen.
    int m_GameOrder = 0;

    // The name of the scene to load.
    std::string SceneNameStr() const { return std::string(EnumName(SceneName)); }
    void UpdateGameOrder(int order) { m_GameOrder = order; }
    int GameOrder() const { return m_GameOrder; }
};

// One schedule entry, serving the chat levels whose entry number is LoadLevelNumber.
struct SingleSceneLoadSmallGameData {
    int LoadLevelNumber = 0;
    // None when the asset says null: the entry counts as having no games.
    std::optional<std::vector<std::shared_ptr<SingleSmallGameData2>>> SmallGameDataList{std::in_place};
};

class SmallGameData : public engine::Asset {
  public:
    static constexpr const char* AssetPath = "Data/SmallGameData";

    // None when the asset says null: the whole schedule then counts as absent.
    std::optional<std::vector<SingleSmallGameData>> dataList{std::in_place};
    std::vector<std::shared_ptr<SingleSceneLoadSmallGameData>> SceneSmallGameDataList;

    // The asset from its JSON text; throws nlohmann::json::exception when the text is damaged, a
    // field has the wrong type or a scene is not one of SceneNameStruct.
    static std::shared_ptr<SmallGameData> FromJson(const std::string& text);
    // The asset from the built-in resources, or nullptr (with an error line) when it is missing or
    // damaged.
    static std::shared_ptr<SmallGameData> Load();
};

}  // namespace Halvane::Game
