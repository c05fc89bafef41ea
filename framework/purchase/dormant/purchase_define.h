// PurchaseDefine: purchase facts that depend on the platform.
#pragma once
#include "engine/io/application.h"

namespace Velorn {

class PurchaseDefine {
  public:
    // The Apple players want a restore button; this engine knows the iPhone player of them.
    static bool NeedRestoreButton() {
        return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    }
};

}  // namespace Velorn
