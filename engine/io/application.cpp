/*
 * Answers the game's questions about its application, device and screen from one static Facts
 * record instead of asking real hardware. Defaults come from the environment, the build and fixed
 * values when the record is first used; the setters then overwrite single fields, and the getters
 * read them back. Only the data and cache paths touch the disk, creating their folders when asked
 * for. ResetFacts and Screen::Reset restore overlapping sets of fields, so a changed default must
 * be kept in step between the Facts initializers and both of them.
 */
#include "engine/io/application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#ifndef WENDRIX_ASSETS_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define WENDRIX_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

// An environment variable that is set but empty counts as unset. With neither variable usable, the
// folder is relative to the working directory.
std::string DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wendrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/wendrix";
    return "wendrix-data";
}

std::string DefaultAssetsFolder() {
    if (const char* dir = std::getenv("WENDRIX_ASSETS"); dir && *dir) return dir;
    return WENDRIX_ASSETS_DIR;
}

// Only the first two characters of LANG count: "de_DE.UTF-8" becomes "de" and gives German. An
// unset LANG means English, while a code that is not in the table gives Unknown.
SystemLanguage LanguageFromEnvironment() {
    const char* lang = std::getenv("LANG");
    std::string code = lang ? std::string(lang).substr(0, 2) : "en";
    static const std::pair<const char*, SystemLanguage> codes[] = {
        {"en", SystemLanguage::English},  {"de", SystemLanguage::German},
        {"fr", SystemLanguage::French},   {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},  {"pt", SystemLanguage::Portuguese},
        {"nl", SystemLanguage::Dutch},    {"ru", SystemLanguage::Russian},
        {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},
        {"zh", SystemLanguage::Chinese},  {"fi", SystemLanguage::Finnish},
        {"sv", SystemLanguage::Swedish},  {"pl", SystemLanguage::Polish},
        {"tr", SystemLanguage::Turkish},  {"uk", SystemLanguage::Ukrainian},
        {"cs", SystemLanguage::Czech},    {"da", SystemLanguage::Danish},
    };
    for (auto& [c, l] : codes) {
        if (code == c) return l;
    }
    // "PO" is what the two-character cut leaves of "POSIX"; like "C", that locale is taken as
    // English.
    return code == "C" || code == "PO" ? SystemLanguage::English : SystemLanguage::Unknown;
}

#ifdef NDEBUG
// Only the starting value: isDebugBuild(bool) can change it at run time, and ResetFacts brings it
// back.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

// The stand-in device's screen density; 0 would mean it is unknown.
constexpr float kDefaultDpi = 320.0f;

// The data folder starts empty and is worked out on first request, whereas the assets folder and
// language are read from the environment as soon as the record is built.
struct Facts {
    std::string dataFolder;
    std::string assetsFolder = DefaultAssetsFolder();
    bool dataFolderMade = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = LanguageFromEnvironment();
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    bool debugBuild = kDebugBuild;
    // Atomic, so the flag can be set from another thread; the other fields have no such
    // protection. It also makes Facts non-assignable, which is why the resets go field by field.
    std::atomic<bool> quit{false};
    int screenWidth = 750, screenHeight = 1334;
    float screenDpi = kDefaultDpi;
    int sleepTimeout = Screen::SystemSetting;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Screen::AutoRotate autorotate;
    std::vector<std::string> openedURLs;
};

// Built on the first call, so later changes to LANG or the assets variable are not noticed.
Facts& State() {
    static Facts facts;
    return facts;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    // Indexed by the enum's numeric value, so the order must match SystemLanguage. The 43 entries
    // take indices 0 to 42; a new one needs the bound below raised too.
    static const char* names[] = {"Afrikaans",
                                  "Arabic",
                                  "Basque",
                                  "Belarusian",
                                  "Bulgarian",
                                  "Catalan",
                                  "Chinese",
                                  "Czech",
                                  "Danish",
                                  "Dutch",
                                  "English",
                                  "Estonian",
                                  "Faroese",
                                  "Finnish",
                                  "French",
                                  "German",
                                  "Greek",
                                  "Hebrew",
                                  "Hungarian",
                                  "Icelandic",
                                  "Indonesian",
                                  "Italian",
                                  "Japanese",
                                  "Korean",
                                  "Latvian",
                                  "Lithuanian",
                                  "Norwegian",
                                  "Polish",
                                  "Portuguese",
                                  "Romanian",
                                  "Russian",
                                  "SerboCroatian",
                                  "Slovak",
                                  "Slovenian",
                                  "Spanish",
                                  "Swedish",
                                  "Thai",
                                  "Turkish",
                                  "Ukrainian",
                                  "Vietnamese",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Unknown"};
    int i = static_cast<int>(language);
    return i >= 0 && i <= 42 ? names[i] : "Unknown";
}

// Creates the folder on the first read after start or after a path change, not on each call. The
// returned reference is to the stored string, so a later change of path shows through it.
const std::string& Application::persistentDataPath() {
    Facts& f = State();
    if (f.dataFolder.empty()) f.dataFolder = DefaultDataFolder();
    if (!f.dataFolderMade) {
        std::error_code ec;
        // The error_code overload reports a file system failure through ec instead of throwing;
        // the path is returned either way.
        std::filesystem::create_directories(f.dataFolder, ec);
        f.dataFolderMade = true;
    }
    return f.dataFolder;
}

void Application::persistentDataPath(const std::string& path) {
    Facts& f = State();
    f.dataFolder = path;
    // Trailing slashes are cut because callers append "/name": "/data//" becomes "/data". The size
    // test keeps the root "/" whole. An empty path falls back to the default folder on the next
    // read.
    while (f.dataFolder.size() > 1 && f.dataFolder.back() == '/')
        f.dataFolder.pop_back();
    f.dataFolderMade = false;
}

const std::string& Application::dataPath() {
    return State().assetsFolder;
}
void Application::dataPath(const std::string& path) {
    State().assetsFolder = path;
}

// Lies under the persistent folder and follows it when that is changed. It is created on every
// call, so a deleted cache folder comes back.
std::string Application::temporaryCachePath() {
    std::string p = persistentDataPath() + "/tmp";
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}

RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::platform(RuntimePlatform p) {
    State().platform = p;
}
// Follows the settable platform, so switching that to a value other than these two makes the game
// see a non-mobile device.
bool Application::isMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}
SystemLanguage Application::systemLanguage() {
    return State().language;
}
void Application::systemLanguage(SystemLanguage language) {
    State().language = language;
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::internetReachability(NetworkReachability r) {
    State().reachability = r;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::targetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
bool Application::isDebugBuild() {
    return State().debugBuild;
}
void Application::isDebugBuild(bool value) {
    State().debugBuild = value;
}

const std::string& Application::identifier() {
    static const std::string id = "com.halvane.wendrix";
    return id;
}
const std::string& Application::version() {
    static const std::string v = "1.0.0";
    return v;
}
const std::string& Application::productName() {
    static const std::string name = "Wendrix";
    return name;
}

// Opens nothing; the address is only recorded, in call order and with duplicates kept, for
// openedURLs to return.
void Application::OpenURL(const std::string& url) {
    State().openedURLs.push_back(url);
}
const std::vector<std::string>& Application::openedURLs() {
    return State().openedURLs;
}

// Only raises a flag, and returns to the caller as usual. The flag stays up until ResetFacts.
void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}

// Sets English rather than reading LANG again, so the result does not depend on the machine. The
// data and assets folders keep their values, as do orientation and autorotation, which
// Screen::Reset restores.
void Application::ResetFacts() {
    Facts& f = State();
    f.platform = RuntimePlatform::Android;
    f.language = SystemLanguage::English;
    f.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    f.targetFrameRate = -1;
    f.debugBuild = kDebugBuild;
    f.quit = false;
    f.openedURLs.clear();
    f.screenWidth = 750;
    f.screenHeight = 1334;
    f.screenDpi = kDefaultDpi;
    f.sleepTimeout = Screen::SystemSetting;
}

int Screen::width() {
    return State().screenWidth;
}
int Screen::height() {
    return State().screenHeight;
}
// Stores the size as given, without a range check and without adjusting the orientation to it.
void Screen::SetResolution(int w, int h) {
    State().screenWidth = w;
    State().screenHeight = h;
}
float Screen::dpi() {
    return State().screenDpi;
}
void Screen::dpi(float value) {
    State().screenDpi = value;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::sleepTimeout(int value) {
    State().sleepTimeout = value;
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}
void Screen::orientation(ScreenOrientation value) {
    State().orientation = value;
}
Screen::AutoRotate Screen::autorotate() {
    return State().autorotate;
}
void Screen::autorotate(AutoRotate value) {
    State().autorotate = value;
}
void Screen::Reset() {
    State().orientation = ScreenOrientation::Portrait;
    State().autorotate = AutoRotate();
    State().screenWidth = 750;
    State().screenHeight = 1334;
    State().screenDpi = kDefaultDpi;
    State().sleepTimeout = SystemSetting;
}

}  // namespace engine
