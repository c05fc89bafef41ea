/*
 * Turns the asset's JSON text into offers and two sprite lists, and finds a sprite by its number.
 * Load fetches the text and hands it to FromJson, catching the exceptions thrown there, so its
 * caller gets an object either way. FromJson used directly leaves them to the caller.
 */
#include "game/levels/background_data.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "framework/core/log/log.h"

namespace Halvane::Game {

namespace {

std::vector<std::shared_ptr<engine::Sprite>> SpritesOf(const nlohmann::json& j, const char* key) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const nlohmann::json& path : j.value(key, nlohmann::json::array()))
        sprites.push_back(engine::Resources::Load<engine::Sprite>(path.get<std::string>()));
    return sprites;
}

}  // namespace

std::shared_ptr<engine::Sprite> BackgroundData::Numbered(
    const std::vector<std::shared_ptr<engine::Sprite>>& list, int number) {
    // With three sprites, number 3 gives list[2], while 0 and 4 give null. The test against 1
    // comes first, so a negative number never reaches the cast to size_t.
    if (number < 1 || static_cast<size_t>(number) > list.size()) return nullptr;
    return list[static_cast<size_t>(number - 1)];
}

std::shared_ptr<BackgroundData> BackgroundData::FromJson(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    auto asset = std::make_shared<BackgroundData>();
    // An absent list counts as empty, but an offer without one of its three keys makes at() throw,
    // and Load then drops the whole asset.
    for (const nlohmann::json& offer : j.value("m_BackGroundFindNums", nlohmann::json::array()))
        asset->m_BackGroundFindNums.push_back({offer.at("level").get<int>(), offer.at("count").get<int>(),
                                               offer.at("backgroundImgNum").get<int>()});
    asset->m_BackGroundImgs = SpritesOf(j, "m_BackGroundImgs");
    asset->m_BackGroundIcons = SpritesOf(j, "m_BackGroundIcons");
    return asset;
}

std::shared_ptr<BackgroundData> BackgroundData::Load() {
    auto text = engine::Resources::Load<engine::TextAsset>(AssetPath);
    if (!text) {
        Velorn::Log::e("Missing data asset {0}", AssetPath);
        return std::make_shared<BackgroundData>();
    }
    try {
        return FromJson(text->text());
    } catch (const std::exception& e) {
        Velorn::Log::e("Damaged data asset {0}: {1}", AssetPath, e.what());
        return std::make_shared<BackgroundData>();
    }
}

}  // namespace Halvane::Game
