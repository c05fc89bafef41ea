/*
 * Switches the highlight renderer's whole object on or off; without a renderer both calls do
 * nothing.
 */
#include "game/woodblock/wooden_block_ground.h"

#include "engine/core/game_object.h"

void WoodenBlockGround::OpenHightLightGround() {
    if (engine::Renderer* r = m_Ground.get()) r->gameObject()->SetActive(true);
}

void WoodenBlockGround::CloseHightLightGround() {
    if (engine::Renderer* r = m_Ground.get()) r->gameObject()->SetActive(false);
}
