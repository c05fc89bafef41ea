// SocialClient: the social network's client as the game reaches it: start-up, app activation,
// login with a permission list, logout, the current access token, graph requests by path (GET or
// POST with form fields), link and feed shares and app requests. Every callback runs on the main
// thread, as the network's client promises: an answer is prepared on the client's own thread
// (its body parsed, its picture decoded) and handed over through the main-thread queue.
// A stand-in: what the network answers is scripted (SocialScript), and every call is recorded. A
// test reset forgets the script, the session and the calls, and drops answers still on their way.
// Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Texture;
}

namespace platform {

struct SocialAccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

// One answer as the client hands it over. A request succeeded when `error` is empty.
struct SocialResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
    // The raw text parsed; null when it is not a JSON object.
    nlohmann::json resultDictionary;
    // The picture of a picture request; null otherwise.
    std::shared_ptr<engine::Texture> texture;
};

// One recorded call: its name ("Init", "ActivateApp", "LogInWithReadPermissions",
// "LogInWithPublishPermissions", "LogOut", "API", "ShareLink", "FeedShare", "AppRequest") and its
// parameters by name, in the order the call takes them.
struct SocialCall {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    // The parameter's value; "" when the call has none of that name.
    std::string Param(const std::string& key) const;
};

class SocialClient {
  public:
    enum class HttpMethod { GET, POST };
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    using ResultCallback = std::function<void(const SocialResult&)>;
    using InitCallback = std::function<void()>;

    static bool IsInitialized();
    // A user is logged in and has an access token.
    static bool IsLoggedIn();
    static std::optional<SocialAccessToken> CurrentAccessToken();

    // Starts the client; the completion runs once the start has succeeded or failed. A client that
    // already runs calls it in a later frame again. Logins and graph requests before the start
    // fail with "the client is not started".
    static void Init(InitCallback onInitComplete);
    static void ActivateApp();
    // A successful login makes the user of the answer the current one, with the permissions granted
    // added to those the user already gave.
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         ResultCallback callback);
    static void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                            ResultCallback callback);
    static void LogOut();
    // `path` is sent as it stands: the caller encodes what goes into it.
    static void API(const std::string& path, HttpMethod method, ResultCallback callback,
                    const FormFields& formData = {});
    static void ShareLink(const std::string& contentURL, const std::string& contentTitle,
                          const std::string& contentDescription, const std::string& photoURL,
                          ResultCallback callback);
    static void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                          const std::string& linkCaption, const std::string& linkDescription,
                          const std::string& picture, const std::string& mediaSource,
                          ResultCallback callback);
    // An app request without recipients, filters, exclusions or a recipient limit; data and title
    // are left out when not given.
    static void AppRequest(const std::string& message, const std::optional<std::string>& data,
                           const std::optional<std::string>& title, ResultCallback callback);
};

// What the network answers, set by a test or a front end before the requests.
struct SocialAnswer {
    enum class Kind { Success, Cancel, Error };
    Kind kind = Kind::Success;
    // The error text of an Error answer.
    std::string error;
    // The body of a graph answer (JSON text).
    std::string rawResult;
    // The picture of a graph answer: PNG or JPEG bytes.
    std::string pictureBytes;
    // A login's user; the login answers of the script default to "10000001".
    std::string userId;
    // The permissions a login grants; unset: every one asked for.
    std::optional<std::vector<std::string>> granted;
    // The answer arrives no earlier than this many seconds of the real-time clock after the request.
    double delaySeconds = 0;
    // The answer waits until SocialScript::ReleaseHeld.
    bool held = false;

    static SocialAnswer Ok(std::string rawResult = {});
    static SocialAnswer Failure(std::string error);
    static SocialAnswer Cancelled();
    static SocialAnswer Picture(std::string bytes);
    static SocialAnswer LoggedInAs(std::string userId);
};

class SocialScript {
  public:
    // Answers are scripted per key: a graph path as it was asked ("/me/scores"), or "Init", "Login"
    // (both logins), "ShareLink", "FeedShare", "AppRequest". Each request takes the next answer
    // of its key; the last one repeats for later requests until another one is added. Unscripted:
    // the start, logins
    // (as "10000001"), shares and app requests succeed; a graph request fails with
    // "unscripted graph request: <path>".
    static void Answer(const std::string& key, SocialAnswer answer);
    // A user who logged in during an earlier run: the client reports them once started.
    static void SetSession(SocialAccessToken token);
    // Sends every held answer on its way, in the order the requests came.
    static void ReleaseHeld();
    static size_t heldCount();
    // Requests whose answers have not run yet, held ones included.
    static size_t pendingCount();
    static const std::vector<SocialCall>& calls();
    // The recorded calls of that name, in order.
    static std::vector<SocialCall> CallsNamed(const std::string& name);
    // The paths of the graph requests, in order.
    static std::vector<std::string> GraphPaths();
};

}  // namespace platform
