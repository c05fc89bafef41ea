/*
 * Appends each share request to one resettable list and does nothing else with it, so calls()
 * shows them in order.
 */
#include "platform/android/android_share.h"

#include "engine/core/resettable.h"

namespace platform {
namespace {

constexpr const char* kShareHelper = "com.quenby.share.AndroidShare";
constexpr const char* kMarketHelper = "com.quenby.share.MarketHelper";

struct State {
    std::vector<AndroidShare::Call> calls;
};
struct Tag {};

std::vector<AndroidShare::Call>& Calls() {
    return engine::Resettable<Tag, State>().calls;
}

}  // namespace

void AndroidShare::StartChooser(const AndroidIntent& intent, const std::string& title) {
    // Of the four calls this one alone carries its intent; the others store a default
    // AndroidIntent, which Call's == compares too.
    Calls().push_back({"android.content.Intent", "createChooser", {title}, intent});
}

void AndroidShare::shareText(const std::string& title, const std::string& text, const std::string& package) {
    Calls().push_back({kShareHelper, "shareText", {title, text, package}, {}});
}

void AndroidShare::sharePicture(const std::string& title, const std::string& path) {
    Calls().push_back({kShareHelper, "sharePicture", {title, path}, {}});
}

void AndroidShare::openMarket(const std::string& appId) {
    Calls().push_back({kMarketHelper, "openMarket", {appId}, {}});
}

const std::vector<AndroidShare::Call>& AndroidShare::calls() {
    // This is the live list, not a copy: a later share call appends to it and may invalidate
    // references to its elements.
    return Calls();
}

}  // namespace platform
