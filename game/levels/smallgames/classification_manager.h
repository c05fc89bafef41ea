// ClassificationManager: the sorting game. Icons of three apps drawn from the guess-name table, four
// of each, lie scattered over rows of cells; the player drags them until every row is empty or holds
// four icons of one app. There is no loss. Lives and dies with its scene; its move listener goes
// with it.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/levels/smallgames/drag.h"
#include "game/levels/smallgames/group_manager.h"

namespace Halvane::Game {

class ClassificationManager : public SmallGameMgrBase {
  public:
    std::vector<engine::Ref<GroupManager>> groupManager;
    std::vector<engine::Ref<DragAPPIcon>> appIconList;
    std::vector<engine::Ref<engine::GameObject>> iconGroups;
    std::vector<std::shared_ptr<engine::Sprite>> sprite;
    std::array<int, 3> ImgIndex{};

    void RandomIcon();
    void Init();
    void OnMoveItemSuccessMethod(int key, const engine::ObjectArray& param);
    bool IsSuccess() const;
    static std::shared_ptr<engine::Sprite> LoadSpriteByName(const std::string& texName);

  protected:
    void Start() override;

  private:
    // Three different rows when the table has them; otherwise what it has, repeated.
    void DrawKinds();
};

}  // namespace Halvane::Game
