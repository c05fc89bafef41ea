// CloudMgr: small text files from the application's folder in the cloud storage service, any
// address fetched as text, and a signed JSON upload. Requests return at once; exactly one callback
// runs later on the main thread. Texts are fetched only from addresses DownloadUrlPolicy allows (a
// refused one fails with an error line). The upload's bucket and keys are deployment settings,
// never logged.
// A component singleton of its own top-level object.
#pragma once
#include <any>
#include <functional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/io/url_fetch.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class CloudMgr : public TMonoSingleton<CloudMgr> {
  public:
    using OnGetCloudTextSuccess = engine::Delegate<void(const std::string& msg)>;
    using OnGetCloudError = engine::Delegate<void(const std::string& errorMsg)>;
    using OnGetCloudTextSuccessWithArgs =
        engine::Delegate<void(const std::string& msg, const std::any& args)>;
    using OnGetCloudErrorWithArgs = engine::Delegate<void(const std::string& errorMsg, const std::any& args)>;

    // GET <AppConfig cloud url>/<application id>/<file name>, 15 s.
    void GetCloudTextRes(const std::string& _fileName, const OnGetCloudTextSuccess& _success,
                         const OnGetCloudError& _error);
    // GET of any address; the body loses doubled braces, line feeds, tabs and spaces.
    void DownLoad(const std::string& _url, const OnGetCloudTextSuccessWithArgs& _success,
                  const OnGetCloudErrorWithArgs& _error, const std::any& param);
    // Signed PUT of a JSON text to <bucket url>/<application id>/<name>; success gets the address.
    // A name that is not a plain relative file name, or a bucket address DownloadUrlPolicy does not
    // allow, fails before anything is sent.
    void Upload(const std::string& _name, const std::string& _data,
                const std::function<void(const std::string&)>& _successCB,
                const std::function<void()>& _failCB);

    static std::string ComputeHMAC_SHA1Base64(const std::string& data, const std::string& key);
    // The body of a free fetch as its success callback gets it.
    static std::string CleanDownloadedText(std::string body);

  private:
    static void Fetch(const std::string& url, std::function<void(const engine::UrlResponse&)> done);
};

}  // namespace Velorn
