// DownloadValidator: what a resumable download keeps of the server's file beside its partial copy
// ("<partial file>.validator"): the entity tag, the modification date and the total length the
// server gave when the copy began. A resume sends it as If-Range, so that a server whose file has
// changed answers with the whole new file, and checks the rest it is sent against the total.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Velorn {

class HttpWebResponse;

struct DownloadValidator {
    std::string etag;
    std::string lastModified;
    // -1 when the server did not say.
    int64_t length = -1;

    // What a response from the start of the file tells of it (`length`: the file's total).
    static DownloadValidator Of(const HttpWebResponse& response, int64_t length);
    // The one kept at `path`, or nothing (none, or not one of ours).
    static std::optional<DownloadValidator> Load(const std::string& path);
    bool Save(const std::string& path) const;

    // The If-Range value: a strong entity tag, else the date; empty when neither can serve.
    std::string IfRange() const;
};

// The parts of a Content-Range header "bytes first-last/total" (total -1 for "*").
struct ContentRange {
    int64_t first = 0;
    int64_t last = 0;
    int64_t total = -1;

    static std::optional<ContentRange> Parse(const std::string& header);
};

}  // namespace Velorn
