// FBPhotoView: the image view that shows the profile photo of a social user record, at the photo
// size set on it (both sizes 0 or more) or at the network's own size.
// A scene component; the sizes are set by the object's builder before the object is activated.
#pragma once
#include <memory>

#include "framework/resources/net/net_image_view.h"
#include "framework/sdk/social/dormant/user_info_base.h"

namespace Velorn {

class FBPhotoView : public NetImageView {
  public:
    // -1: not given.
    int m_PhotoWidth = -1;
    int m_PhotoHeight = -1;

    const std::shared_ptr<UserInfoBase>& userBase() const { return m_UserBase; }
    // Null shows nothing; a record shows its user's photo.
    void userBase(std::shared_ptr<UserInfoBase> value);

  private:
    std::shared_ptr<UserInfoBase> m_UserBase;
};

}  // namespace Velorn
