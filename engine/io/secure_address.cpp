/*
 * Decides from the text of an address alone whether it may be fetched; nothing is looked up or
 * opened. IsAllowed matches the scheme without regard to case, then has Host and PortIsValid each
 * cut the authority out of what follows. An empty result from Host means refused, and a scheme
 * other than the three handled falls through to false.
 */
#include "engine/io/secure_address.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test must come first: std::equal reads as many characters from text as prefix
    // has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The host part of "scheme://authority/...", or nothing when the authority carries user
// information or characters that parsers read differently.
std::string_view Host(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Without this, "localhost:80@other" would be cut at its first colon and pass as localhost,
    // though its host is "other".
    if (authority.find_first_of("@\\ \t") != std::string_view::npos) return {};
    if (authority.starts_with('[')) {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        std::string_view port = authority.substr(close + 1);
        if (!port.empty() && !port.starts_with(':')) return {};
        return authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

bool PortIsValid(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // In "[::1]" a "]" follows the last colon, so there is no port; in "[::1]:80" none does, and
    // "80" is checked. A bare trailing colon is refused.
    size_t colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos) return true;
    std::string_view port = authority.substr(colon + 1);
    return !port.empty() &&
           std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool SecureAddress::IsAllowed(std::string_view url) {
    if (StartsWithNoCase(url, "file://")) return true;
    if (StartsWithNoCase(url, "https://")) {
        std::string_view rest = url.substr(8);
        return !Host(rest).empty() && PortIsValid(rest);
    }
    if (StartsWithNoCase(url, "http://")) {
        std::string_view rest = url.substr(7);
        std::string host(Host(rest));
        std::transform(host.begin(), host.end(), host.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return std::ranges::find(kLoopbackHosts, host) != std::end(kLoopbackHosts) && PortIsValid(rest);
    }
    return false;
}

}  // namespace engine
