/*
 * Exercises the logging facade, the array helper and the runner that turns a thrown exception into
 * a false result. The fixture's log captures the written lines, and the tests compare their types,
 * texts and order. The level is set through a static call, so a test that needs a certain level
 * sets it before it writes. The runner tests cover two forms: one logs the failure, the other
 * hands it back through an exception_ptr.
 */
#include "framework/core/log/log.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/log/e_runner.h"
#include "framework/core/events/run.h"
#include "support/world_fixture.h"

using engine::LogType;
using Velorn::ERunner;
using Velorn::Log;
using Velorn::LogLevel;

namespace {

class LogTest : public testing_support::WorldTest {
  protected:
    // Writes one line of every kind.
    static void WriteAll() {
        // Both Log::i calls produce a line of type Log, so the five calls give four types. The
        // exception passed to Log::e gets the type Exception, not Error.
        Log::i("info {0}", 1);
        Log::i(std::string("object"));
        Log::w("warning {0}", 2);
        Log::e("error {0}", 3);
        Log::e(std::runtime_error("exception"));
    }
    // Keeps just the types, in writing order, so that a test can compare them without the texts.
    std::vector<LogType> Types() {
        std::vector<LogType> out;
        for (auto& l : log().lines())
            out.push_back(l.type);
        return out;
    }
};

}  // namespace

TEST_F(LogTest, TheLevelLetsThroughWhatIsAtLeastAsImportant) {
    struct Case {
        LogLevel level;
        std::vector<LogType> written;
    };
    // Each level adds its own type to those of the level above it. Warning, for example, drops the
    // two Log lines of WriteAll and keeps the other three; Normal and Max both keep all five.
    const std::vector<Case> cases = {
        {LogLevel::None, {}},
        {LogLevel::Exception, {LogType::Exception}},
        {LogLevel::Error, {LogType::Error, LogType::Exception}},
        {LogLevel::Warning, {LogType::Warning, LogType::Error, LogType::Exception}},
        {LogLevel::Normal,
         {LogType::Log, LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}},
        {LogLevel::Max, {LogType::Log, LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.level)));
        // The comparison below is exact, so lines of the previous row must be gone before the next
        // one writes.
        log().Clear();
        Log::Level(c.level);
        WriteAll();
        EXPECT_EQ(Types(), c.written);
    }
}

TEST_F(LogTest, TheFacadeAddsNothingToTheFormattedText) {
    EXPECT_EQ(Log::Level(), LogLevel::Normal) << "the level a program starts with";
    Log::i("Init[{0}]", std::string("ApplicationMgr"));
    // The pattern pads the number to two digits and writes the bool with a capital: 7 and true
    // become "07/True".
    Log::w("{0:D2}/{1}", 7, true);
    Log::e(engine::NullReferenceException());
    EXPECT_EQ(log().Messages(),
              (std::vector<std::string>{
                  "Init[ApplicationMgr]",
                  "07/True",
                  "NullReferenceException: Object reference not set to an instance of an object",
              }));
}

TEST_F(LogTest, BelowTheLevelNothingIsFormatted) {
    struct Noisy {
        // ToString is const and the argument may be copied, so the count lives outside the object
        // and is reached through a pointer.
        int* formatted;
        std::string ToString() const {
            ++*formatted;
            return "noisy";
        }
    };
    int formatted = 0;
    Log::Level(LogLevel::Warning);
    Log::i("{0}", Noisy{&formatted});
    EXPECT_EQ(formatted, 0) << "the argument is made, but never turned into text";
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(LogTest, LogArrayWritesEachElementInOrderAsAPatternWithoutArguments) {
    Velorn::LogHelper::LogArray({});
    EXPECT_TRUE(log().lines().empty());
    Velorn::LogHelper::LogArray({"first", "second {{braces}}", "third {0}"});
    EXPECT_EQ(log().Messages(LogType::Log),
              (std::vector<std::string>{"first", "second {braces}", "third {0}"}));
    EXPECT_TRUE(log().Contains(LogType::Warning, "a placeholder without an argument in \"third {0}\""));

    log().Clear();
    Log::Level(LogLevel::Warning);
    Velorn::LogHelper::LogArray({"hidden {0}"});
    EXPECT_TRUE(log().lines().empty()) << "below the level nothing is formatted, so nothing warns";
}

TEST_F(LogTest, ERunnerAnswersTrueOnSuccessAndLogsAFailureAsFalse) {
    int sum = 0;
    EXPECT_TRUE(ERunner::Run(Velorn::Run<int, int>([&](int a, int b) { sum = a + b; }), 2, 3));
    EXPECT_EQ(sum, 5);
    EXPECT_TRUE(log().lines().empty());

    EXPECT_FALSE(ERunner::Run(Velorn::Run<>([] { throw engine::InvalidOperationException("hook failed"); })));
    EXPECT_TRUE(log().Contains(LogType::Exception, "InvalidOperationException: hook failed"));

    log().Clear();
    // An empty callback does not escape as an exception of the caller; it takes the same path as a
    // throwing one.
    EXPECT_FALSE(ERunner::Run(Velorn::Run<int>(), 1)) << "a missing callback fails like a null reference";
    EXPECT_TRUE(log().Contains(LogType::Exception, "NullReferenceException"));
}

TEST_F(LogTest, ERunnerTakesANullFunctionPointerAndAnyThrownValueAsAFailure) {
    void (*missing)(int) = nullptr;
    EXPECT_FALSE(ERunner::Run(missing, 1));
    EXPECT_TRUE(log().Contains(LogType::Exception, "NullReferenceException"));
    std::exception_ptr failure;
    // This form writes the exception into failure instead of the log. Rethrowing it is how the
    // test learns its type.
    EXPECT_FALSE(ERunner::Run(failure, missing, 1));
    EXPECT_THROW(std::rethrow_exception(failure), engine::NullReferenceException);
    EXPECT_FALSE(ERunner::Run(failure, std::function<void()>()));
    EXPECT_THROW(std::rethrow_exception(failure), engine::NullReferenceException);

    log().Clear();
    // An int is no exception class, so the log line is built from the name of the thrown type. The
    // out form below still returns the original int.
    EXPECT_FALSE(ERunner::Run([] { throw 42; }));
    EXPECT_TRUE(log().Contains(LogType::Exception, "UnknownException: a value of type int was thrown"));
    EXPECT_FALSE(ERunner::Run(failure, [] { throw 42; }));
    EXPECT_THROW(std::rethrow_exception(failure), int);
}

TEST_F(LogTest, TheOutFormHandsTheFailureBackWithoutLogging) {
    // Starts with an old failure in place to show that a successful run resets the pointer to null
    // rather than leaving it alone.
    std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("stale"));
    EXPECT_TRUE(ERunner::Run(failure, Velorn::Run<>([] {})));
    EXPECT_EQ(failure, nullptr);

    EXPECT_FALSE(ERunner::Run(failure, Velorn::Run<std::string, int, bool>([](std::string, int, bool) {
                                  throw engine::FormatException();
                              }),
                              std::string("a"), 1, true));
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), engine::FormatException);

    EXPECT_FALSE(ERunner::Run(failure, Velorn::Run<>()));
    EXPECT_THROW(std::rethrow_exception(failure), engine::NullReferenceException);
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(LogTest, AMulticastCallbackStopsAtItsFirstFailingTarget) {
    std::vector<int> called;
    engine::Event<void()> multicast;
    multicast += [&] { called.push_back(1); };
    // The exception leaves the multicast call in the middle of its list, so target 1 has run and
    // target 3 is never reached. The runner sees one failed callback.
    multicast += [&] { throw engine::InvalidOperationException("second"); };
    multicast += [&] { called.push_back(3); };
    EXPECT_FALSE(ERunner::Run([&] { multicast(); }));
    EXPECT_EQ(called, (std::vector<int>{1}));
}
