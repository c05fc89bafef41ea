// GuideObjectMgr: the registry of guide observers, objects that would set themselves up by the
// guide's progress; it also answers whether a guide is finished. It holds its observers without
// owning them: an observer removes itself before it goes.
#pragma once
#include <vector>

#include "engine/core/object_array.h"
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class IGuideObserver {
  public:
    virtual ~IGuideObserver() = default;
    virtual void InitObjectByGuideStep() = 0;
    virtual void OnGuideStepChanged() = 0;
};

class GuideObjectMgr : public Velorn::TSingleton<GuideObjectMgr> {
  public:
    // An observer already listed is not added twice.
    void AddObserver(IGuideObserver* observer);
    void RemoveObserver(IGuideObserver* observer);
    void Clear() { m_GuideStepObservers.clear(); }
    bool IsGuideFinish(int guide) const;
    const std::vector<IGuideObserver*>& observers() const { return m_GuideStepObservers; }

    void Init() {}
    void RegisterEvents() {}
    void UnregisterEvents() {}
    void HandleEvent(int id, const engine::ObjectArray& param) {}

  private:
    std::vector<IGuideObserver*> m_GuideStepObservers;
};

}  // namespace Halvane::Game
