/*
 * Fills one ranking row from a record and its zero-based row index. The index alone decides
 * colour, place and crown, and the record supplies name, photo and score, so a null record still
 * gives a numbered row with empty texts.
 */
#include "framework/sdk/social/dormant/fb_rank_cell.h"

#include <string>

#include "framework/sdk/social/dormant/social_panel_nodes.h"

namespace Velorn {

using SocialPanelNodes::SetShown;
using SocialPanelNodes::SetText;

void FBRankCell::SetData(const FacebookUserInfoPtr& data, int index) {
    if (engine::Image* background = m_SelfBackGround.get())
        background->color = index % 2 == 0 ? m_FirstColor : m_ScenedColor;
    // Rows 0 to 2 show "No.1" to "No.3" with a crown; row 3 shows "No.4" with its name.
    bool crowned = index >= 0 && index <= 2;
    if (crowned) {
        engine::Image* crown = static_cast<size_t>(index) < m_CrownImage.size()
                                   ? m_CrownImage[static_cast<size_t>(index)].get()
                                   : nullptr;
        if (engine::Image* icon = m_RankIcon.get(); icon && crown) icon->sprite = crown->sprite;
    }
    // Both are set on each call, so a row filled again for another index drops its former look.
    SetShown(m_RankIcon.get(), crowned);
    SetShown(m_NameLabel.get(), !crowned);
    SetText(m_RankNum.get(), "No." + std::to_string(index + 1));
    SetText(m_NameLabel.get(), data ? data->userName : std::string());
    if (FBPhotoView* icon = m_Icon.get()) icon->userBase(data);
    SetText(m_MaxScore.get(), data ? std::to_string(data->gameSocre) : std::string());
}

}  // namespace Velorn
