// ADLabelDefine: the label texts of the ad stages.
#pragma once

namespace Velorn {

// Holds the stage names as compile-time C strings, usable without an instance. They are plain
// pointers, so a comparison has to look at the characters and not at the addresses.
class ADLabelDefine {
  public:
    static constexpr const char* CLKICK = "click";
    static constexpr const char* REWARD = "reward";
    static constexpr const char* ABANDON = "abandon";
    static constexpr const char* SHOW = "show";
    static constexpr const char* IMPRESSION = "impression";
    static constexpr const char* LOADED_SUCCESS = "load_success";
    static constexpr const char* LOADED_FAILED = "load_failed";
    static constexpr const char* LOADED_REQUEST = "load_request";
    static constexpr const char* INIT = "init";
};

}  // namespace Velorn
