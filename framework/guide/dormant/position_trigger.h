// PositionTrigger: a threshold on one axis of a moving target's position. Each frame (Update, called
// by its owner) that the target has reached the threshold, the activation callback runs and the
// threshold moves on by the offset it answers, so that one pass of the target can fire it several
// times. Not a guide trigger; a plain object of its owner.
#pragma once
#include <functional>

#include "engine/core/math.h"

namespace Velorn {

enum class DirMode { X = 0, Y = 1, Z = 2 };

class PositionTrigger {
  public:
    using PositionGetter = std::function<engine::Vector3()>;
    // Answers how far the threshold moves on.
    using TriggerActive = std::function<float()>;

    void Init(engine::Vector3 initTriggerPos, PositionGetter positionGetter, TriggerActive callBack,
              DirMode dirMode);
    // The target's component on the axis is at or past the threshold's.
    bool IsPassTrigger(engine::Vector3 targetPosition) const;
    void Update();
    void AddTriggerOffset(float value);

    engine::Vector3 triggerPosition() const { return m_TriggerPosition; }

  private:
    static float& Component(engine::Vector3& v, int index);

    engine::Vector3 m_TriggerPosition;
    DirMode m_DirMode = DirMode::X;
    int INDEX = 0;
    PositionGetter m_PositionGetter;
    TriggerActive m_OnTriggerActive;
};

}  // namespace Velorn
