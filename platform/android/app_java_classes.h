// The Java classes of the application's own package and of the makers' helper library that the
// program calls through the Java bridge, named once for the callers and the stand-ins.
#pragma once

namespace platform::AppJavaClasses {

// The game's main activity, with the static account, start and log helpers. It is the engine's
// player activity of the application, whose class is the application identifier followed by
// PlayerActivitySuffix.
inline constexpr const char* MainActivity = "com.halvane.wendrix.MainActivity";
inline constexpr const char* PlayerActivitySuffix = ".MainActivity";
inline constexpr const char* InstallRefererHelper = "com.quenbyutils.installreferer.IntallRefererHelper";
inline constexpr const char* InstallRefererResult = "com.quenbyutils.installreferer.IInstallRefererResult";
inline constexpr const char* AndroidShare = "com.quenby.share.AndroidShare";
inline constexpr const char* MarketHelper = "com.quenby.share.MarketHelper";
inline constexpr const char* Intent = "android.content.Intent";
inline constexpr const char* SettingsSecure = "android.provider.Settings$Secure";
inline constexpr const char* OpenUDIDClient = "com.ostrel.sdk.io.event.openudid.OpenUDIDClient";

}  // namespace platform::AppJavaClasses
