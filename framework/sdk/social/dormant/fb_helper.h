// FBHelper: opens the social login's panels: the login panel unless publishing is already
// allowed, the logout confirmation only then. A plain singleton; main thread only.
#pragma once
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class FBHelper : public TSingleton<FBHelper> {
  public:
    void Login();
    void Logout();
};

}  // namespace Velorn
