/*
 * Steps an image through a list of sprites on accumulated frame time, wrapping at the end.
 */
#include "game/levels/wait_item.h"

#include "engine/core/time.h"

namespace Halvane::Game {

void WaitItem::Start() {
    if (img && !spriteList.empty()) img->sprite = spriteList.front();
}

void WaitItem::Update() {
    if (spriteList.empty()) return;
    timer += engine::Time::deltaTime();
    if (timer > interval) {
        // With three sprites the index runs 0, 1, 2, 0; the modulo relies on the empty-list return
        // above.
        index = (index + 1) % static_cast<int>(spriteList.size());
        timer = 0;
        Show();
    }
}

void WaitItem::Show() {
    if (img) img->sprite = spriteList[static_cast<size_t>(index)];
}

}  // namespace Halvane::Game
