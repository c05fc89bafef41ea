#include "framework/ui/widgets/dormant/step_progress_bar.h"

namespace Velorn {

void StepProgressBar::progress(float value) {
    m_Progress = engine::Mathf::Clamp01(value);
    // No images, no segments to divide the bar into.
    if (m_TargetImages.empty()) return;
    auto n = static_cast<float>(m_TargetImages.size());
    for (size_t i = 0; i < m_TargetImages.size(); ++i) {
        if (engine::Image* image = m_TargetImages[i].get())
            image->fillAmount((m_Progress - static_cast<float>(i) / n) / (1 / n));
    }
}

}  // namespace Velorn
