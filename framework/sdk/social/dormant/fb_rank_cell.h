// FBRankCell: one row of the score ranking: place, name, photo and score on a background that
// alternates between two colours; the first three places show their crown instead of the name.
// A list cell on the ranking's cell template.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/sdk/social/dormant/fb_photo_view.h"
#include "framework/sdk/social/dormant/user_info_base.h"
#include "framework/ui/list/i_u_list_item_view.h"

namespace Velorn {

class FBRankCell : public UListItemView {
  public:
    engine::Ref<engine::Text> m_RankNum;
    engine::Ref<engine::Text> m_NameLabel;
    engine::Ref<engine::Text> m_MaxScore;
    engine::Ref<FBPhotoView> m_Icon;
    engine::Ref<engine::Image> m_SelfBackGround;
    engine::Color m_FirstColor;
    engine::Color m_ScenedColor;
    engine::Ref<engine::Image> m_RankIcon;
    // The crowns of places 1 to 3.
    std::vector<engine::Ref<engine::Image>> m_CrownImage;

    void SetData(const FacebookUserInfoPtr& data, int index);
};

}  // namespace Velorn
