#include "framework/sdk/social/dormant/facebook_user_info_mgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/social/social_client.h"

namespace Velorn {

std::string FacebookUserInfoMgr::userID() {
    std::optional<platform::SocialAccessToken> token = platform::SocialClient::CurrentAccessToken();
    return token ? token->userId : std::string();
}

FacebookUserInfoPtr FacebookUserInfoMgr::GetUserBase(const std::string& userID) const {
    auto it = m_UserInfoDic.find(userID);
    return it == m_UserInfoDic.end() ? nullptr : it->second;
}

FacebookUserInfoPtr FacebookUserInfoMgr::GetUserBase(const std::string& userID, bool createForce) {
    if (FacebookUserInfoPtr found = GetUserBase(userID)) return found;
    if (!createForce) return nullptr;
    auto info = std::make_shared<FacebookUserInfo>();
    info->userID = userID;
    m_UserInfoDic.emplace(userID, info);
    m_AllUserInfoList.push_back(info);
    return info;
}

void FacebookUserInfoMgr::ClearAllData() {
    m_UserInfoDic.clear();
    m_AllUserInfoList.clear();
}

void FacebookUserInfoMgr::RebuildGamerUserInfoList() {
    m_GamerUserInfoList.clear();
    for (auto it = m_AllUserInfoList.rbegin(); it != m_AllUserInfoList.rend(); ++it) {
        if ((*it)->gameSocre >= 0) m_GamerUserInfoList.push_back(*it);
    }
    SortGamerUserInfo();
}

void FacebookUserInfoMgr::SortGamerUserInfo() {
    std::sort(
        m_GamerUserInfoList.begin(), m_GamerUserInfoList.end(),
        [](const FacebookUserInfoPtr& a, const FacebookUserInfoPtr& b) { return SortComparor(*a, *b) < 0; });
    for (size_t i = 0; i < m_GamerUserInfoList.size(); ++i)
        m_GamerUserInfoList[i]->rank = static_cast<int>(i) + 1;
}

int FacebookUserInfoMgr::SortComparor(const UserInfoBase& a, const UserInfoBase& b) {
    // Scores far apart would overflow a plain subtraction and turn the order round.
    int64_t difference = int64_t{b.gameSocre} - a.gameSocre;
    return static_cast<int>(
        std::clamp<int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

FacebookUserInfoPtr FacebookUserInfoMgr::GetNextUserInfoBeyondScore(int score) const {
    for (auto it = m_GamerUserInfoList.rbegin(); it != m_GamerUserInfoList.rend(); ++it) {
        if ((*it)->gameSocre > score) return *it;
    }
    return nullptr;
}

}  // namespace Velorn
