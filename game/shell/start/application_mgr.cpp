/*
 * Fills in the steps of the framework's application root: frame rate, tweens and SDK first, then
 * screen sleep, then the hand-over to GameMgr.
 */
#include "game/shell/start/application_mgr.h"

#include "engine/io/application.h"
#include "engine/tween/tweens.h"
#include "framework/ads/ads_mgr.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/sdk_mgr.h"
#include "game/shell/start/game_mgr.h"

namespace Halvane::Game {

void ApplicationMgr::InitThirdLibConfig() {
    engine::Application::targetFrameRate(60);
    engine::tween::Tweens::Init(/*recycleAllByDefault=*/false, /*useSafeMode=*/true,
                                engine::tween::LogBehaviour::ErrorsOnly);
    if (Velorn::SDKMgr* sdk = Velorn::SDKMgr::TryS()) sdk->Init();
}

void ApplicationMgr::InitAppEnvironment() {
    engine::Screen::sleepTimeout(engine::Screen::NeverSleep);
}

void ApplicationMgr::StartGame() {
    // S() gives null once the application quits; otherwise this call may create the manager, which
    // opens the logo panel before InitGameMgr runs.
    if (GameMgr* game = GameMgr::S()) game->InitGameMgr();
}

void ApplicationMgr::InitSDK() {
    if (Velorn::DataAnalysisMgr* analytics = Velorn::DataAnalysisMgr::TryS()) analytics->Init();
    Velorn::AdsMgr::S()->Init();
}

}  // namespace Halvane::Game
