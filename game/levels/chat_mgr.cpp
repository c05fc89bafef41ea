/*
 * Finds chat textures by name, trying the cache, the language's folder and the shared folder in
 * that order, and opens or closes the level map through UIMgr. A random head goes through the same
 * lookup and so can add to the cache. Init loads the background asset and registers the two event
 * listeners; until it runs, m_BackgroundData is null.
 */
#include "game/levels/chat_mgr.h"

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/io/player_prefs.h"
#include "framework/core/events/event_connection.h"
#include "framework/tables/i18_mgr.h"
#include "framework/ui/ui_mgr.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/ids/ui_id.h"
#include "game/shell/loaders/table_resource_path.h"
#include "game/tables/td_levels_table.h"

namespace Halvane::Game {

namespace {

// Images of the package load as sprites over their whole texture; a texture registered by code is
// taken as it is.
std::shared_ptr<engine::Texture> TextureAt(const std::optional<std::string>& path) {
    // A name refused by TableResourcePath::Make arrives here as no path and counts as a missing
    // texture.
    if (!path) return nullptr;
    engine::AssetPtr asset = engine::Resources::Load(*path);
    if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) return sprite->texture();
    return std::dynamic_pointer_cast<engine::Texture>(asset);
}

}  // namespace

void ChatMgr::Init() {
    // A second Init puts a newly loaded asset here, while holders of the earlier pointer keep the
    // old one alive.
    m_BackgroundData = BackgroundData::Load();
    m_Connections.Add(Velorn::Listen(EventID::OnLoadABTestDataFinished,
                                     Velorn::OnEvent(this, &ChatMgr::OnLoadABTestDataFinishedCallBack)));
    m_Connections.Add(Velorn::Listen(EventID::ABTestInterADRewardvideoAndoidMgr,
                                     Velorn::OnEvent(this, &ChatMgr::OnLoadABTestInterAD)));
}

std::shared_ptr<engine::Texture> ChatMgr::LoadTextureByName(const std::string& texName) {
    if (auto it = CatchTexDic.find(texName); it != CatchTexDic.end()) return it->second;
    const std::string languageFolder = "Texture_" + Velorn::I18Mgr::S()->langugePrefix() + "/";
    std::shared_ptr<engine::Texture> texture = TextureAt(TableResourcePath::Make(languageFolder, texName));
    if (!texture) texture = TextureAt(TableResourcePath::Make("Texture/", texName));
    if (texture) CatchTexDic.emplace(texName, texture);
    return texture;
}

std::vector<std::string> ChatMgr::GetHeadImageList() const {
    std::vector<std::string> heads;
    for (const auto& row : *TDLevelsTable::dataList())
        if (!row->icon().empty()) heads.emplace_back(row->icon());
    return heads;
}

std::shared_ptr<engine::Texture> ChatMgr::GetRandomTexture() {
    if (CatchTexDic.empty()) return nullptr;
    std::vector<std::string> heads = GetHeadImageList();
    if (heads.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with three heads the index must be 0 to 2. An
    // icon used by two rows is in the list twice and has two chances. The result is null when the
    // chosen head has no texture.
    return LoadTextureByName(
        heads[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(heads.size())))]);
}

void ChatMgr::OpenLevelPanel() {
    Velorn::UIMgr::S()->OpenTopPanel(UIID::LevelPanelABTest);
}

void ChatMgr::CloseLevelPanel() {
    Velorn::UIMgr::S()->ClosePanelAsUIID(UIID::LevelPanelABTest);
}

bool ChatMgr::IsOpenLevelPanelNormal() const {
    // Only a stored 1 turns this off; a key that was never saved reads as 0 and counts as normal.
    return engine::PlayerPrefs::GetInt("FaildAndLevelPanelTypeKey", 0) != 1;
}

}  // namespace Halvane::Game
