// FacebookUserInfoMgr: every user record the social login has learnt of (by id and in creation
// order) and the ranked list of those with a score of 0 or more, highest first. Owned by the
// social adapter; main thread only.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/sdk/social/dormant/user_info_base.h"

namespace Velorn {

class FacebookUserInfoMgr {
  public:
    using UserList = std::vector<FacebookUserInfoPtr>;

    // The client's current user id; "" without an access token.
    static std::string userID();

    // The record of that id, or null.
    FacebookUserInfoPtr GetUserBase(const std::string& userID) const;
    // With createForce a missing record is made (score -1) and appended to the all-users list.
    FacebookUserInfoPtr GetUserBase(const std::string& userID, bool createForce);
    FacebookUserInfoPtr GetSelfUserBase() const { return GetUserBase(userID()); }

    // Forgets every record; the ranked list keeps its entries until the next rebuild.
    void ClearAllData();
    // The ranked list again from the all-users list (walked from its end), sorted.
    void RebuildGamerUserInfoList();
    // Highest score first (equal scores in no defined order); ranks become 1, 2, 3 ...
    void SortGamerUserInfo();
    // b's score minus a's: above 0 when b ranks higher.
    static int SortComparor(const UserInfoBase& a, const UserInfoBase& b);
    // The lowest-ranked user whose score is above `score`; null when nobody beats it.
    FacebookUserInfoPtr GetNextUserInfoBeyondScore(int score) const;

    const UserList& allUserInfoList() const { return m_AllUserInfoList; }
    const UserList& gamerUserInfoList() const { return m_GamerUserInfoList; }

  private:
    std::unordered_map<std::string, FacebookUserInfoPtr> m_UserInfoDic;
    UserList m_AllUserInfoList;
    UserList m_GamerUserInfoList;
};

}  // namespace Velorn
