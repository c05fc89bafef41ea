/*
 * Hides an order of icons and then checks it. Start notes which sprite stands in which top cell,
 * then hands the icons to bottom cells while they still appear at the top. The end of the tips
 * starts the timer and ShowCountDown, which lets the icons fly to their new parents and then
 * switches the mask off. Each OnMoveItemSuccess event compares the top row with the noted names,
 * and a full match sends OnPassSmallGame.
 */
#include "game/levels/smallgames/app_correct_order_manager.h"

#include "engine/core/random.h"
#include "engine/tween/shortcuts.h"
#include "framework/core/events/event_connection.h"
#include "framework/core/events/event_system.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr float kFlySeconds = 1.0f;

// The name of the sprite the cell's first child shows; "" when there is none.
std::string FirstChildSpriteName(const engine::GameObject* cell) {
    if (!cell || cell->transform()->childCount() == 0) return {};
    auto* image = cell->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    return image && image->sprite ? image->sprite->name() : std::string();
}

}  // namespace

void AppCorrectOrderManager::Start() {
    Keep(Velorn::Listen(EventID::OnMoveItemSuccess,
                        Velorn::OnEvent(this, &AppCorrectOrderManager::OnMoveItemSuccessMethod)));
    gridChildName.assign(TopGrid.size(), std::string());
    // The names must be taken before the loop below empties the top cells; afterwards each would
    // read as "" and no placed icon could match.
    for (size_t i = 0; i < TopGrid.size(); ++i)
        gridChildName[i] = FirstChildSpriteName(TopGrid[i].get());
    std::vector<int> cells = {0, 1, 2};
    for (const engine::Ref<engine::Image>& icon : imgList) {
        if (cells.empty()) break;
        // An index into the cells still free. The erase keeps two icons from sharing a cell: with
        // {0, 1, 2}, place 1 gives cell 1 and leaves {0, 2}, where place 1 gives cell 2.
        const int place = engine::Random::Range(0, static_cast<int>(cells.size()));
        const size_t cell = static_cast<size_t>(cells[static_cast<size_t>(place)]);
        cells.erase(cells.begin() + place);
        // Keeping the world position leaves the icon in view at its old place; its offset from the
        // new parent is what ShowCountDown later tweens to zero.
        if (icon && cell < BottomGrid.size() && BottomGrid[cell])
            icon->transform()->SetParent(BottomGrid[cell]->transform(), true);
    }
}

void AppCorrectOrderManager::OnSmallGameTipsShowFinishedCallBack(int key, const engine::ObjectArray& param) {
    // Read before the base handler can change the flag. A call that finds it already set starts no
    // second countdown.
    const bool first = !m_IsReceiveSmallGameTipMsg;
    SmallGameMgrBase::OnSmallGameTipsShowFinishedCallBack(key, param);
    if (!first) return;
    Keep(Velorn::TimerConnection(Velorn::Timer::S()->Post2Really(
        Velorn::Run<int>(this, &AppCorrectOrderManager::OnCountDownTick), 1.0f, m_CountDownTime)));
    StartCoroutine(ShowCountDown(), "ShowCountDown");
}

void AppCorrectOrderManager::OnCountDownTick(int tick) {
    // With a countdown of 3, tick 1 shows 2 and tick 3 shows 0.
    if (m_CountDownText) m_CountDownText->text = std::to_string(m_CountDownTime - tick);
}

engine::Routine AppCorrectOrderManager::ShowCountDown() {
    co_await engine::WaitForSeconds{static_cast<float>(m_CountDownTime)};
    if (m_CountDownText) m_CountDownText->gameObject()->SetActive(false);
    for (const engine::Ref<engine::Image>& icon : imgList) {
        if (icon)
            engine::tween::LocalMove(icon->transform(), {0, 0, 0}, kFlySeconds)
                ->SetEase(engine::tween::Ease::Linear);
    }
    // Lasts as long as the tweens, so the mask stays up until the icons have landed.
    co_await engine::WaitForSeconds{kFlySeconds};
    if (m_MaskImg) m_MaskImg->SetActive(false);
}

void AppCorrectOrderManager::OnMoveItemSuccessMethod(int, const engine::ObjectArray&) {
    if (IsSuccess()) Velorn::EventSystem::S()->Send(EventID::OnPassSmallGame);
}

bool AppCorrectOrderManager::IsSuccess() const {
    for (size_t i = 0; i < TopGrid.size(); ++i) {
        const engine::GameObject* cell = TopGrid[i].get();
        if (!cell || cell->transform()->childCount() == 0) return false;
        if (i >= gridChildName.size() || FirstChildSpriteName(cell) != gridChildName[i]) return false;
    }
    return true;
}

}  // namespace Halvane::Game
