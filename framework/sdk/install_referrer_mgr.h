// InstallReferrerMgr: whether the install was brought by a campaign (non-organic). Organic until a
// verdict arrives; the verdict lives for the process.
#pragma once
#include "framework/core/singleton.h"

namespace Velorn {

class InstallReferrerMgr : public TSingleton<InstallReferrerMgr> {
  public:
    bool isNonOrganicUser() const { return !m_UserStatus; }
    // The remote configuration's override of the verdict.
    void SetOrganic(bool isOrganic) { m_UserStatus = isOrganic; }

  private:
    // True: organic.
    bool m_UserStatus = true;
};

}  // namespace Velorn
