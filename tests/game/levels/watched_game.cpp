/*
 * Supplies a small-game manager that counts its creations and accepted starts, and a scene that
 * builds it with three variant objects. The counters are static, so they outlast a scene reload.
 */
#include "watched_game.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace testing_support {

void WatchedGameMgr::Awake() {
    ++created;
    SmallGameMgrBase::Awake();
}

void WatchedGameMgr::OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) {
    bool before = m_IsReceiveSmallGameTipMsg;
    SmallGameMgrBase::OnSmallGameTipsShowFinishedCallBack(key, param);
    // The base class decides whether the message starts the game. Only a change of its flag from
    // false to true counts, so a repeated message adds nothing.
    if (before || !m_IsReceiveSmallGameTipMsg) return;
    if (starts++ == 0) firstStart = engine::Time::time();
}

void RegisterWatchedGame(const std::string& name) {
    // Static counts would otherwise carry over from an earlier test.
    WatchedGameMgr::Forget();
    engine::SceneManager::RegisterScene(name, [](engine::Scene&) {
        auto* mgr = engine::GameObject::Create("WatchedGame")->AddComponent<WatchedGameMgr>();
        for (int i = 0; i < 3; ++i)
            mgr->goList.emplace_back(engine::GameObject::Create("Variant" + std::to_string(i)));
    });
}

WatchedGameMgr* WatchedGame() {
    return engine::GameObject::FindObjectOfType<WatchedGameMgr>();
}

}  // namespace testing_support
