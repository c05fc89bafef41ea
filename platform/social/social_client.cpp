/*
 * Answers social network requests from a script, with the parsing and decoding done off the main
 * thread. Request files the callback under a new id and sends the answer's plain data to the
 * worker, or parks it when it is held. The worker runs Prepare and posts the outcome to the main
 * thread, where Deliver looks the id up, waits for the due time, makes the texture and runs the
 * callback. State is touched on the main thread alone; ids and plain data are what crosses over.
 */
#include "platform/social/social_client.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/assets/image_decoder.h"
#include "engine/assets/texture.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/resettable.h"
#include "engine/core/time.h"

namespace platform {
namespace {

constexpr const char* kDefaultUser = "10000001";

// What the client's thread gets: plain data only, so that nothing of the game is ever touched,
// copied or freed off the main thread.
struct Work {
    uint64_t id = 0;
    SocialAnswer answer;
};

struct Prepared {
    uint64_t id = 0;
    SocialResult result;
    // Decoded pixels only; the texture is a game object and is made in Deliver.
    std::optional<engine::ImageDecoder::Image> picture;
};

// The answers of one key; the last one repeats once it has been taken, until another one is added.
struct ScriptedAnswers {
    std::deque<SocialAnswer> answers;
    // Tells a last answer that is merely repeating from one that has not been used yet; Answer
    // replaces the first and queues behind the second.
    bool lastTaken = false;
};

// A request waiting for its answer, on the main thread.
struct Pending {
    // In seconds of the real-time clock; Deliver does not run the callback before it.
    double due = 0;
    std::function<void(const SocialResult&)> onAnswer;
};

struct State {
    bool initialized = false;
    // The login an earlier run left behind. It becomes `token`, the one callers see, when Init
    // succeeds.
    std::optional<SocialAccessToken> session;
    std::optional<SocialAccessToken> token;
    std::map<std::string, ScriptedAnswers> script;
    std::vector<SocialCall> calls;
    std::map<uint64_t, Pending> pending;
    // Their callbacks are already in `pending`; only the trip through the worker is put off.
    std::vector<Work> held;
};
struct Tag {};

State& S() {
    return engine::Resettable<Tag, State>();
}

// Ids run on across resets, so that an answer of an earlier test finds nothing to call.
std::atomic<uint64_t> s_NextId{1};

Prepared Prepare(Work work) {
    Prepared out;
    out.id = work.id;
    SocialAnswer& a = work.answer;
    // An empty error means success to the callbacks, so an Error answer without a text is given
    // one.
    if (a.kind == SocialAnswer::Kind::Error) out.result.error = a.error.empty() ? "scripted error" : a.error;
    out.result.cancelled = a.kind == SocialAnswer::Kind::Cancel;
    out.result.rawResult = std::move(a.rawResult);
    // Parsing with exceptions off: broken or empty text gives a value that is not an object, so
    // the dictionary stays null, as it does for an array such as [1,2].
    nlohmann::json parsed = nlohmann::json::parse(out.result.rawResult, nullptr, false);
    if (parsed.is_object()) out.result.resultDictionary = std::move(parsed);
    if (!a.pictureBytes.empty()) out.picture = engine::ImageDecoder::Decode(a.pictureBytes);
    return out;
}

void Deliver(Prepared prepared) {
    auto it = S().pending.find(prepared.id);
    // A reset has emptied the map, so the answer belongs to nobody and is dropped.
    if (it == S().pending.end()) return;
    // Too early: the answer posts itself again and is checked anew each time until the clock
    // reaches `due`.
    if (engine::Time::realtimeSinceStartupAsDouble() < it->second.due) {
        engine::MainThreadQueue::Post([p = std::move(prepared)]() mutable { Deliver(std::move(p)); });
        return;
    }
    if (prepared.picture) {
        engine::ImageDecoder::Image& image = *prepared.picture;
        prepared.result.texture = std::make_shared<engine::Texture>("SocialPicture", image.width,
                                                                    image.height, std::move(image.rgba));
    }
    // Taken out of the map before the callback runs, because the callback may make new requests
    // that change the map; it also no longer counts as pending by then.
    Pending pending = std::move(it->second);
    S().pending.erase(it);
    if (pending.onAnswer) pending.onAnswer(prepared.result);
}

// The client's own thread: prepares answers in the order they were sent and hands each to the
// main thread.
class Worker {
  public:
    // The flag is set under the lock so that the waiting thread cannot miss it. Work still queued
    // is left undone, since Loop looks at the flag first.
    ~Worker() {
        {
            std::lock_guard guard(m_Lock);
            m_Stop = true;
        }
        m_Wake.notify_one();
        if (m_Thread.joinable()) m_Thread.join();
    }

    void Send(Work work) {
        {
            std::lock_guard guard(m_Lock);
            // The thread starts with the first answer sent, so a program that makes no requests
            // has none.
            if (!m_Thread.joinable()) m_Thread = std::thread([this] { Loop(); });
            m_Queue.push_back(std::move(work));
        }
        m_Wake.notify_one();
    }

  private:
    void Loop() {
        while (true) {
            Work work;
            {
                std::unique_lock guard(m_Lock);
                // The condition covers a wake-up without cause and work queued before the wait
                // began.
                m_Wake.wait(guard, [this] { return m_Stop || !m_Queue.empty(); });
                if (m_Stop) return;
                work = std::move(m_Queue.front());
                m_Queue.pop_front();
            }
            // The capture runs Prepare here, on the worker's thread and outside the lock, so a
            // slow decode does not hold up Send on the main thread.
            engine::MainThreadQueue::Post(
                [p = Prepare(std::move(work))]() mutable { Deliver(std::move(p)); });
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::deque<Work> m_Queue;
    std::thread m_Thread;
    bool m_Stop = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

// With A and B scripted, the first request takes A and leaves B; the second and later ones get
// copies of B. The fallback serves a key with nothing scripted.
SocialAnswer NextAnswer(const std::string& key, SocialAnswer fallback) {
    auto it = S().script.find(key);
    if (it == S().script.end() || it->second.answers.empty()) return fallback;
    ScriptedAnswers& queue = it->second;
    SocialAnswer answer = queue.answers.front();
    if (queue.answers.size() > 1) {
        queue.answers.pop_front();
    } else {
        queue.lastTaken = true;
    }
    return answer;
}

// What a request to a client that has not started gets.
SocialAnswer NotStarted() {
    return SocialAnswer::Failure("the client is not started");
}

void Record(std::string name, std::vector<std::pair<std::string, std::string>> params = {}) {
    S().calls.push_back({std::move(name), std::move(params)});
}

void Request(SocialAnswer answer, std::function<void(const SocialResult&)> onAnswer) {
    uint64_t id = s_NextId.fetch_add(1);
    // Counted from the request, not from the release: an answer held with a delay of 2, asked for
    // at 10, is due at 12 and comes without further delay when released at 15. A negative delay
    // counts as none.
    double due = engine::Time::realtimeSinceStartupAsDouble() + std::max(0.0, answer.delaySeconds);
    bool held = answer.held;
    // Filed before the work is sent, since Deliver drops an answer whose id it cannot find.
    S().pending[id] = {due, std::move(onAnswer)};
    Work work{id, std::move(answer)};
    if (held) {
        S().held.push_back(std::move(work));
    } else {
        TheWorker().Send(std::move(work));
    }
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items)
        out += (out.empty() ? "" : ",") + item;
    return out;
}

void LogIn(const char* callName, const std::vector<std::string>& permissions,
           SocialClient::ResultCallback callback) {
    Record(callName, {{"permissions", Joined(permissions)}});
    // Both kinds of login draw on the one key "Login". A client that is not started leaves the
    // scripted answer unused.
    SocialAnswer answer =
        S().initialized ? NextAnswer("Login", SocialAnswer::LoggedInAs(kDefaultUser)) : NotStarted();
    // User and permissions are read here because the answer is moved into the request below.
    std::string user = answer.userId.empty() ? kDefaultUser : answer.userId;
    std::vector<std::string> granted = answer.granted.value_or(permissions);
    Request(std::move(answer), [user, granted, callback](const SocialResult& result) {
        // A failed or cancelled login leaves the current token as it was.
        if (result.error.empty() && !result.cancelled) {
            SocialAccessToken token{user, {}};
            // The same user keeps earlier permissions: {a} with {a, b} granted becomes {a, b},
            // without a second a. Another user starts from the granted ones alone.
            if (S().token && S().token->userId == user) token.permissions = S().token->permissions;
            for (const std::string& p : granted) {
                if (std::find(token.permissions.begin(), token.permissions.end(), p) ==
                    token.permissions.end())
                    token.permissions.push_back(p);
            }
            S().token = token;
            S().session = token;
        }
        if (callback) callback(result);
    });
}

// For shares and app requests, which do not depend on the client being started; the call's name is
// also its script key.
void Answered(const std::string& callName, std::vector<std::pair<std::string, std::string>> params,
              SocialClient::ResultCallback callback) {
    Record(callName, std::move(params));
    Request(NextAnswer(callName, SocialAnswer::Ok()), std::move(callback));
}

}  // namespace

// The first match wins, so a repeated name hides the later values.
std::string SocialCall::Param(const std::string& key) const {
    for (const auto& [name, value] : params) {
        if (name == key) return value;
    }
    return {};
}

bool SocialClient::IsInitialized() {
    return S().initialized;
}

bool SocialClient::IsLoggedIn() {
    return S().initialized && S().token.has_value();
}

std::optional<SocialAccessToken> SocialClient::CurrentAccessToken() {
    if (!S().initialized) return std::nullopt;
    return S().token;
}

void SocialClient::Init(InitCallback onInitComplete) {
    Record("Init");
    Request(NextAnswer("Init", SocialAnswer::Ok()), [onInitComplete](const SocialResult& result) {
        // A failed start leaves the client unstarted, and Init can be tried again. On a running
        // client the token is not overwritten by the session. The callback gets no result, so
        // callers ask IsInitialized.
        if (result.error.empty() && !result.cancelled && !S().initialized) {
            S().initialized = true;
            S().token = S().session;
        }
        if (onInitComplete) onInitComplete();
    });
}

void SocialClient::ActivateApp() {
    Record("ActivateApp");
}

void SocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                            ResultCallback callback) {
    LogIn("LogInWithReadPermissions", permissions, std::move(callback));
}

void SocialClient::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                               ResultCallback callback) {
    LogIn("LogInWithPublishPermissions", permissions, std::move(callback));
}

void SocialClient::LogOut() {
    Record("LogOut");
    S().token.reset();
    // Without this, a logout before the start would be undone when Init brings the session back.
    S().session.reset();
}

void SocialClient::API(const std::string& path, HttpMethod method, ResultCallback callback,
                       const FormFields& formData) {
    std::vector<std::pair<std::string, std::string>> params{
        {"path", path}, {"method", method == HttpMethod::GET ? "GET" : "POST"}};
    // Form fields come after the path and method, so a field called "path" cannot hide the real
    // one from Param and GraphPaths.
    params.insert(params.end(), formData.begin(), formData.end());
    Record("API", std::move(params));
    // The whole path is the key, any query text included: "/me/scores" and "/me/scores?limit=5"
    // are scripted separately.
    Request(S().initialized ? NextAnswer(path, SocialAnswer::Failure("unscripted graph request: " + path))
                            : NotStarted(),
            std::move(callback));
}

void SocialClient::ShareLink(const std::string& contentURL, const std::string& contentTitle,
                             const std::string& contentDescription, const std::string& photoURL,
                             ResultCallback callback) {
    Answered("ShareLink",
             {{"contentURL", contentURL},
              {"contentTitle", contentTitle},
              {"contentDescription", contentDescription},
              {"photoURL", photoURL}},
             std::move(callback));
}

void SocialClient::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                             const std::string& linkCaption, const std::string& linkDescription,
                             const std::string& picture, const std::string& mediaSource,
                             ResultCallback callback) {
    Answered("FeedShare",
             {{"toId", toId},
              {"link", link},
              {"linkName", linkName},
              {"linkCaption", linkCaption},
              {"linkDescription", linkDescription},
              {"picture", picture},
              {"mediaSource", mediaSource}},
             std::move(callback));
}

void SocialClient::AppRequest(const std::string& message, const std::optional<std::string>& data,
                              const std::optional<std::string>& title, ResultCallback callback) {
    std::vector<std::pair<std::string, std::string>> params{{"message", message}};
    // A missing value leaves no entry, while an empty one is recorded as ""; Param returns "" for
    // both, so tell them apart in `params`.
    if (data) params.emplace_back("data", *data);
    if (title) params.emplace_back("title", *title);
    Answered("AppRequest", std::move(params), std::move(callback));
}

SocialAnswer SocialAnswer::Ok(std::string rawResult) {
    SocialAnswer a;
    a.rawResult = std::move(rawResult);
    return a;
}

SocialAnswer SocialAnswer::Failure(std::string error) {
    SocialAnswer a;
    a.kind = Kind::Error;
    a.error = std::move(error);
    return a;
}

SocialAnswer SocialAnswer::Cancelled() {
    SocialAnswer a;
    a.kind = Kind::Cancel;
    return a;
}

SocialAnswer SocialAnswer::Picture(std::string bytes) {
    SocialAnswer a;
    a.pictureBytes = std::move(bytes);
    return a;
}

SocialAnswer SocialAnswer::LoggedInAs(std::string userId) {
    SocialAnswer a;
    a.userId = std::move(userId);
    return a;
}

void SocialScript::Answer(const std::string& key, SocialAnswer answer) {
    ScriptedAnswers& queue = S().script[key];
    // After A has been taken and is repeating, adding B drops A; if A is still unused, B waits
    // behind it.
    if (queue.lastTaken) queue.answers.clear();
    queue.lastTaken = false;
    queue.answers.push_back(std::move(answer));
}

// Takes effect when a start succeeds, so set it before that; a running client keeps its token.
void SocialScript::SetSession(SocialAccessToken token) {
    S().session = std::move(token);
}

void SocialScript::ReleaseHeld() {
    std::vector<Work> held = std::move(S().held);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    S().held.clear();
    for (Work& work : held)
        TheWorker().Send(std::move(work));
}

size_t SocialScript::heldCount() {
    return S().held.size();
}

// Stays above heldCount after a release until the answers have been delivered.
size_t SocialScript::pendingCount() {
    return S().pending.size();
}

const std::vector<SocialCall>& SocialScript::calls() {
    return S().calls;
}

std::vector<SocialCall> SocialScript::CallsNamed(const std::string& name) {
    std::vector<SocialCall> out;
    for (const SocialCall& call : S().calls) {
        if (call.name == name) out.push_back(call);
    }
    return out;
}

std::vector<std::string> SocialScript::GraphPaths() {
    std::vector<std::string> out;
    for (const SocialCall& call : CallsNamed("API"))
        out.push_back(call.Param("path"));
    return out;
}

}  // namespace platform
