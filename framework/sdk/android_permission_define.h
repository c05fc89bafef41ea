// AndroidPermissionDefine: the framework's table of Android permission names.
#pragma once

namespace Velorn::AndroidPermissionDefine {

// Holds the network-state permission despite its name; callers rely on the value.
inline constexpr const char* STORAGE_PERMISSION = "android.permission.ACCESS_NETWORK_STATE";
inline constexpr const char* INTERNET = "android.permission.INTERNET";
inline constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
inline constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
inline constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr const char* WAKE_LOCK = "android.permission.WAKE_LOCK";
inline constexpr const char* REQUEST_INSTALL_PACKAGES = "android.permission.REQUEST_INSTALL_PACKAGES";

}  // namespace Velorn::AndroidPermissionDefine
