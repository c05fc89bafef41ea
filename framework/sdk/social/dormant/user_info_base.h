// The record of one user of the social network: score in this game, place in the ranking, id and
// name. Shared: the user manager's lists and the views that show a user hold the same record.
#pragma once
#include <memory>
#include <string>

namespace Velorn {

class UserInfoBase {
  public:
    virtual ~UserInfoBase() = default;

    // -1: unknown (not ranked).
    int gameSocre = -1;
    // 1-based place in the ranked list, set by sorting.
    int rank = 0;
    std::string userID;
    std::string userName;
};

class FacebookUserInfo : public UserInfoBase {};

using FacebookUserInfoPtr = std::shared_ptr<FacebookUserInfo>;

}  // namespace Velorn
