// MsgBoxUIStyle: which parts of the message box show (flags), and the named combinations.
#pragma once

namespace Velorn {

enum class MsgBoxUIStyle : int {
    NONE = 0,
    ShowTitle = 1,
    ShowContext = 2,
    ShowOneButton = 4,
    ShowTwoButton = 8,
    S_Title_Ok = 5,
    S_Title_YesNo = 9,
    S_Context_OK = 6,
    S_Context_YesNo = 10,
    S_Title_Context_OK = 7,
    Default = 11,
};

constexpr MsgBoxUIStyle operator|(MsgBoxUIStyle a, MsgBoxUIStyle b) {
    return static_cast<MsgBoxUIStyle>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Velorn
