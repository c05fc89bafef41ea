/*
 * Drives the Java bridge against its scripted fake and checks what callers get back and what is
 * written down. A case defines a class, scripts its methods where a result matters, calls through
 * JavaBridge and then reads the record from JavaBridgeFake or the SDK call log. Callbacks run on a
 * separate Java thread, and their results go through the main thread queue, which is emptied by
 * stepping the world.
 */
#include <atomic>
#include <thread>

#include "engine/core/exceptions.h"
#include "engine/core/main_thread_queue.h"
#include "platform/analytics/sdk_call_log.h"
#include "platform/android/java_bridge.h"
#include "platform/android/java_bridge_fake.h"
#include "support/world_fixture.h"

using namespace platform;

namespace {

using Texts = std::vector<std::string>;

class JavaBridgeTest : public testing_support::WorldTest {};

TEST_F(JavaBridgeTest, AMissingClassGivesNullHandlesAndItsStaticMethodsRaiseClassNotFound) {
    EXPECT_TRUE(JavaBridge::FindClass("com.example.Missing").IsNull());
    EXPECT_TRUE(JavaBridge::NewObject("com.example.Missing").IsNull());
    try {
        // Looking up or creating a missing class quietly gives a null handle, but a static call on
        // it has to throw, since there is no handle for the caller to test.
        JavaBridge::CallStatic("com.example.Missing", "run");
        FAIL() << "no exception";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.javaClass(), "java.lang.ClassNotFoundException");
    }
    EXPECT_THROW(JavaBridge::Call(JavaObject(), "run"), engine::NullReferenceException);
    // None of the four failed attempts above leaves an entry in the record.
    EXPECT_TRUE(JavaBridgeFake::Calls().empty());
}

TEST_F(JavaBridgeTest, EveryCallIsWrittenDownWithItsTypedArgumentsAndItsResult) {
    JavaBridgeFake::DefineClass("com.example.Api");
    // The script reads its arguments by exact type, so the call must pass int32_t values: 2 and 3
    // give 5.
    JavaBridgeFake::Script("com.example.Api", "sum", [](const JavaBridgeFake::Call& call) -> JavaValue {
        return std::get<int32_t>(call.args[0]) + std::get<int32_t>(call.args[1]);
    });
    JavaObject api = JavaBridge::FindClass("com.example.Api");
    EXPECT_FALSE(api.IsNull());
    EXPECT_EQ(JavaBridge::FindClass("com.example.Api"), api) << "one handle per class";
    EXPECT_EQ(JavaBridge::AsInt(JavaBridge::CallStatic("com.example.Api", "sum", {int32_t{2}, int32_t{3}})),
              5);
    JavaObject made =
        JavaBridge::NewObject("com.example.Api", {std::string("a\"b"), int64_t{4}, 1.5f, 2.0, true});
    JavaBridge::Call(made, "unscripted", {JavaValue(), made, JavaSecretText{"key-4711"}});
    // The texts keep the types apart: the 64-bit 4 reads 4L, the float 1.5f and the double 2.0,
    // and the quote inside the string is escaped. A call without a script shows no result, and the
    // two FindClass calls leave no entry.
    EXPECT_EQ(
        JavaBridgeFake::CallTexts(),
        (Texts{"com.example.Api.sum(2, 3) -> 5", "new com.example.Api(\"a\\\"b\", 4L, 1.5f, 2.0, true) -> #2",
               "#2.unscripted(null, #2, \"***\")"}));
    // Entry 2 is the unscripted call and its argument 2 the secret text. The fake keeps the real
    // value there, while the written forms show only asterisks.
    auto calls = JavaBridgeFake::Calls();
    EXPECT_EQ(std::get<JavaSecretText>(calls[2].args[2]).text, "key-4711") << "the Java side gets the text";
    for (const SdkCall& logged : SdkCallLog::Calls("java"))
        EXPECT_EQ(SdkCallLog::JsonLine(logged).find("key-4711"), std::string::npos);
    EXPECT_EQ(SdkCallLog::Calls("java").size(), 3u);
}

TEST_F(JavaBridgeTest, AJavaExceptionReachesTheCallerAndIsWrittenDown) {
    JavaBridgeFake::DefineClass("com.example.Api");
    JavaBridgeFake::ScriptThrow("com.example.Api", "fail", "java.lang.IllegalStateException", "not ready");
    try {
        JavaBridge::CallStatic("com.example.Api", "fail");
        FAIL() << "no exception";
    } catch (const JavaException& e) {
        EXPECT_EQ(e.javaClass(), "java.lang.IllegalStateException");
        EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: not ready");
    }
    EXPECT_EQ(JavaBridgeFake::CallTexts(),
              (Texts{"com.example.Api.fail() !! java.lang.IllegalStateException: not ready"}));
}

TEST_F(JavaBridgeTest, BuildersAnswerTheirOwnObjectAndTheActivityKnowsItsApplication) {
    JavaBridgeFake::DefineClass("com.example.Builder");
    JavaBridgeFake::ScriptBuilder("com.example.Builder");
    JavaObject builder = JavaBridge::NewObject("com.example.Builder");
    // No script is set for setA itself. ScriptBuilder makes the call return its receiver, which is
    // what chained builder calls rely on.
    EXPECT_EQ(JavaBridge::AsObject(JavaBridge::Call(builder, "setA", {true})), builder);
    JavaObject activity = JavaBridge::CurrentActivity();
    EXPECT_EQ(JavaBridge::CurrentActivity(), activity);
    JavaObject application = JavaBridge::AsObject(JavaBridge::Call(activity, "getApplication"));
    EXPECT_EQ(application.className(), JavaBridgeFake::ApplicationClass);
}

// Nothing is converted on reading: the text "3" is no int, and the int 1 is no bool. Only the
// empty value is let through, as an empty string or a null object.
TEST_F(JavaBridgeTest, AResultIsReadOnlyAsItsOwnType) {
    EXPECT_THROW(JavaBridge::AsInt(JavaValue(std::string("3"))), engine::InvalidCastException);
    EXPECT_THROW(JavaBridge::AsBool(JavaValue(int32_t{1})), engine::InvalidCastException);
    EXPECT_THROW(JavaBridge::AsObject(JavaValue(true)), engine::InvalidCastException);
    EXPECT_EQ(JavaBridge::AsString(JavaValue()), "");
    EXPECT_TRUE(JavaBridge::AsObject(JavaValue()).IsNull());
}

TEST_F(JavaBridgeTest, CallbacksComeFromTheJavaThreadAndReachTheMainThreadThroughTheQueue) {
    JavaBridgeFake::DefineClass("com.example.Api");
    std::thread::id main = std::this_thread::get_id();
    // Atomic because the Java thread writes it. The vector below needs no lock, as only the main
    // thread touches it.
    std::atomic<bool> onJavaThread{false};
    std::vector<int> heard;
    for (int i = 0; i < 3; ++i) {
        // The loop variable is captured by value, since it has changed or gone by the time the
        // callback runs.
        JavaBridgeFake::PostFromJavaThread([&, i] {
            onJavaThread = std::this_thread::get_id() != main;
            JavaBridge::CallStatic("com.example.Api", "ping", {int32_t{i}});
            engine::MainThreadQueue::Post([&heard, i, main] {
                EXPECT_EQ(std::this_thread::get_id(), main);
                heard.push_back(i);
            });
        });
    }
    // The callbacks hold references to locals of this test, so they must have finished before it
    // returns.
    JavaBridgeFake::WaitForJavaThread();
    EXPECT_TRUE(onJavaThread);
    // The callbacks have run by now, but what they posted waits in the queue until the next step.
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(JavaBridgeFake::CallTexts().size(), 3u);
}

TEST_F(JavaBridgeTest, AFailingCallbackIsLoggedOnItsThreadAndTheNextStillRuns) {
    std::atomic<int> ran{0};
    JavaBridgeFake::PostFromJavaThread([] { throw std::runtime_error("boom"); });
    JavaBridgeFake::PostFromJavaThread([&] { ++ran; });
    JavaBridgeFake::WaitForJavaThread();
    // Both callbacks share one thread, so an exception that escaped the first would keep the
    // second from running and leave the count at 0.
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "boom"));
}

}  // namespace
