// Facts about the running application and the device: folders, platform, language, network,
// frame rate, screen, quitting. The front end (or a test) sets them; everything else reads them.
#pragma once
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxEditor };

// The device's language; the values are part of stored preferences.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};
const char* SystemLanguageName(SystemLanguage language);

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application {
  public:
    // The writable folder that survives updates (no trailing "/"); made when missing.
    static const std::string& persistentDataPath();
    static void persistentDataPath(const std::string& path);
    // The shipped package: the folder that holds Resources/, config/, Data/ ...
    static const std::string& dataPath();
    static void dataPath(const std::string& path);
    static const std::string& streamingAssetsPath() { return dataPath(); }
    static std::string temporaryCachePath();

    static RuntimePlatform platform();
    static void platform(RuntimePlatform p);
    static bool isMobilePlatform();
    static SystemLanguage systemLanguage();
    static void systemLanguage(SystemLanguage language);
    static NetworkReachability internetReachability();
    static void internetReachability(NetworkReachability reachability);

    static int targetFrameRate();
    static void targetFrameRate(int fps);
    // Whether this is a development build (true unless built with NDEBUG); a test may pretend
    // otherwise.
    static bool isDebugBuild();
    static void isDebugBuild(bool value);
    static bool isPlaying() { return true; }

    static const std::string& identifier();
    static const std::string& version();
    static const std::string& productName();

    // Hands an address to the device's browser or store; here it is recorded for the front end.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();

    // Asks the front end to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    // Test support: every fact back to its default (the data folder is kept).
    static void ResetFacts();
};

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
  public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    // Dots per inch (0: unknown); a front end or a test sets the device's.
    static float dpi();
    static void dpi(float value);
    static int sleepTimeout();
    static void sleepTimeout(int value);
    // The orientation asked for, and with AutoRotation the ones the device may turn to.
    static ScreenOrientation orientation();
    static void orientation(ScreenOrientation value);
    struct AutoRotate {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
        bool operator==(const AutoRotate&) const = default;
    };
    static AutoRotate autorotate();
    static void autorotate(AutoRotate value);
    static void Reset();
};

}  // namespace engine
