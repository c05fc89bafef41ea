/*
 * Awake can measure each segment's share of the bar, and UpdateBar turns the progress into one
 * fill per segment by subtracting the shares before it. Awake only measures: the images change
 * when the progress is set or UpdateBar is called.
 */
#include "framework/ui/widgets/dormant/multi_step_progress_bar.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Velorn {

void MultiStepProgressBar::Awake() {
    if (!m_AutoBiild) return;
    engine::RectTransform* own = engine::AsRectTransform(gameObject());
    float whole = own ? own->rect().width : 0;
    // A bar without width leaves the shares as they are.
    if (!(whole > 0)) return;
    m_Precents.clear();
    for (const engine::Ref<engine::Image>& ref : m_TargetImages) {
        engine::Image* image = ref.get();
        engine::RectTransform* rt = image ? image->rectTransform() : nullptr;
        // A missing image still records a share of 0, which keeps m_Precents index for index with
        // m_TargetImages.
        m_Precents.push_back(rt ? rt->rect().width / whole : 0);
    }
}

void MultiStepProgressBar::progress(float value) {
    m_Progress = engine::Mathf::Clamp01(value);
    UpdateBar();
}

void MultiStepProgressBar::UpdateBar() {
    if (m_TargetImages.empty() || m_Precents.empty()) return;
    float before = 0;
    for (size_t i = 0; i < m_TargetImages.size() && i < m_Precents.size(); ++i) {
        float share = m_Precents[i];
        engine::Image* image = m_TargetImages[i].get();
        // With shares 0.5, 0.3 and 0.2 and progress 0.6, the results are 1.2, about 0.33 and -1,
        // so full and empty segments pass values outside 0 to 1 to fillAmount.
        if (image && share > 0) image->fillAmount((m_Progress - before) / share);
        before += share;
    }
}

}  // namespace Velorn
