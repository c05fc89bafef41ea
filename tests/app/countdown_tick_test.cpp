// A countdown on a screen nobody acts on: at the terminal, frames run between commands, and a clock
// ticking there must not reprint the whole screen every second, while any other change does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/console_front_end.h"
#include "app/countdown_tick.h"
#include "engine/core/component.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/console_output.h"
#include "support/world_fixture.h"

namespace {

// Runs the comparison alone on pairs of screen texts, so that a failure here points at the text
// rule and not at the front end's printing.
TEST(CountdownTick, TellsAClockTickFromAChangeOfTheScreen) {
    struct Case {
        const char* before;
        const char* after;
        bool tick;
    };
    // The accepted pairs differ only in numbers that moved by one step: 1:00 to 0:59 changes both
    // parts at once, and 9 to 10 passes though it counts up and gains a digit. Refused are equal
    // texts, a jump of two (49 to 47), a step of ten (110 to 120), changed words or lines, a
    // ten-digit number that rises by one, and a renumbered choice, even beside a real tick (59 to
    // 58).
    const Case cases[] = {
        {"Chest\n59\n49\n", "Chest\n59\n48\n", true},
        {"Chest\n10\n00\n", "Chest\n09\n59\n", true},
        {"opens in 1:00", "opens in 0:59", true},
        {"wait 9 s", "wait 10 s", true},
        {"Chest\n59\n49\n", "Chest\n59\n49\n", false},
        {"score 110  best 0", "score 120  best 0", false},
        {"Tapped 1 time", "Tapped 2 times", false},
        {"Chest\nFree\n", "Chest\n59:59\n", false},
        {"Chest\n59\n49\n", "Chest\n59\n49\nOpen it\n", false},
        {"[2] Claim\n59\n", "[1] Claim\n58\n", false},
        {"59\n49\n", "59\n47\n", false},
        {"id 1234567890", "id 1234567891", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        EXPECT_EQ(app::OnlyCountdownsTicked(c.before, c.after), c.tick);
    }
}

// A chest's countdown in minutes and seconds, from 59:30 down once a second; after three ticks a
// line says the chest is open.
class Chest : public engine::Component {
  public:
    engine::Ref<engine::Text> minutes, seconds, note;

  protected:
    void Update() override {
        // At most one tick a frame. The deadline moves on by whole seconds and not from the
        // current time, so late frames add no drift.
        if (engine::Time::unscaledTime() < next_) return;
        next_ += 1;
        --left_;
        // After the first tick 3569 seconds are left, which gives "59" and "29".
        minutes->text = TwoDigits(left_ / 60);
        seconds->text = TwoDigits(left_ % 60);
        // Equality, not a range, so the note is written once, at 3567 seconds left (59:27).
        if (left_ == kStart - 3) note->text = "The chest is open";
    }

  private:
    static constexpr int kStart = 59 * 60 + 30;
    // Pads to two digits, so that 9 reads "09".
    static std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    int left_ = kStart;
    float next_ = 1;
};

// The chest's labels stand at falling heights, 200, 100 and 0, the order in which the tests expect
// their lines.
engine::Text* Label(engine::GameObject* canvas, const std::string& text, float y) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Label", canvas);
    auto* rt = engine::AsRectTransform(go);
    rt->sizeDelta({400, 80});
    rt->anchoredPosition({0, y});
    auto* t = go->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = 40;
    return t;
}

class CountdownConsoleTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::SceneManager::RegisterScene("Chest", [](engine::Scene&) {
            engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Chest");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::CanvasScaler>();
            auto* chest = canvas->AddComponent<Chest>();
            // All three references must be set before the first tick, since Update follows them
            // without a check.
            chest->minutes = Label(canvas, "59", 200);
            chest->seconds = Label(canvas, "30", 100);
            chest->note = Label(canvas, "Shut", 0);
        });
        engine::SceneManager::LoadScene("Chest");
    }

    // Counts printed screens by their heading.
    static size_t Screens(const std::string& out) {
        size_t n = 0;
        for (size_t at = out.find("== Chest =="); at != std::string::npos;
             at = out.find("== Chest ==", at + 1))
            ++n;
        return n;
    }
};

TEST_F(CountdownConsoleTest, BetweenCommandsOnlyAChangeBeyondTheCountdownReprintsTheScreen) {
    std::ostringstream out;
    app::ConsoleFrontEnd fe(
        out, [] { engine::Engine::Step(); }, false, true);
    fe.Start();
    EXPECT_TRUE(testing_support::InOrder(out.str(), {"== Chest ==\n", "59\n", "30\n", "Shut\n"}))
        << out.str();
    // Drops what the start printed, so that the next check sees the frames alone.
    out.str("");
    // Two and a half seconds at the prompt: two ticks, nothing printed.
    for (int i = 0; i < 150; ++i)
        fe.Frame();
    EXPECT_EQ(out.str(), "");
    // The third tick opens the chest: the screen as it is then.
    for (int i = 0; i < 60; ++i)
        fe.Frame();
    EXPECT_EQ(Screens(out.str()), 1u) << out.str();
    // The seconds go from the 30 last printed straight to 27: the reprint also carries the two
    // ticks that were not shown.
    EXPECT_TRUE(testing_support::InOrder(out.str(), {"59\n", "27\n", "The chest is open\n"})) << out.str();
    EXPECT_EQ(out.str().substr(out.str().size() - 2), "> ") << "the prompt follows it";
    out.str("");
    // While a command runs, each tick shows.
    fe.Execute("wait 2");
    // The command runs from 3.5 s to 5.5 s, so the ticks at 4 s and 5 s print a screen each.
    EXPECT_EQ(Screens(out.str()), 2u) << out.str();
    EXPECT_TRUE(testing_support::InOrder(out.str(), {"26\n", "25\n"})) << out.str();
}

TEST_F(CountdownConsoleTest, TheNextCommandShowsTheTicksTheConsoleHeldBack) {
    std::ostringstream out;
    app::ConsoleFrontEnd fe(
        out, [] { engine::Engine::Step(); }, false, true);
    fe.Start();
    // One and a half seconds: a single tick, to 59:29.
    for (int i = 0; i < 90; ++i)
        fe.Frame();
    // Cleared after the frames, so the one screen counted below comes from the command.
    out.str("");
    fe.Execute("back");
    EXPECT_EQ(Screens(out.str()), 1u) << out.str();
    EXPECT_TRUE(testing_support::InOrder(out.str(), {"59\n", "29\n", "Shut\n"})) << out.str();
}

}  // namespace
