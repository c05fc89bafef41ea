// MessageItem: a row of the delete-messages list. A leftward swipe moves its content; a swipe of
// m_MaxOffset deletes it (it slides away, reports OnDeleteMessageItem and goes). A swipe that
// starts more vertical than horizontal is handed to the list's scroll view instead.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/levels/smallgames/message_item_data.h"

namespace Halvane::Game {

class DeleteMessageMgr;

enum class Direction { Horizontal = 0, Vertical = 1 };

class MessageItem : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  public:
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::RawImage> HeadIconImg;
    engine::Ref<engine::GameObject> m_DeleteShowGo;
    float m_MaxOffset = 100;
    std::vector<engine::Ref<engine::Image>> NeedChangeColorImgList;
    engine::Vector2 m_BeginClickPos;
    engine::Vector2 m_CurrentMousePos;
    engine::Vector2 m_ContentOriginPos;
    bool m_IsDeleting = false;
    MessageItemData m_Data;
    engine::Ref<DeleteMessageMgr> m_DeleteMessageMgr;
    Direction m_BeginDragDirection = Direction::Horizontal;

    void Init(const MessageItemData& data, DeleteMessageMgr* messageMgr);
    engine::Color GetColor() const { return MessageColorTint(m_Data.ColorID); }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    engine::ScrollRect* List() const;
    void Delete();
};

}  // namespace Halvane::Game
