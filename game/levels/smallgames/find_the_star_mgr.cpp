#include "game/levels/smallgames/find_the_star_mgr.h"

#include "engine/core/scene.h"
#include "framework/core/events/event_system.h"
#include "framework/tables/td_language_table.h"
#include "game/levels/scene_name_struct.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

// The buttons stay away while the loss shows, then the scene comes back.
constexpr float kLoseSeconds = 0.8f;

}  // namespace

void FindTheStarMgr::Awake() {
    SmallGameMgrBase::Awake();
    // The schedule names the game this one stands in for; the title says what is played.
    Velorn::EventSystem::S()->Send(
        EventID::OnUpdateSmallGameTitleName,
        engine::ObjectArray{Velorn::TDLanguageTable::Get("SmallGameName_FindTheStar")});
}

void FindTheStarMgr::OnSymbolTap(bool isStar) {
    if (!IsStarting() || m_IsOver) return;
    m_IsOver = true;
    if (isStar) {
        if (m_PromptText) m_PromptText->text = Velorn::TDLanguageTable::Get("FindTheStar_Found");
        Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
        return;
    }
    if (m_PromptText) m_PromptText->text = Velorn::TDLanguageTable::Get("FindTheStar_Missed");
    Velorn::EventSystem::S()->Send(EventID::OnChangeSmallGameBtnState, engine::ObjectArray{false});
    StartCoroutine(LoseAndRestart(), "LoseAndRestart");
}

engine::Routine FindTheStarMgr::LoseAndRestart() {
    co_await engine::WaitForSeconds{kLoseSeconds};
    Velorn::EventSystem::S()->Send(EventID::RestartSmallGame);
}

}  // namespace Halvane::Game
