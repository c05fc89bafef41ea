// BackgroundData: the chat-background asset at the resource path "Data/BackgroundData": the offers
// of a background after a level, and the full pictures and their previews, background number b
// being element b - 1 of each picture list. Authored as JSON whose picture lists name sprites by
// resource path; loaded fresh by each user.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/sprite.h"

namespace Halvane::Game {

struct BackGroundFindData {
    // The chat level after which the offer is made.
    int level = 0;
    // How many of that level's small games are passed when it is made.
    int count = 0;
    // The 1-based number of the background offered.
    int backgroundImgNum = 0;
};

class BackgroundData : public engine::Asset {
  public:
    static constexpr const char* AssetPath = "Data/BackgroundData";

    BackgroundData() : engine::Asset("BackgroundData") {}

    std::vector<BackGroundFindData> m_BackGroundFindNums;
    // A picture that is missing from the package stays in its place as null.
    std::vector<std::shared_ptr<engine::Sprite>> m_BackGroundImgs;
    std::vector<std::shared_ptr<engine::Sprite>> m_BackGroundIcons;

    // The sprite of background number `number` in `list`; null outside the list.
    static std::shared_ptr<engine::Sprite> Numbered(const std::vector<std::shared_ptr<engine::Sprite>>& list,
                                                    int number);
    // Throws nlohmann::json::exception when the text is damaged.
    static std::shared_ptr<BackgroundData> FromJson(const std::string& text);
    // From the built-in resources; missing or damaged, an empty asset with an error line.
    static std::shared_ptr<BackgroundData> Load();
};

}  // namespace Halvane::Game
