// DeleteMessageMgr: the delete-messages game. A scrolling list shows rows in several colours and the
// title names the colour to delete; swiping every row of that colour away wins, and swiping away a
// row of another colour loses: the failure tip pops up and the scene reloads itself. It starts on
// its first frame (no variant, no waiting for the start). Lives and dies with its scene; its
// deletion listener goes with it.
#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/object_array.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/levels/smallgames/message_item_data.h"

namespace Halvane::Game {

class DeleteMessageMgr : public SmallGameMgrBase {
  public:
    int MessageItemCount = 8;
    int CollectCount = 4;
    int MessageItemColorTotalCount = 3;
    int m_CurrentCollectCount = 0;
    MessageItemData m_CurrentNeedDeleteData;
    // Builds a row (a MessageItem on the root) under the given parent.
    engine::TemplateBuilder messageItemTemplate;
    engine::Ref<engine::GameObject> messgeItemParent;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::VerticalLayoutGroup> m_ContentLayout;
    engine::Ref<engine::ScrollRect> ContentScrollRect;
    engine::Ref<engine::Button> failureTipsBtn;

    void Init();
    void UpdateContentHeight(bool isInit);
    static std::string GetColorNameByColorId(int ColorID);
    void OnDeleteMessageItemCallBack(int key, const engine::ObjectArray& param);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void LoseAndReload();
};

}  // namespace Halvane::Game
