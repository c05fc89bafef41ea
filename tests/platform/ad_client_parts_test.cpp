// The parts both mediation client stand-ins are built of: the per-unit scripts and the weak
// fan-out of notices to the subscribers of one format.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/format_subscribers.h"
#include "platform/ads/unit_scripts.h"
#include "platform/core/platform_thread.h"

namespace {

using platform::FormatSubscribers;
using platform::PlatformThread;
using platform::UnitScripts;

struct Answer {
    int fill = 0;
};
struct Show {
    bool fails = false;
};

TEST(UnitScriptsTest, AnswersComeInOrderAndTheLastOneRepeats) {
    UnitScripts<Answer, Show> scripts;
    scripts.ScriptLoads("u", {{1}, {2}, {3}});
    std::vector<int> fills;
    for (int i = 0; i < 5; ++i)
        fills.push_back(scripts.NextLoad("u").fill);
    EXPECT_EQ(fills, (std::vector<int>{1, 2, 3, 3, 3}));
    // Another unit, and an unscripted show, keep their defaults.
    EXPECT_EQ(scripts.NextLoad("other").fill, 0);
    EXPECT_FALSE(scripts.ShowOf("u").fails);
    scripts.ScriptShow("u", {true});
    EXPECT_TRUE(scripts.ShowOf("u").fails);
    // A new script replaces what is left of the old one.
    scripts.ScriptLoads("u", {{7}});
    EXPECT_EQ(scripts.NextLoad("u").fill, 7);
    scripts.Clear();
    EXPECT_EQ(scripts.NextLoad("u").fill, 0);
    EXPECT_FALSE(scripts.ShowOf("u").fails);
}

enum class Format { A, B };

TEST(FormatSubscribersTest, ANoticeReachesTheLiveSubscribersOfItsFormatOnTheClientsThread) {
    PlatformThread thread;
    FormatSubscribers<Format, std::vector<std::string>> subscribers;
    auto first = std::make_shared<std::vector<std::string>>();
    auto gone = std::make_shared<std::vector<std::string>>();
    auto otherFormat = std::make_shared<std::vector<std::string>>();
    subscribers.Subscribe(Format::A, first);
    subscribers.Subscribe(Format::A, gone);
    subscribers.Subscribe(Format::B, otherFormat);
    std::weak_ptr<std::vector<std::string>> goneWatch = gone;
    gone.reset();
    bool onClientThread = true;
    subscribers.Post(thread, Format::A, [&](std::vector<std::string>& heard) {
        onClientThread = onClientThread && thread.IsCurrent();
        heard.push_back("loaded");
    });
    thread.WaitIdle();
    EXPECT_EQ(*first, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(otherFormat->empty());
    EXPECT_TRUE(goneWatch.expired());
    EXPECT_TRUE(onClientThread);
    // After a clear nobody hears anything.
    subscribers.Clear();
    subscribers.Post(thread, Format::A, [](std::vector<std::string>& heard) { heard.push_back("again"); });
    thread.WaitIdle();
    EXPECT_EQ(first->size(), 1u);
    thread.Stop();
}

}  // namespace
