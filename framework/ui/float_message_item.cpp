/*
 * Copies a message record's text into the template's label.
 */
#include "framework/ui/float_message_item.h"

namespace Velorn {

void FloatMessageItem::SetFloatMsg(const FloatMsg* msg) {
    if (!msg) return;
    if (engine::Text* text = m_Text.get()) text->text = msg->message();
}

}  // namespace Velorn
