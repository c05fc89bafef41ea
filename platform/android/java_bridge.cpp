/*
 * Answers Java calls from scripted data and keeps a text record of each. CallStatic, NewObject and
 * Call check their target and then meet in Dispatch, which records the call, runs the scripted
 * answer and appends the outcome to the record. One mutex guards the shared tables; it is not
 * recursive, so it is not held while Dispatch, MakeObject, an answer or a proxy handler is called.
 * Objects, class handles and proxies draw their ids from one counter, with 0 kept for null. A
 * reset stops the Java thread and then empties the tables.
 */
#include "platform/android/java_bridge.h"

#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/exceptions.h"
#include "engine/core/reset_hooks.h"
#include "platform/analytics/sdk_call_log.h"
#include "platform/android/java_bridge_fake.h"
#include "platform/core/platform_thread.h"

namespace platform {
namespace {

struct State {
    std::mutex lock;
    std::set<std::string> classes;
    std::map<std::string, JavaObject> classHandles;
    std::map<std::pair<std::string, std::string>, JavaBridgeFake::Answer> answers;
    std::set<std::string> builders;
    std::vector<JavaBridgeFake::Call> calls;
    std::map<int64_t, JavaProxyHandler> proxies;
    // Calls recorded since the last reset; a call that outlives a reset finds its slot gone.
    uint64_t generation = 0;
    int64_t nextId = 1;
    JavaObject activity;
    JavaObject application;
    // Used without the lock, since work posted to it may itself enter the bridge.
    std::unique_ptr<PlatformThread> javaThread = std::make_unique<PlatformThread>();
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            // The thread ends first: its callbacks may still call the bridge.
            s->javaThread->Stop();
            // Taken only after Stop, because a callback still running may need this lock to
            // finish.
            std::lock_guard lock(s->lock);
            s->classes.clear();
            s->classHandles.clear();
            s->answers.clear();
            s->builders.clear();
            s->calls.clear();
            s->proxies.clear();
            ++s->generation;
            s->nextId = 1;
            // Cleared together with answers: CurrentActivity adds the getApplication answer again
            // only when activity is null.
            s->activity = JavaObject();
            s->application = JavaObject();
        });
        return s;
    }();
    return *state;
}

// The caller holds the lock. The activity and application classes count as present without
// DefineClass, and RemoveClass cannot take them away.
bool HasClass(const State& s, const std::string& className) {
    return s.classes.contains(className) || className == JavaBridgeFake::ActivityClass ||
           className == JavaBridgeFake::ApplicationClass;
}

std::string ArgsText(const JavaArgs& args) {
    std::string text;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += JavaBridge::Text(args[i]);
    }
    return text;
}

// The shortest text that reads back as the same number, with a point so that it never reads as
// an int.
template <class T>
std::string Decimal(T value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // 3.0 arrives as "3" and becomes "3.0"; 1e+20, inf and nan hold one of these letters and stay
    // as they are.
    if (text.find_first_of(".eian") == std::string::npos) text += ".0";
    return text;
}

// An exact match on the held type: asking a long for int32_t gives null, with no conversion.
template <class T>
const T* Get(const JavaValue& value) {
    return std::get_if<T>(&value);
}

}  // namespace

JavaObject JavaBridgeFake::MakeObject(const std::string& className) {
    State& s = S();
    std::lock_guard lock(s.lock);
    return JavaObject(s.nextId++, className);
}

JavaValue JavaBridgeFake::Dispatch(Call call) {
    State& s = S();
    switch (call.kind) {
        case Call::Kind::Static:
            call.text = call.className + "." + call.method + "(" + ArgsText(call.args) + ")";
            break;
        case Call::Kind::New:
            call.text = "new " + call.className + "(" + ArgsText(call.args) + ")";
            break;
        case Call::Kind::Instance:
            call.text =
                "#" + std::to_string(call.target.id()) + "." + call.method + "(" + ArgsText(call.args) + ")";
            break;
    }
    SdkParams args = SdkParams::array();
    for (const JavaValue& a : call.args)
        args.push_back(JavaBridge::Text(a));
    // Indexed by the value of call.kind, so the names must keep the order of the enumerators.
    static const char* const kCallNames[] = {"static", "new", "call"};
    SdkCallLog::Add("java", kCallNames[static_cast<int>(call.kind)], call.className + "." + call.method,
                    SdkParams{{"args", args}});

    Answer answer;
    bool builder = false;
    size_t slot = 0;
    uint64_t generation = 0;
    {
        std::lock_guard lock(s.lock);
        auto it = s.answers.find({call.className, call.method});
        // The answer is copied so that it can run after the lock is released and may call the
        // bridge itself.
        if (it != s.answers.end()) answer = it->second;
        builder = call.kind == Call::Kind::Instance && s.builders.contains(call.className);
        slot = s.calls.size();
        generation = s.generation;
        // Recorded before the answer runs, so calls the answer makes come after this one.
        s.calls.push_back(call);
    }
    auto finish = [&](const std::string& suffix) {
        std::lock_guard lock(s.lock);
        // The slot is an index because the list may have grown meanwhile. If a reset or ClearCalls
        // came between, the same index may belong to a newer call, and the generation check drops
        // the suffix.
        if (s.generation == generation && slot < s.calls.size()) s.calls[slot].text += suffix;
    };
    JavaValue result;
    try {
        // The first match decides: a new object ignores scripted answers, an answer goes before
        // the builder rule, and a builder returns its own target. With none of them the result
        // stays null.
        if (call.kind == Call::Kind::New)
            result = MakeObject(call.className);
        else if (answer)
            result = answer(call);
        else if (builder)
            result = call.target;
    } catch (const JavaException& e) {
        // Only a JavaException is noted in the text; other exceptions pass through without a
        // suffix.
        finish(std::string(" !! ") + e.what());
        throw;
    }
    // A null result adds nothing; a builder call on object 3 reads like #3.add("a") -> #3.
    if (!std::holds_alternative<std::monostate>(result)) finish(" -> " + JavaBridge::Text(result));
    return result;
}

void JavaBridgeFake::DefineClass(const std::string& className) {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.classes.insert(className);
}

void JavaBridgeFake::RemoveClass(const std::string& className) {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.classes.erase(className);
    // Dropped too, so a class defined again gets a new handle; its scripted answers stay.
    s.classHandles.erase(className);
}

// Keyed by class and method without the arguments, so a second script for the pair replaces the
// first. It does not define the class: CallStatic still needs DefineClass.
void JavaBridgeFake::Script(const std::string& className, const std::string& method, Answer answer) {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.answers[{className, method}] = std::move(answer);
}

void JavaBridgeFake::ScriptThrow(const std::string& className, const std::string& method,
                                 const std::string& javaClass, const std::string& message) {
    Script(className, method,
           [javaClass, message](const Call&) -> JavaValue { throw JavaException(javaClass, message); });
}

void JavaBridgeFake::ScriptBuilder(const std::string& className) {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.builders.insert(className);
}

std::vector<JavaBridgeFake::Call> JavaBridgeFake::Calls() {
    State& s = S();
    std::lock_guard lock(s.lock);
    return s.calls;
}

std::vector<std::string> JavaBridgeFake::CallTexts() {
    std::vector<std::string> texts;
    for (const Call& c : Calls())
        texts.push_back(c.text);
    return texts;
}

void JavaBridgeFake::ClearCalls() {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.calls.clear();
    ++s.generation;
}

void JavaBridgeFake::PostFromJavaThread(std::function<void()> callback) {
    S().javaThread->Post(std::move(callback));
}

void JavaBridgeFake::WaitForJavaThread() {
    S().javaThread->WaitIdle();
}

JavaObject JavaBridge::FindClass(const std::string& className) {
    State& s = S();
    std::lock_guard lock(s.lock);
    if (!HasClass(s, className)) return JavaObject();
    // A new entry takes an id; a known one returns its handle, so two lookups both give, say, #5.
    // Lookups are not recorded as calls.
    auto [it, made] = s.classHandles.try_emplace(className);
    if (made) it->second = JavaObject(s.nextId++, className);
    return it->second;
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method,
                                 const JavaArgs& args) {
    {
        // The block ends the lock before Dispatch takes it. A missing class throws here and leaves
        // no record.
        State& s = S();
        std::lock_guard lock(s.lock);
        if (!HasClass(s, className)) throw JavaException("java.lang.ClassNotFoundException", className);
    }
    return JavaBridgeFake::Dispatch(
        {JavaBridgeFake::Call::Kind::Static, className, method, JavaObject(), args, {}});
}

JavaObject JavaBridge::NewObject(const std::string& className, const JavaArgs& args) {
    {
        State& s = S();
        std::lock_guard lock(s.lock);
        if (!HasClass(s, className)) return JavaObject();
    }
    return AsObject(JavaBridgeFake::Dispatch(
        {JavaBridgeFake::Call::Kind::New, className, "<init>", JavaObject(), args, {}}));
}

// The class of the target is not looked up, so an object from MakeObject can be called without
// DefineClass.
JavaValue JavaBridge::Call(const JavaObject& target, const std::string& method, const JavaArgs& args) {
    if (target.IsNull()) throw engine::NullReferenceException();
    return JavaBridgeFake::Dispatch(
        {JavaBridgeFake::Call::Kind::Instance, target.className(), method, target, args, {}});
}

JavaObject JavaBridge::CurrentActivity() {
    State& s = S();
    {
        std::lock_guard lock(s.lock);
        if (s.activity) return s.activity;
    }
    // Made outside the lock because MakeObject takes it. Two threads may both get here; the second
    // check below keeps the first pair, and the other's two ids go unused.
    JavaObject activity = JavaBridgeFake::MakeObject(JavaBridgeFake::ActivityClass);
    JavaObject application = JavaBridgeFake::MakeObject(JavaBridgeFake::ApplicationClass);
    std::lock_guard lock(s.lock);
    // An answer already scripted for getApplication stays, since try_emplace does not replace it.
    if (!s.activity) {
        s.activity = activity;
        s.application = application;
        // Every activity knows its application.
        s.answers.try_emplace(
            {JavaBridgeFake::ActivityClass, "getApplication"},
            [application](const JavaBridgeFake::Call&) -> JavaValue { return application; });
    }
    return s.activity;
}

JavaObject JavaBridge::NewProxy(const std::string& interfaceName, JavaProxyHandler handler) {
    JavaObject proxy = JavaBridgeFake::MakeObject(interfaceName);
    std::lock_guard lock(S().lock);
    S().proxies[proxy.id()] = std::move(handler);
    return proxy;
}

JavaValue JavaBridgeFake::CallProxy(const JavaObject& proxy, const std::string& method,
                                    const JavaArgs& args) {
    // Copied out so that the handler runs unlocked and may call the bridge. An unknown proxy gives
    // null.
    JavaProxyHandler handler;
    {
        std::lock_guard lock(S().lock);
        auto it = S().proxies.find(proxy.id());
        if (it == S().proxies.end()) return {};
        handler = it->second;
    }
    return handler(method, args);
}

std::vector<uint8_t> JavaBridge::AsBytes(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (const JavaBytes* bytes = Get<JavaBytes>(value)) return bytes->bytes;
    throw engine::InvalidCastException();
}

// Null has no bool or int reading, so it throws here and in AsInt, while the other readers turn it
// into an empty value.
bool JavaBridge::AsBool(const JavaValue& value) {
    if (const bool* b = Get<bool>(value)) return *b;
    throw engine::InvalidCastException();
}

int32_t JavaBridge::AsInt(const JavaValue& value) {
    if (const int32_t* i = Get<int32_t>(value)) return *i;
    throw engine::InvalidCastException();
}

std::string JavaBridge::AsString(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (const std::string* text = Get<std::string>(value)) return *text;
    if (const JavaSecretText* secret = Get<JavaSecretText>(value)) return secret->text;
    throw engine::InvalidCastException();
}

JavaObject JavaBridge::AsObject(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return JavaObject();
    if (const JavaObject* object = Get<JavaObject>(value)) return *object;
    throw engine::InvalidCastException();
}

std::string JavaBridge::Text(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t l) const { return std::to_string(l) + "L"; }
        std::string operator()(float f) const { return Decimal(f) + "f"; }
        std::string operator()(double d) const { return Decimal(d); }
        std::string operator()(const std::string& t) const {
            // JSON output adds the quotes and escapes, and replaces bytes that are not UTF-8
            // instead of throwing.
            return SdkParams(t).dump(-1, ' ', false, SdkParams::error_handler_t::replace);
        }
        std::string operator()(const JavaObject& o) const {
            return o ? "#" + std::to_string(o.id()) : "null";
        }
        std::string operator()(const JavaSecretText&) const { return "\"***\""; }
        std::string operator()(const JavaBytes& b) const {
            return "byte[" + std::to_string(b.bytes.size()) + "]";
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace platform
