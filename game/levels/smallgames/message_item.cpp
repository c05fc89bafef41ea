/*
 * Shares one drag gesture between scrolling the list and swiping a message away. OnBeginDrag fixes
 * the direction, and the later handlers follow it: vertical drags are forwarded to the list's
 * scroll rect, horizontal ones slide m_Content left. Reaching m_MaxOffset starts Delete, after
 * which OnDrag and OnEndDrag ignore input.
 */
#include "game/levels/smallgames/message_item.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/shortcuts.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/events/event_system.h"
#include "game/levels/chat_mgr.h"
#include "game/levels/smallgames/delete_message_mgr.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {
namespace {

constexpr float kGoneX = -1000;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void MessageItem::Init(const MessageItemData& data, DeleteMessageMgr* messageMgr) {
    m_Data = data;
    m_DeleteMessageMgr = messageMgr;
    for (const engine::Ref<engine::Image>& image : NeedChangeColorImgList) {
        if (image) image->color = GetColor();
    }
    if (HeadIconImg) {
        if (std::shared_ptr<engine::Texture> head = ChatMgr::S()->GetRandomTexture())
            HeadIconImg->texture = head;
    }
}

engine::ScrollRect* MessageItem::List() const {
    return m_DeleteMessageMgr ? m_DeleteMessageMgr->ContentScrollRect.get() : nullptr;
}

void MessageItem::OnBeginDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 moved = eventData.position - eventData.pressPosition;
    // A move of (-30, 12) is horizontal; a tie such as (10, 10) counts as vertical.
    m_BeginDragDirection =
        std::fabs(moved.x) > std::fabs(moved.y) ? Direction::Horizontal : Direction::Vertical;
    if (m_BeginDragDirection == Direction::Vertical) {
        if (engine::ScrollRect* list = List()) list->OnBeginDrag(eventData);
        return;
    }
    if (m_IsDeleting || !m_Content) return;
    m_BeginClickPos = eventData.position;
    m_ContentOriginPos = m_Content->anchoredPosition();
}

void MessageItem::OnDrag(engine::PointerEventData& eventData) {
    if (m_IsDeleting) return;
    if (m_BeginDragDirection == Direction::Vertical) {
        if (engine::ScrollRect* list = List()) list->OnDrag(eventData);
        return;
    }
    m_CurrentMousePos = eventData.position;
    const float dx = m_CurrentMousePos.x - m_BeginClickPos.x;
    if (dx > 0 || !m_Content) return;
    // If m_MaxOffset were 200, a dx of -250 would give 200: the content stops 200 left of its
    // origin and Delete runs.
    const float a = std::min(m_MaxOffset, std::fabs(dx));
    m_Content->anchoredPosition({m_ContentOriginPos.x - a, m_Content->anchoredPosition().y});
    if (a >= m_MaxOffset) Delete();
}

void MessageItem::Delete() {
    // Set before the slide starts, so further drag events cannot start a second one or move the
    // content.
    m_IsDeleting = true;
    if (m_DeleteShowGo) m_DeleteShowGo->SetActive(false);
    engine::tween::AnchorPosX(m_Content.get(), kGoneX, kSlideSeconds)
        ->OnComplete(engine::Delegate<void()>::Guarded(this, [this] {
            Velorn::EventSystem::S()->Send(EventID::OnDeleteMessageItem, engine::ObjectArray{m_Data});
            // The event goes out first, and a listener may already have destroyed this item, hence
            // the check.
            if (!IsDestroyed()) engine::Object::Destroy(gameObject());
        }));
}

void MessageItem::OnEndDrag(engine::PointerEventData& eventData) {
    if (m_IsDeleting) return;
    if (m_BeginDragDirection == Direction::Vertical) {
        if (engine::ScrollRect* list = List()) list->OnEndDrag(eventData);
        return;
    }
    // A release before the limit puts the content back at once, without a tween.
    if (m_Content) m_Content->anchoredPosition({0, 0});
}

}  // namespace Halvane::Game
