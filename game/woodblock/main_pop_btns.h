// The HUD's three prop buttons on MainPopBtnBase: the bomb, the clearer and the rotator. Each keeps
// a copy of its prop's count from the player record and arms its prop on the board.
#pragma once
#include <array>

#include "engine/core/game_object.h"
#include "game/woodblock/main_pop_btn_base.h"

namespace Halvane::Game {
class PlayerInfoData;
}

// What the three buttons share beyond the base: their prop's count in the record.
class MainPopCountBtn : public MainPopBtnBase {
  public:
    void OnPopUsedStart(Halvane::Game::PopType type) override;
    void OnPopUsedOver(Halvane::Game::PopType type) override;

  protected:
    // The prop's count in the record, and a change of it.
    virtual int RecordCount(const Halvane::Game::PlayerInfoData& record) const = 0;
    virtual void AddToRecord(Halvane::Game::PlayerInfoData& record, int n) const = 0;
    // The button's copy of the count.
    virtual int& CountCopy() = 0;
    // Sets the prop type, reads and shows the count, shows the use button.
    void InitAs(Halvane::Game::PopType type);
    // Reads the count and runs the shared use step.
    bool BeginUse(int item);
};

class MainBombBtn : public MainPopCountBtn {
  public:
    int m_BoomCount = 0;
    void Init() override;
    void OnClickAddButton() override {}
    void OnClickCancelBtn() override;
    void OnClickUseButton() override;

  protected:
    int RecordCount(const Halvane::Game::PlayerInfoData& record) const override;
    void AddToRecord(Halvane::Game::PlayerInfoData& record, int n) const override;
    int& CountCopy() override { return m_BoomCount; }
};

class MainClearerBtn : public MainPopCountBtn {
  public:
    int m_ClearerCount = 0;
    void Init() override;
    void OnClickAddButton() override {}
    void OnClickCancelBtn() override;
    void OnClickUseButton() override;

  protected:
    int RecordCount(const Halvane::Game::PlayerInfoData& record) const override;
    void AddToRecord(Halvane::Game::PlayerInfoData& record, int n) const override;
    int& CountCopy() override { return m_ClearerCount; }
};

class MainRotatorBtn : public MainPopCountBtn {
  public:
    // Scene-set: one badge per piece slot, shown on the slots that hold a piece while armed.
    std::array<engine::Ref<engine::GameObject>, 3> m_RatateImages;
    int m_rotatCount = 0;
    void Init() override;
    void OnClickAddButton() override {}
    void OnClickCancelBtn() override;
    void OnClickUseButton() override;

  protected:
    int RecordCount(const Halvane::Game::PlayerInfoData& record) const override;
    void AddToRecord(Halvane::Game::PlayerInfoData& record, int n) const override;
    int& CountCopy() override { return m_rotatCount; }

  private:
    void ShowBadges(bool onFilledSlots);
};
