#include "framework/resources/dormant/download/download_validator.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/io/file_io.h"
#include "framework/resources/dormant/download/http_web_request.h"

namespace Velorn {
namespace {

// A header value sent back to the server must stay one header line.
bool IsOneLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

std::optional<int64_t> Number(std::string_view text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

DownloadValidator DownloadValidator::Of(const HttpWebResponse& response, int64_t length) {
    return {response.GetResponseHeader("ETag"), response.GetResponseHeader("Last-Modified"), length};
}

std::optional<DownloadValidator> DownloadValidator::Load(const std::string& path) {
    engine::FileIo::RemoveStaleTemporaries(path);
    std::optional<std::string> text = engine::FileIo::ReadAll(path, engine::FileLimits::kDownloadValidator);
    if (!text) return std::nullopt;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    DownloadValidator kept;
    auto textOf = [&](const char* key) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    kept.etag = textOf("etag");
    kept.lastModified = textOf("lastModified");
    if (auto it = doc.find("length"); it != doc.end() && it->is_number_integer())
        kept.length = it->get<int64_t>();
    return kept;
}

bool DownloadValidator::Save(const std::string& path) const {
    nlohmann::json doc = {{"etag", etag}, {"lastModified", lastModified}, {"length", length}};
    return engine::FileIo::WriteAtomic(path,
                                       doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::string DownloadValidator::IfRange() const {
    // A weak tag cannot vouch that the bytes are the same (RFC 7233, 3.2).
    if (etag.size() >= 2 && etag.front() == '"' && etag.back() == '"' && IsOneLine(etag)) return etag;
    if (!lastModified.empty() && IsOneLine(lastModified)) return lastModified;
    return {};
}

std::optional<ContentRange> ContentRange::Parse(const std::string& header) {
    std::string_view text(header);
    if (!text.starts_with("bytes ")) return std::nullopt;
    text.remove_prefix(6);
    size_t dash = text.find('-'), slash = text.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || dash > slash)
        return std::nullopt;
    std::optional<int64_t> first = Number(text.substr(0, dash));
    std::optional<int64_t> last = Number(text.substr(dash + 1, slash - dash - 1));
    std::string_view totalText = text.substr(slash + 1);
    std::optional<int64_t> total = totalText == "*" ? std::optional<int64_t>(-1) : Number(totalText);
    if (!first || !last || !total || *last < *first || (*total >= 0 && *last >= *total)) return std::nullopt;
    return ContentRange{*first, *last, *total};
}

}  // namespace Velorn
