// The Android sharing the social manager reaches over the engine's bridge: the system share sheet
// (an "android.content.Intent" wrapped by Intent.createChooser and started from the current
// activity) and the maker's helper classes "com.quenby.share.AndroidShare" (static shareText and
// sharePicture) and "com.quenby.share.MarketHelper" (static openMarket). Here every call is
// recorded, for the front end and tests. Main thread only.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The parts of an Android intent a share sets.
struct AndroidIntent {
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";

    std::string action;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;
    bool operator==(const AndroidIntent&) const = default;
};

class AndroidShare {
  public:
    // One call as the Java side received it: the class and method, and the text arguments after
    // the activity; a chooser also carries its intent.
    struct Call {
        std::string className;
        std::string method;
        std::vector<std::string> args;
        AndroidIntent intent;
        bool operator==(const Call&) const = default;
    };

    // Intent.createChooser(intent, title), started with startActivity from the current activity.
    static void StartChooser(const AndroidIntent& intent, const std::string& title);
    static void shareText(const std::string& title, const std::string& text, const std::string& package);
    static void sharePicture(const std::string& title, const std::string& path);
    static void openMarket(const std::string& appId);

    // Every call since the last reset, in order.
    static const std::vector<Call>& calls();
};

}  // namespace platform
