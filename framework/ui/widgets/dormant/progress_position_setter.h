// ProgressPositionSetter: slides a node along the line from a start to an end local position by a
// progress value (0 at the start, 1 at the end; other values extrapolate along the line). A
// component; templates set the progress.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Velorn {

class ProgressPositionSetter : public engine::Component {
  public:
    engine::Ref<engine::Transform> m_Target;
    engine::Vector3 m_StartLocalPosition;
    engine::Vector3 m_EndLocalPosition;

    float progress() const { return m_Progress; }
    void progress(float value);

  private:
    float m_Progress = 0;
};

}  // namespace Velorn
