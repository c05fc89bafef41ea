#include "game/shell/modules/ab_test_module.h"

#include "engine/io/player_prefs.h"
#include "framework/core/log/log.h"
#include "framework/tables/ab_test_mgr_chs.h"

namespace Halvane::Game {

void ABTestModule::OnComAwake() {
    m_IsABLoadFinish = false;
    m_TimerId = -1;
    Velorn::ABTestMgr_CHS* ab = Velorn::ABTestMgr_CHS::TryS();
    Velorn::AbstractActor* owner = actor();
    if (!ab || !owner) return;
    // The check's first step runs inside the start: the module is finished when this returns.
    owner->StartCoroutine(ab->CheckABRemoteInit([this](bool success) { OnABLoadFinish(success); }));
}

void ABTestModule::OnABLoadFinish(bool success) {
    m_IsABLoadFinish = true;
    Velorn::Log::i(std::string("AB test module load finish : ") + (success ? "True" : "False"));
}

bool ABTestModule::IsFirstInstall() {
    return engine::PlayerPrefs::GetInt(FIRST_INSTALL_KEY, 1) == 1;
}

}  // namespace Halvane::Game
