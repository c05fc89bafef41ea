/*
 * Moves an element with the pointer and settles it on release. A drag relies on its order: the
 * begin step stores the grip offset and stops the element's own raycasts, the moves apply the
 * offset, and the end step looks below the pointer before raycasts return. DragAPPIcon keeps the
 * moving part but changes parents instead of copying positions.
 */
#include "game/levels/smallgames/drag.h"

#include "framework/core/events/event_system.h"
#include "game/levels/small_game_mgr_base.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

void Drag::Start() {
    m_SelfRT = engine::AsRectTransform(gameObject());
    if (m_SelfRT) originPos = m_SelfRT->anchoredPosition3D();
    originPos.z = 0;
    img = GetComponent<engine::Image>();
}

engine::Vector2 Drag::PointerOnCanvas(const engine::PointerEventData& eventData) {
    // Without a loaded game the point falls back to the canvas origin.
    SmallGameMgrBase* game = SmallGameMgrBase::Existing();
    return game ? game->GetUIPos(eventData.position) : engine::Vector2{0, 0};
}

engine::GameObject* Drag::GridUnderPointer(const engine::PointerEventData& eventData) {
    engine::GameObject* under = eventData.pointerCurrentRaycast.gameObject.get();
    return under && under->CompareTag(kGridTag) ? under : nullptr;
}

void Drag::OnBeginDrag(engine::PointerEventData& eventData) {
    if (img) img->raycastTarget = false;
    // Keeps the grip where it was taken: pointer at (120, 50) and element at (100, 40) give (20,
    // 10), so a pointer at (220, 50) puts the element at (200, 40) without a jump.
    if (m_SelfRT) offset = PointerOnCanvas(eventData) - m_SelfRT->anchoredPosition();
}

void Drag::OnDrag(engine::PointerEventData& eventData) {
    if (m_SelfRT) m_SelfRT->anchoredPosition(PointerOnCanvas(eventData) - offset);
}

void Drag::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::GameObject* grid = GridUnderPointer(eventData)) {
        // Copying the anchored position lands on the cell only if both are anchored alike under
        // parents that coincide.
        if (auto* gridRect = engine::AsRectTransform(grid); gridRect && m_SelfRT)
            m_SelfRT->anchoredPosition(gridRect->anchoredPosition());
        Velorn::EventSystem::S()->Send(EventID::OnMoveItemSuccess);
    } else if (m_SelfRT) {
        // This is the place noted in Start, not the one where the present drag began.
        m_SelfRT->anchoredPosition({originPos.x, originPos.y});
    }
    if (img) img->raycastTarget = true;
}

void DragAPPIcon::Start() {
    Drag::Start();
    canvas = engine::GameObject::Find(kCanvasName);
}

void DragAPPIcon::OnBeginDrag(engine::PointerEventData& eventData) {
    oldParent = transform()->parent();
    // The parent changes before the base measures the offset, because the anchored position is
    // relative to the parent.
    if (canvas) transform()->SetParent(canvas->transform(), true);
    Drag::OnBeginDrag(eventData);
}

void DragAPPIcon::OnEndDrag(engine::PointerEventData& eventData) {
    engine::GameObject* grid = GridUnderPointer(eventData);
    // The icon has left its own cell for the canvas by now, so that cell can count as empty too.
    if (grid && grid->transform()->childCount() == 0) {
        transform()->SetParent(grid->transform(), true);
        Velorn::EventSystem::S()->Send(EventID::OnMoveItemSuccess);
    } else if (oldParent) {
        transform()->SetParent(oldParent.get(), true);
    }
    // Centres it in whichever cell became the parent above; the base's end step is not called, so
    // raycasts are restored here as well.
    transform()->localPosition({0, 0, 0});
    if (img) img->raycastTarget = true;
}

}  // namespace Halvane::Game
