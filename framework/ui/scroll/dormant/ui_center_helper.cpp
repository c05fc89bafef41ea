/*
 * Places an image and a text in one row from their preferred widths.
 */
#include "framework/ui/scroll/dormant/ui_center_helper.h"

#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Velorn {

namespace {
void SetLocalX(engine::Transform* t, float x) {
    engine::Vector3 p = t->localPosition();
    p.x = x;
    t->localPosition(p);
}
}  // namespace

void UICenterHelper::CenterImageWithText(engine::Image* img, engine::Text* text, float offset) {
    if (!img || !text) return;
    float tw = text->preferredWidth();
    float iw = img->preferredWidth();
    // Widths 60 (text) and 20 (image) with offset 10 give left -45, image centre -35 and text
    // start -15, so the row ends at 45.
    float left = -(tw + iw + offset) / 2;
    SetLocalX(img->transform(), left + iw / 2);
    SetLocalX(text->transform(), left + iw + offset);
}

}  // namespace Velorn
