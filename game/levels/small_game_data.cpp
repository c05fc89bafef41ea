/*
 * Turns the small-game schedule's JSON text into objects, working down from the asset to its
 * entries and their games. Wrong shapes and unknown scenes throw, and nothing here catches, so one
 * bad game rejects the whole schedule instead of yielding a partly filled one.
 */
#include "game/levels/small_game_data.h"

#include <nlohmann/json.hpp>

#include "framework/core/format/json_fields.h"
#include "framework/resources/config/json_data_asset.h"

namespace Halvane::Game {
namespace {

using nlohmann::json;
using Velorn::ReadField;

// Throws the JSON library's own type error, so a caller that catches json::exception gets these
// complaints together with parse failures.
[[noreturn]] void Damaged(const json& at, const std::string& what) {
    throw json::type_error::create(302, what, &at);
}

// A list field: none for null, empty when the key is missing (the constructor's value).
const json* ListOf(const json& object, const char* key, bool& isNull) {
    // Null and a missing key both return nullptr, and only this flag tells them apart; it is
    // cleared first because FromJson passes the same variable twice.
    isNull = false;
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (it->is_null()) {
        isNull = true;
        return nullptr;
    }
    if (!it->is_array()) Damaged(*it, std::string(key) + " is not a list");
    return &*it;
}

// The index must be below the list's size, since the const operator[] does not check it.
const json& ObjectAt(const json& list, size_t index, const std::string& what) {
    const json& item = list[index];
    if (!item.is_object()) Damaged(item, what + " " + std::to_string(index) + " is not an object");
    return item;
}

std::shared_ptr<SingleSmallGameData2> ReadGame(const json& j) {
    auto game = std::make_shared<SingleSmallGameData2>();
    ReadField(j, "gameName", game->gameName);
    int scene = static_cast<int>(game->SceneName);
    ReadField(j, "SceneName", scene);
    // The number is checked before it is stored: 16 passes as LinkLine, while 17 or -1 has an
    // empty name and throws.
    if (EnumName(static_cast<SceneNameStruct>(scene)).empty())
        Damaged(j, "SceneName " + std::to_string(scene) + " names no small-game scene");
    game->SceneName = static_cast<SceneNameStruct>(scene);
    ReadField(j, "isShowAgainBtn", game->isShowAgainBtn);
    ReadField(j, "LoadGameObjIndex", game->LoadGameObjIndex);
    return game;
}

std::shared_ptr<SingleSceneLoadSmallGameData> ReadEntry(const json& j) {
    auto entry = std::make_shared<SingleSceneLoadSmallGameData>();
    ReadField(j, "LoadLevelNumber", entry->LoadLevelNumber);
    bool isNull = false;
    const json* games = ListOf(j, "SmallGameDataList", isNull);
    // An explicit null drops the list the constructor made, so users of an entry must allow for no
    // list as well as an empty one.
    if (isNull) entry->SmallGameDataList.reset();
    if (!games) return entry;
    for (size_t i = 0; i < games->size(); ++i)
        entry->SmallGameDataList->push_back(ReadGame(ObjectAt(*games, i, "game")));
    return entry;
}

}  // namespace

std::shared_ptr<SmallGameData> SmallGameData::FromJson(const std::string& text) {
    const json j = json::parse(text);
    if (!j.is_object()) Damaged(j, "the schedule is not an object");
    auto asset = std::make_shared<SmallGameData>();
    bool isNull = false;
    if (const json* old = ListOf(j, "dataList", isNull)) {
        for (size_t i = 0; i < old->size(); ++i) {
            const json& item = ObjectAt(*old, i, "record");
            SingleSmallGameData record;
            ReadField(item, "gameName", record.gameName);
            ReadField(item, "sceneName", record.sceneName);
            ReadField(item, "isShowAgainBtn", record.isShowAgainBtn);
            ReadField(item, "LoadLevelNumber", record.LoadLevelNumber);
            asset->dataList->push_back(std::move(record));
        }
    }
    // Has to come before the next ListOf call, which overwrites the flag.
    if (isNull) asset->dataList.reset();
    // Here null is treated like a missing key: the flag is not read again and no entries are
    // added.
    if (const json* entries = ListOf(j, "SceneSmallGameDataList", isNull)) {
        for (size_t i = 0; i < entries->size(); ++i)
            asset->SceneSmallGameDataList.push_back(ReadEntry(ObjectAt(*entries, i, "entry")));
    }
    return asset;
}

std::shared_ptr<SmallGameData> SmallGameData::Load() {
    return Velorn::LoadJsonDataAsset<SmallGameData>(AssetPath);
}

}  // namespace Halvane::Game
