// ChatMgr: the chat mode's manager for the whole process: the texture cache of heads and pictures
// (entries are never removed), the chat-background asset, the level-map shortcuts and the chat's
// constant switches. Initialised once at the gameplay start. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"
#include "game/levels/background_data.h"

namespace Halvane::Game {

class ChatMgr : public Velorn::TSingleton<ChatMgr> {
  public:
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> CatchTexDic;
    std::shared_ptr<BackgroundData> m_BackgroundData;

    void Init();
    // The cached texture of that name, else the current language's "Texture_<prefix>/<name>", else
    // "Texture/<name>" (a texture found is cached); null when both are missing, so that the next
    // call looks again. A name that could leave those folders is refused.
    std::shared_ptr<engine::Texture> LoadTextureByName(const std::string& texName);
    // The Icon of every row of the levels table that has one, in table order, duplicates kept.
    std::vector<std::string> GetHeadImageList() const;
    // Null while nothing is cached; otherwise the texture of a head picked at random.
    std::shared_ptr<engine::Texture> GetRandomTexture();
    // The level map, opened on top.
    void OpenLevelPanel();
    void CloseLevelPanel();
    // The chat offers its answers as plain buttons.
    bool OpenAnswerItemPanel() const { return true; }
    // The failure panel shows its again button at once.
    bool FaildPanelAgainBtnIsNormalShow() const { return true; }
    bool IsUseABTestADShow() const { return false; }
    bool IsOpenLevelPanelNormal() const;

  private:
    void OnLoadABTestDataFinishedCallBack(int key, const engine::ObjectArray& param) {}
    void OnLoadABTestInterAD(int key, const engine::ObjectArray& param) {}
    // A second Init is refused by the bus and keeps the first listeners.
    engine::ConnectionList m_Connections;
};

}  // namespace Halvane::Game
