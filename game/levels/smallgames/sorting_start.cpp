/*
 * Fills the row of bottles from bottleDatas. The shared BallsMgr is reset first, then each bottle
 * is made, listed there and given its balls; creating them in list order is what sets their places
 * in the row.
 */
#include "game/levels/smallgames/sorting_start.h"

#include "game/levels/smallgames/balls_mgr.h"
#include "game/levels/smallgames/bottle.h"

namespace Halvane::Game {

void SortingStart::Start() {
    Init();
}

void SortingStart::Init() {
    BallsMgr::S()->Init();
    for (const BottleData& data : bottleDatas) {
        engine::GameObject* go = engine::GameObject::Instantiate("Bottle", bottleTemplate, Content.get());
        auto* bottle = go->GetComponent<Bottle>();
        if (!bottle) continue;
        BallsMgr::S()->bottles.emplace_back(bottle);
        bottle->Init(data, ballTemplate);
    }
}

}  // namespace Halvane::Game
