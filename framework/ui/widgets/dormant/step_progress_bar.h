// StepProgressBar: a progress bar of equal segments, each an image filled from 0 to 1. A
// component; templates set the progress.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Velorn {

class StepProgressBar : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> m_TargetImages;

    float progress() const { return m_Progress; }
    // Clamped to 0..1; image i of N is filled by (progress - i / N) × N.
    void progress(float value);

  private:
    float m_Progress = 0;
};

}  // namespace Velorn
