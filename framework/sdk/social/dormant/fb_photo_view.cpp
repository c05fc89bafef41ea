#include "framework/sdk/social/dormant/fb_photo_view.h"

#include "framework/sdk/social/dormant/fb_photo_res.h"

namespace Velorn {

void FBPhotoView::userBase(std::shared_ptr<UserInfoBase> value) {
    m_UserBase = std::move(value);
    if (!m_UserBase) {
        imageUrl(std::string());
        return;
    }
    prefixKey(FBPhotoRes::PREFIX_KEY);
    if (m_PhotoWidth >= 0 && m_PhotoHeight >= 0) {
        imageUrl(FBPhotoRes::CreatePhotoURL(m_UserBase->userID, m_PhotoWidth, m_PhotoHeight));
    } else {
        imageUrl(m_UserBase->userID);
    }
}

}  // namespace Velorn
