// HttpWebRequest and HttpWebResponse: what the HTTP downloader asks of an HTTP client, on libcurl.
// A GET of one address (only those the secure-address rule allows; redirects are not followed),
// optionally asking for the bytes from an offset to the end, with keep-alive on or off. The
// response is awaited and the body read asynchronously: the callbacks run on the request's own
// client thread, the response callback once the headers arrived (or the request failed), a read
// callback once per read with the bytes the read put into the caller's buffer (0 at the end of the
// body). Aborting ends the transfer at once; once Abort returns no callback of the request runs.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/exceptions.h"

namespace Velorn {

// A request that failed: no connection, an address refused, a transfer cut off, an abort.
class WebException : public engine::Exception {
  public:
    explicit WebException(const std::string& message) : engine::Exception(message) {}
    const char* typeName() const noexcept override { return "WebException"; }
};

class HttpWebRequest;

class HttpWebResponse {
  public:
    using ReadCallback = std::function<void()>;

    int statusCode() const { return m_StatusCode; }
    // The status code's name ("OK", "PartialContent", "NotFound"); the number for a code without
    // a standard name.
    const std::string& statusName() const { return m_StatusName; }
    // The reason phrase the server sent ("Not Found").
    const std::string& statusDescription() const { return m_StatusDescription; }
    // -1 when the server did not say.
    int64_t contentLength() const { return m_ContentLength; }
    // The value of a header of the response (the name's letter case does not matter); empty when
    // the server sent none.
    std::string GetResponseHeader(const std::string& name) const;

    // Reads up to `count` body bytes into `buffer` (which must live until the callback ran); the
    // callback then calls EndRead. One read at a time.
    void BeginRead(char* buffer, int count, ReadCallback callback);
    // The bytes the read put into the buffer, 0 at the end of the body; WebException when the
    // transfer failed.
    int EndRead();
    // Lets go of the body; the transfer ends.
    void Close();

    static std::string StatusName(int code);

    // The state the client thread and the caller share (internal).
    struct Transfer;

  private:
    friend class HttpWebRequest;
    friend struct Transfer;
    std::shared_ptr<Transfer> m_Transfer;
    int m_StatusCode = 0;
    std::string m_StatusName;
    std::string m_StatusDescription;
    int64_t m_ContentLength = -1;
    // Names in lower case.
    std::unordered_map<std::string, std::string> m_Headers;
};

class HttpWebRequest : public std::enable_shared_from_this<HttpWebRequest> {
  public:
    using AsyncCallback = std::function<void(const std::shared_ptr<HttpWebRequest>& request)>;

    // NotSupportedException for an address the secure-address rule refuses.
    static std::shared_ptr<HttpWebRequest> Create(const std::string& url);
    ~HttpWebRequest();
    HttpWebRequest(const HttpWebRequest&) = delete;
    HttpWebRequest& operator=(const HttpWebRequest&) = delete;

    const std::string& url() const { return m_Url; }
    // Asks for the bytes from `from` to the end (RFC 7233).
    void AddRange(int64_t from) { m_RangeFrom = from; }
    // A header the request carries besides those the client sets ("If-Range").
    void AddHeader(const std::string& name, const std::string& value) { m_Headers.emplace_back(name, value); }
    bool keepAlive = true;

    // Sends the request; `callback` runs once on the client thread, with this request.
    void BeginGetResponse(AsyncCallback callback);
    // The response; WebException with the reason when the request failed.
    std::shared_ptr<HttpWebResponse> EndGetResponse();
    void Abort();

  private:
    explicit HttpWebRequest(std::string url);

    std::string m_Url;
    int64_t m_RangeFrom = -1;
    std::vector<std::pair<std::string, std::string>> m_Headers;
    std::shared_ptr<HttpWebResponse::Transfer> m_Transfer;
    std::thread m_Thread;
};

}  // namespace Velorn
