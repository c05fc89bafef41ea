// MainPopBtnBase: one prop button of the HUD. It shows how many of its prop the player owns, arms
// the prop on the board (a cancel button then replaces the use button), takes one prop off the
// record when the board reports the prop used, and opens the prop store when none is left. Lives
// with the HUD; its event handlers go when it is destroyed.
#pragma once
#include <array>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_array.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/woodblock/pop_type.h"

class MainPopBtnBase : public engine::Component {
  public:
    // Scene-set.
    engine::Ref<engine::Button> m_UseButton;
    engine::Ref<engine::Text> m_PopCount;
    engine::Ref<engine::Button> m_CancelBtn;
    // [0] shown while none is owned (the get-more badge), [1] while some are.
    std::array<engine::Ref<engine::GameObject>, 2> m_AddBtn;
    Halvane::Game::PopType m_PopType = Halvane::Game::PopType::Bomb;

    virtual void Init();
    virtual void OnPopUsedOver(Halvane::Game::PopType type) {}
    virtual void OnPopUsedStart(Halvane::Game::PopType type) {}
    virtual void OnClickCancelBtn() {}
    virtual void OnClickAddButton() {}
    virtual void OnClickUseButton() {}
    virtual void SetCount(int Num);
    virtual void SetUse(bool isCanUse);

    // The use and cancel buttons take taps or not.
    void IsShowAddBtn(bool isUse);
    // Reports the use of the prop `item` (1 bomb, 2 rotator, 3 clearer).
    void DataAnlysisMgr(int item);

  protected:
    // The use step shared by the three props: with none owned the store opens and the board waits
    // (false); otherwise the others are disarmed, this one shows its cancel button and its use is
    // reported (true), and the caller arms it on the board.
    bool BeginUse(int owned, int item);

  private:
    void OnUsedOverEvent(int key, const engine::ObjectArray& param);
    void OnUsedStartEvent(int key, const engine::ObjectArray& param);
    bool m_EventsRegistered = false;
};
