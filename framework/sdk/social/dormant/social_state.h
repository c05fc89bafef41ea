// SocialState: where the social login stands. The values are ordered: a state of Logined or more
// means logged in.
#pragma once

namespace Velorn {

enum class SocialState : int {
    UnInit = 0,
    Error = 1,
    Init = 4,
    Logining = 8,
    Logined = 16,
    AskPublishPermissioning = 32,
    PublishPermission = 64,
};

}  // namespace Velorn
