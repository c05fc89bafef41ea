// JavaBridgeFake: the Java side as this build has it, for the app and for tests. It knows the
// classes it was told about (the activity's two classes are always there), writes every call down
// as text ("com.example.Api.run(\"a\", 3) -> #4") and into the shared SDK call log (back end
// "java"), and answers from a script: per class and method, a function that gives the result or
// throws a JavaException. An unscripted method answers null; a constructor always gives a new
// object. It can also deliver callbacks from a Java thread of its own. Any thread; a test reset
// forgets classes, scripts and calls and ends the thread.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/android/java_bridge.h"

namespace platform {

class JavaBridgeFake {
  public:
    struct Call {
        enum class Kind { Static, New, Instance };
        Kind kind = Kind::Static;
        std::string className;  // the class called, made, or of the target
        std::string method;     // "<init>" for a construction
        JavaObject target;      // an instance call's object
        JavaArgs args;
        std::string text;
    };
    using Answer = std::function<JavaValue(const Call& call)>;

    static constexpr const char* ActivityClass = "android.app.Activity";
    static constexpr const char* ApplicationClass = "android.app.Application";

    static void DefineClass(const std::string& className);
    static void RemoveClass(const std::string& className);
    // The answer of a static or instance method of that class (instance calls go by the class of
    // their target). A new script replaces the old one.
    static void Script(const std::string& className, const std::string& method, Answer answer);
    // The method raises that Java exception.
    static void ScriptThrow(const std::string& className, const std::string& method,
                            const std::string& javaClass, const std::string& message);
    // Every instance method of the class answers its own object, as builders do.
    static void ScriptBuilder(const std::string& className);

    static std::vector<Call> Calls();
    static std::vector<std::string> CallTexts();
    static void ClearCalls();

    // The Java side calls a method of a proxy the program made; null when it is no proxy.
    static JavaValue CallProxy(const JavaObject& proxy, const std::string& method, const JavaArgs& args);

    // Runs `callback` on the fake's Java thread, after what was posted before.
    static void PostFromJavaThread(std::function<void()> callback);
    static void WaitForJavaThread();

  private:
    friend class JavaBridge;
    static JavaObject MakeObject(const std::string& className);
    static JavaValue Dispatch(Call call);
};

}  // namespace platform
