// The remote key-value fetch of CustomExtensions.
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/debug_log.h"
#include "engine/core/exceptions.h"
#include "engine/io/url_fetch.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/time/timer.h"
#include "framework/tables/dormant/remote_conf_response.h"

namespace Velorn {
namespace {

struct RemoteConfFetch : std::enable_shared_from_this<RemoteConfFetch> {
    CustomExtensions::RemoteConfRequest request;
    Run<std::string> callback;
    int attemptsLeft = 0;

    void Send() {
        engine::UrlRequest http;
        http.url = request.url;
        http.method = request.method;
        http.timeoutSeconds = request.timeoutSeconds;
        if (request.headers) http.headers.assign(request.headers->begin(), request.headers->end());
        http.headers.emplace_back("Content-Type", request.contentType);
        engine::UrlFetch::Send(
            std::move(http),
            [self = shared_from_this()](const engine::UrlResponse& response) { self->OnAnswer(response); });
    }

    void OnAnswer(const engine::UrlResponse& response) {
        if (!response.completed) {
            // No timer once the application quits: the fetch then ends with this failure.
            Timer* timer = attemptsLeft-- > 0 ? Timer::TryS() : nullptr;
            if (timer) {
                timer->Post2UnStop(Run<int>([self = shared_from_this()](int) { self->Send(); }),
                                   request.retrySecondsDelay);
                return;
            }
            // The failure goes on to the reply handler's report too, as both lines say.
            engine::Debug::LogError(response.error);
            engine::Debug::LogError("remote conf :" + response.error);
            return;
        }
        if (response.status != 200 || !response.error.empty()) {
            engine::Debug::LogError(std::to_string(response.status) + " >>> " + response.error);
            return;
        }
        try {
            TakeValue(response.body);
        } catch (const std::exception& e) {
            engine::Debug::LogError("remote conf :" + engine::DescribeException(e));
        }
    }

    void TakeValue(const std::string& body) {
        nlohmann::json j = nlohmann::json::parse(body);
        if (j.is_null()) return;
        RemoteConfResponse record = j.get<RemoteConfResponse>();
        if (!record.success) return;
        // A succeeded record must carry its data.
        if (!j.contains("data") || j["data"].is_null()) throw engine::NullReferenceException();
        if (!record.data.v.empty() && callback) callback(record.data.v);
    }
};

}  // namespace

CustomExtensions::RemoteConfRequest CustomExtensions::GetRequestHelper_GetRemoteConf(
    const std::string& appName, const std::string& key, const std::string& channelId,
    const std::string& baseUrl, const std::optional<std::map<std::string, std::string>>& headers) {
    RemoteConfRequest request;
    request.url = baseUrl + "/v1/kv/" + engine::UrlFetch::EscapePathSegment(appName) + "/" +
                  engine::UrlFetch::EscapePathSegment(channelId) + "/" +
                  engine::UrlFetch::EscapePathSegment(key);
    request.headers = headers;
    return request;
}

void CustomExtensions::FetchRemoteConfParams(
    const std::string& appName, const std::string& key, const Run<std::string>& responseCallback,
    const std::string& channelId, const std::string& baseUrl,
    const std::optional<std::map<std::string, std::string>>& headers) {
    auto fetch = std::make_shared<RemoteConfFetch>();
    fetch->request = GetRequestHelper_GetRemoteConf(appName, key, channelId, baseUrl, headers);
    fetch->callback = responseCallback;
    fetch->attemptsLeft = fetch->request.retries;
    fetch->Send();
}

}  // namespace Velorn
