/*
 * Moves each ad prompt from its own cool-down into a first-in, first-out queue, and shows queued
 * prompts one at a time under a shared cool-down and a cap.
 */
#include "game/shell/ads/pop_ad_mgr.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Halvane::Game {

void PopAdMgr::AwakePopAd(AdType t, int cdtime) {
    auto item =
        std::make_shared<PopAdItemBase>(t, cdtime, [this](PopAdItemBase* done) { OnSelfCDOver(done); });
    item->StartCDTimeCounter(0);
    m_RunningSelfCDADList.push_back(std::move(item));
}

void PopAdMgr::OnSelfCDOver(PopAdItemBase* item) {
    // Holds a reference before the erase below, which could otherwise drop the last one.
    std::shared_ptr<PopAdItemBase> held = item->shared_from_this();
    auto running = std::find(m_RunningSelfCDADList.begin(), m_RunningSelfCDADList.end(), held);
    if (running != m_RunningSelfCDADList.end()) m_RunningSelfCDADList.erase(running);
    // An item already queued is not added twice.
    if (std::find(m_WaitSharedCDADQueue.begin(), m_WaitSharedCDADQueue.end(), held) ==
        m_WaitSharedCDADQueue.end())
        m_WaitSharedCDADQueue.push_back(std::move(held));
}

void PopAdMgr::Update() {
    // Time also builds up while the queue is empty, so an item arriving after 5 idle seconds can
    // show at once.
    m_SharedCDTimeCounter += engine::Time::deltaTime();
    if (m_SharedCDTimeCounter < m_SharedCDTime || m_NowPopAdCount >= m_MaxShowAdCount ||
        m_WaitSharedCDADQueue.empty())
        return;
    std::shared_ptr<PopAdItemBase> item = std::move(m_WaitSharedCDADQueue.front());
    m_WaitSharedCDADQueue.pop_front();
    item->ShowADUI();
    m_SharedCDTimeCounter = 0;
    // Counts prompts still out; at 2, showing stops until CompleteAdPop lowers it.
    ++m_NowPopAdCount;
}

}  // namespace Halvane::Game
