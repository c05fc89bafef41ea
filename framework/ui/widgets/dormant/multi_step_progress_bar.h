// MultiStepProgressBar: a progress bar of segments of different lengths, each an image filled from
// 0 to 1: the segments before the progress are full, those after it empty, the one holding it
// partly filled. With m_AutoBiild the segments' shares of the whole come from the images' widths
// over the bar's own, when it is created. A component; templates set the progress.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace Velorn {

class MultiStepProgressBar : public engine::Component {
  public:
    bool m_AutoBiild = false;
    // Missing images are skipped; their shares still count.
    std::vector<engine::Ref<engine::Image>> m_TargetImages;
    // Each segment's share of the whole.
    std::vector<float> m_Precents;

    float progress() const { return m_Progress; }
    // Clamped to 0..1; the bar follows.
    void progress(float value);
    // A segment with no share has no length to fill: its image is left as it is.
    void UpdateBar();

  protected:
    void Awake() override;

  private:
    float m_Progress = 0;
};

}  // namespace Velorn
