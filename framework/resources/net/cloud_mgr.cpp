#include "framework/resources/net/cloud_mgr.h"

#include <algorithm>
#include <string_view>

#include "engine/core/debug_log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/io/application.h"
#include "framework/resources/config/app_config.h"
#include "framework/resources/config/deploy_settings.h"
#include "framework/core/log/log.h"
#include "framework/resources/download/download_url_policy.h"
#include "framework/resources/saves/encrypt_util.h"
#include "framework/resources/files/path_helper.h"

namespace Velorn {
namespace {

// The HTTP client reports a failed transfer and an error status (400 and above) as a failed request.
bool RequestFailed(const engine::UrlResponse& r) {
    return !r.completed || r.status >= 400;
}

std::string StatusText(const engine::UrlResponse& r) {
    return Format("{0} >>> {1}", r.status, r.error);
}

void LogFailure(const std::string& message) {
    Log::e("CloudMgr   :{0}", message);
}

// The name becomes part of the address and of the signed resource, so it may only name a file
// (or a sub-folder's file) below the application's folder: letters, digits, "-", "_", "." and "/"
// between path elements, no ".." element.
bool IsSafeUploadName(std::string_view name) {
    return PathHelper::IsSafeRelativePath(name) && std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '/';
           });
}

}  // namespace

void CloudMgr::Fetch(const std::string& url, std::function<void(const engine::UrlResponse&)> done) {
    // Tables and texts come only from where nobody on the way can change them.
    if (!DownloadUrlPolicy::Check(url)) {
        engine::UrlResponse refused;
        refused.error = "the address is not a secure one";
        engine::MainThreadQueue::Post([done = std::move(done), refused] { done(refused); });
        return;
    }
    engine::UrlRequest request;
    request.url = url;
    request.timeoutSeconds = 15;
    engine::UrlFetch::Send(std::move(request), std::move(done));
}

void CloudMgr::GetCloudTextRes(const std::string& _fileName, const OnGetCloudTextSuccess& _success,
                               const OnGetCloudError& _error) {
    std::string url =
        Format("{0}/{1}/{2}", AppConfig::S()->m_CloudUtl, engine::Application::identifier(), _fileName);
    Fetch(url, [_success, _error](const engine::UrlResponse& r) {
        if (RequestFailed(r)) {
            LogFailure(r.error);
            if (_error) _error("");
            return;
        }
        if (r.status != 200 || !r.error.empty()) {
            std::string status = StatusText(r);
            Log::e("{0}", status);
            if (_error) _error(status);
            return;
        }
        // A failing success callback is reported, and the request does not also count as failed.
        try {
            if (_success) _success(r.body);
        } catch (const std::exception& e) {
            LogFailure(e.what());
        }
    });
}

std::string CloudMgr::CleanDownloadedText(std::string body) {
    std::string out;
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if ((c == '{' || c == '}') && i + 1 < body.size() && body[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '\n' || c == '\t' || c == ' ') continue;
        out += c;
    }
    return out;
}

void CloudMgr::DownLoad(const std::string& _url, const OnGetCloudTextSuccessWithArgs& _success,
                        const OnGetCloudErrorWithArgs& _error, const std::any& param) {
    Fetch(_url, [_success, _error, param](const engine::UrlResponse& r) {
        if (RequestFailed(r)) {
            engine::Debug::LogError(r.error);
            if (_error) _error("", param);
            return;
        }
        if (r.status != 200 || !r.error.empty()) {
            std::string status = StatusText(r);
            Log::e("{0}", status);
            if (_error) _error(status, param);
            return;
        }
        try {
            if (_success) _success(CleanDownloadedText(r.body), param);
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
    });
}

void CloudMgr::Upload(const std::string& _name, const std::string& _data,
                      const std::function<void(const std::string&)>& _successCB,
                      const std::function<void()>& _failCB) {
    std::string bucket = DeploySettings::Get(DeploySettings::CloudBucket);
    std::string baseUrl = DeploySettings::Get(DeploySettings::CloudBucketUrl);
    std::string token = DeploySettings::Get(DeploySettings::CloudPublicToken);
    std::string privateKey = DeploySettings::Get(DeploySettings::CloudPrivateKey);
    if (bucket.empty() || baseUrl.empty() || token.empty() || privateKey.empty()) {
        if (_failCB) _failCB();
        LogFailure("the cloud upload settings are missing");
        return;
    }
    if (!IsSafeUploadName(_name)) {
        if (_failCB) _failCB();
        LogFailure("the upload name is not a safe file name: " + _name);
        return;
    }
    const std::string& app = engine::Application::identifier();
    std::string url = Format("{0}/{1}/{2}", baseUrl, app, _name);
    // The signed authorisation header goes only where nobody on the way can read it.
    if (!DownloadUrlPolicy::IsAllowed(url)) {
        if (_failCB) _failCB();
        LogFailure("the upload address is not a secure one: " + url);
        return;
    }
    std::string resource = Format("/{0}/{1}/{2}", bucket, app, _name);
    std::string toSign = "PUT\n\napplication/json\n\n" + resource;
    std::string signature = ComputeHMAC_SHA1Base64(toSign, privateKey);

    engine::UrlRequest request;
    request.url = url;
    request.method = "PUT";
    request.headers = {{"Authorization", "UCloud " + token + ":" + signature},
                       {"Content-Type", "application/json"}};
    request.body = _data;
    request.timeoutSeconds = 15;
    engine::UrlFetch::Send(std::move(request), [url, _successCB, _failCB](const engine::UrlResponse& r) {
        if (RequestFailed(r)) {
            if (_failCB) _failCB();
            LogFailure(r.error);
            return;
        }
        // 201 Created is how a storage service answers a new object.
        if ((r.status == 200 || r.status == 201) && r.error.empty()) {
            try {
                if (_successCB) _successCB(url);
            } catch (const std::exception& e) {
                LogFailure(e.what());
            }
            return;
        }
        if (_failCB) _failCB();
        Log::e("{0}", StatusText(r));
    });
}

std::string CloudMgr::ComputeHMAC_SHA1Base64(const std::string& data, const std::string& key) {
    return EncryptUtil::ToBase64(EncryptUtil::HmacSha1Bytes(data, key));
}

}  // namespace Velorn
