// GuessAppNameManager: the guess-the-app-name quiz. Each turn shows one app icon and two names; the
// name that belongs to the icon counts one right answer, and three of them win the game. A wrong
// tap only flashes the tapped label red and shakes the icon. The buttons work from the scene's first
// frame (the game does not wait for the start). Lives and dies with its scene.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_slot.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/levels/small_game_mgr_base.h"

namespace Halvane::Game {

// The apps a scene variant may ask about: positions in the guess-name table's row list.
struct DeterminedAppNameData {
    int sceneAppIndex = 0;
    std::vector<int> DeterminedAppName;
};

class GuessAppNameManager : public SmallGameMgrBase {
  public:
    // Redraws of a right answer that was already asked in this game.
    static constexpr int kRepeatDraws = 100;
    // Redraws of a right answer whose icon is missing, before the next app with an icon is taken.
    static constexpr int kMissingIconDraws = 100;

    std::vector<std::shared_ptr<engine::Sprite>> m_AppIconList;
    std::vector<std::string> m_AppNameList;
    engine::Ref<engine::Image> m_AppIconImg;
    engine::Ref<engine::Button> m_FirstBtn;
    engine::Ref<engine::Text> m_FirstBtnText;
    engine::Ref<engine::Button> m_SecondBtn;
    engine::Ref<engine::Text> m_SecondBtnText;
    engine::Ref<engine::Image> passImag;
    std::vector<DeterminedAppNameData> DeterminedAppName;
    std::optional<std::vector<int>> CurDeterminedAppName;
    std::vector<int> AppNames;
    std::string m_CurrentAppName;
    int m_GuessTotalCount = 3;
    int m_GuessCurrentCount = 0;

    // Sets up one turn.
    void Init();
    void PassOne(engine::Button* button);
    engine::Routine ShowError(engine::Text* label);
    void CheckWinOrLose();
    // The icon "AppIconTex/<texName>" as a whole-texture sprite pivoted at its centre; null when
    // the texture is missing.
    static std::shared_ptr<engine::Sprite> LoadSpriteByName(const std::string& texName);

  protected:
    void Start() override;

  private:
    void OnAnswer(engine::Button* button, engine::Text* label);
    // The candidate shown as the right answer: not asked before when possible, and with an icon.
    int DrawRightAnswer(const std::vector<std::shared_ptr<engine::Sprite>>& icons);

    engine::tween::TweenSlot m_IconShake;
};

}  // namespace Halvane::Game
