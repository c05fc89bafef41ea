/*
 * Keeps observers as plain pointers in the order they were added, and asks the framework's guide
 * manager about progress without storing any itself.
 */
#include "game/guide/dormant/guide_object_mgr.h"

#include <algorithm>

#include "framework/guide/guide_mgr.h"

namespace Halvane::Game {

void GuideObjectMgr::AddObserver(IGuideObserver* observer) {
    // Null is dropped here, so the list holds no null entries.
    if (!observer) return;
    if (std::find(m_GuideStepObservers.begin(), m_GuideStepObservers.end(), observer) ==
        m_GuideStepObservers.end())
        m_GuideStepObservers.push_back(observer);
}

void GuideObjectMgr::RemoveObserver(IGuideObserver* observer) {
    auto it = std::find(m_GuideStepObservers.begin(), m_GuideStepObservers.end(), observer);
    // Removing an observer that is not listed does nothing.
    if (it != m_GuideStepObservers.end()) m_GuideStepObservers.erase(it);
}

bool GuideObjectMgr::IsGuideFinish(int guide) const {
    return Velorn::GuideMgr::S()->IsGuideFinish(guide);
}

}  // namespace Halvane::Game
