/*
 * Starts one unsaved capture on waking and puts the resulting picture on the display; without a UI
 * camera, Capture ends without calling back.
 */
#include "framework/features/dormant/capture_helper_tester.h"

#include "engine/ui/ui_camera.h"
#include "framework/features/dormant/capture_helper.h"

namespace Velorn {

void CaptureHelperTester::Awake() {
    StartCoroutine(
        CaptureHelper::Capture(CaptureHelper::uiCamera(), false,
                               CaptureHelper::CaptureListener(this, &CaptureHelperTester::OnCaptureFinish)));
}

void CaptureHelperTester::OnCaptureFinish(std::shared_ptr<engine::Texture2D> image,
                                          std::optional<std::string> path) {
    // The picture arrives after a wait, when the display may be gone.
    if (engine::RawImage* shown = m_Image.get()) shown->texture = image;
}

}  // namespace Velorn
