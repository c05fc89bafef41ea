// FloatMessageItem: the component on the floating-message template that shows one message's text.
// Copies of the template live in the floating-message panel's pool between messages.
#pragma once
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "framework/ui/float_msg.h"

namespace Velorn {

class FloatMessageItem : public engine::Component {
  public:
    // Set in the template.
    engine::Ref<engine::Text> m_Text;

    // Shows the record's text; a null record changes nothing.
    void SetFloatMsg(const FloatMsg* msg);
};

}  // namespace Velorn
