#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "app/boot.h"
#include "app/command_script.h"
#include "app/console_front_end.h"
#include "app/demo_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/io/application.h"
#include "support/world_fixture.h"

namespace {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;
};

ProgramRun RunWendrixFully(const std::string& args, const std::string& errFile) {
    const char* build = std::getenv("WENDRIX_BUILD_DIR");
    std::string cmd = std::string(build ? build : ".") + "/app/wendrix " + args + " 2>'" + errFile + "'";
    ProgramRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        run.out.append(buf, n);
    int status = pclose(p);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::ostringstream err;
    err << in.rdbuf();
    run.err = err.str();
    return run;
}

std::string RunWendrix(const std::string& args) {
    return RunWendrixFully(args, "/dev/null").out;
}

class ConsoleFrontEndTest : public testing_support::WorldTest {
  protected:
    void ShowDemo() {
        app::RegisterDemoScene();
        engine::SceneManager::LoadScene(app::DemoSceneName());
    }
};

// Input that arrives only after a pause, as from a person at the terminal.
class SlowInput : public std::streambuf {
  public:
    SlowInput(std::string text, std::chrono::milliseconds pause) : text_(std::move(text)), pause_(pause) {}

  protected:
    int_type underflow() override {
        if (delivered_) return traits_type::eof();
        std::this_thread::sleep_for(pause_);
        delivered_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

  private:
    std::string text_;
    std::chrono::milliseconds pause_;
    bool delivered_ = false;
};

// Slow input for a console that reads it on a thread of its own: that thread may still touch it after
// the console ends, so it lives as long as the program.
std::istream& LastingSlowInput(std::string text, std::chrono::milliseconds pause) {
    struct Input {
        SlowInput buffer;
        std::istream stream{&buffer};
        Input(std::string text, std::chrono::milliseconds pause) : buffer(std::move(text), pause) {}
    };
    static std::vector<std::unique_ptr<Input>> inputs;
    inputs.push_back(std::make_unique<Input>(std::move(text), pause));
    return inputs.back()->stream;
}

}  // namespace

TEST_F(ConsoleFrontEndTest, AScriptTappingTheDemoPrintsWhatAPersonWouldSee) {
    std::string script = dataDir() + "/demo.txt";
    std::ofstream(script) << "# tap count twice, the toggle, then reset\n"
                             "tap 1\n"
                             "tap 1\n"
                             "wait 0.5\n"
                             "tap 3\n"
                             "tap 2\n"
                             "tap 7\n"
                             "jump\n"
                             "back\n"
                             "quit\n"
                             "tap 1\n";
    std::string out = RunWendrix("--demo --data-dir " + dataDir() + " --script " + script);
    const std::string screen = "== DemoCanvas ==\nWelcome to Wendrix\n";
    const std::string buttons = "[1] Count\n[2] Reset\n";
    EXPECT_EQ(out, screen + "Tapped 0 times\n" + buttons + "[3] [ ] Sound\nTap a button, or press back\n\n" +
                       "> tap 1\n" + screen + "Tapped 1 time\n" + buttons +
                       "[3] [ ] Sound\nTap a button, or press back\n\n" + "> tap 1\n" + screen +
                       "Tapped 2 times\n" + buttons + "[3] [ ] Sound\nTap a button, or press back\n\n" +
                       "> wait 0.5\n" + "> tap 3\n" + screen + "Tapped 2 times\n" + buttons +
                       "[3] [x] Sound\nSound is on\n\n" + "> tap 2\n" + screen + "Tapped 0 times\n" +
                       buttons + "[3] [x] Sound\nSound is on\n\n" + "> tap 7\n? there is no button 7\n" +
                       "> jump\n? unknown command 'jump'\n" + app::CommandHelp() + "> back\n" + screen +
                       "Tapped 0 times\n" + buttons + "[3] [x] Sound\nBack pressed: nothing to close\n\n" +
                       "> quit\n");
}

TEST(CommandScript, ReadsEachCommandAndRefusesMalformedOnes) {
    struct Case {
        const char* line;
        bool ok;
        app::Command::Kind kind;
    };
    const Case cases[] = {
        {"tap 3", true, app::Command::Kind::Tap},
        {"  tap-at 10 20.5 ", true, app::Command::Kind::TapAt},
        {"drag 1 2 3 4", true, app::Command::Kind::Drag},
        {"wait 2.5", true, app::Command::Kind::Wait},
        {"back", true, app::Command::Kind::Back},
        {"# a comment", true, app::Command::Kind::None},
        {"", true, app::Command::Kind::None},
        {"tap 0", false, {}},
        {"tap 1.5", false, {}},
        {"tap", false, {}},
        {"drag 1 2 3", false, {}},
        {"wait -1", false, {}},
        {"wait soon", false, {}},
        {"quit now", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        auto cmd = app::ParseCommand(c.line, error);
        ASSERT_EQ(cmd.has_value(), c.ok) << error;
        if (cmd) {
            EXPECT_EQ(cmd->kind, c.kind);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(ConsoleFrontEndTest, ThePromptFollowsEveryCommand) {
    struct Case {
        std::vector<std::string> before;
        std::string line;
        std::string printed;
    };
    const Case cases[] = {
        {{}, "wait 2", "> "},
        {{"back"}, "back", "> "},
        {{}, "tap-at 5 5", "(a tap at 5 5 reaches nothing)\n> "},
        {{}, "tap 9", "? there is no button 9\n> "},
        {{}, "jump", "? unknown command 'jump'\n" + app::CommandHelp() + "> "},
        {{}, "wait", "? wait takes 1 number\n" + app::CommandHelp() + "> "},
        {{}, "help", app::CommandHelp() + "> "},
        {{}, "", "> "},
        {{}, "quit", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        testing_support::ResetEverything();
        ShowDemo();
        std::ostringstream out;
        app::ConsoleFrontEnd fe(
            out, [] { engine::Engine::Step(); }, false, true);
        fe.Start();
        for (const std::string& line : c.before)
            fe.Execute(line);
        out.str("");
        fe.Execute(c.line);
        EXPECT_EQ(out.str(), c.printed);
    }
}

TEST_F(ConsoleFrontEndTest, AChangedViewEndsInOnePrompt) {
    ShowDemo();
    std::ostringstream out;
    app::ConsoleFrontEnd fe(
        out, [] { engine::Engine::Step(); }, false, true);
    fe.Start();
    out.str("");
    fe.Execute("tap 1");
    std::string printed = out.str();
    EXPECT_NE(printed.find("Tapped 1 time\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("> "), printed.size() - 2) << printed;
}

TEST_F(ConsoleFrontEndTest, WithFastOnlyTheCommandsRunFrames) {
    SlowInput slow("wait 0.5\nquit\n", std::chrono::milliseconds(200));
    std::istream in(&slow);
    std::ostringstream out;
    int frames = 0;
    app::RunConsole(
        in, out,
        [&] {
            ++frames;
            engine::Engine::Step();
        },
        false);
    EXPECT_EQ(frames, 1 + 30) << "the first view, then half a second at 60 frames a second";
}

TEST_F(ConsoleFrontEndTest, WaitingForInputOnTheRealClockIdlesAtTheFrameRate) {
    std::istream& in = LastingSlowInput("quit\n", std::chrono::milliseconds(300));
    ASSERT_LE(engine::Application::targetFrameRate(), 0) << "the case without a target frame rate";
    app::Options realClock;
    std::ostringstream out;
    int frames = 0;
    auto started = std::chrono::steady_clock::now();
    app::RunConsole(
        in, out,
        [&] {
            ++frames;
            app::RunFrame(realClock);
        },
        true);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GE(frames, 5) << "frames go on while nobody types";
    EXPECT_LE(frames, seconds * 60 + 3) << "no more than 60 frames a second over " << seconds << " s";
}

TEST(ConsoleHelp, SaysWhatTapAtCoordinatesAre) {
    testing_support::ResetEverything();
    EXPECT_NE(app::CommandHelp().find("750 x 1334 design screen, counted from its bottom left corner"),
              std::string::npos);
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_NE(app::CommandHelp().find("1080 x 1920"), std::string::npos);
    testing_support::ResetEverything();
}

TEST_F(ConsoleFrontEndTest, AScriptFailsOnABadLineAndNamesIt) {
    struct Case {
        const char* script;
        int status;
        std::string errors;  // after "wendrix: FILE"
    };
    const Case cases[] = {
        {"tap 1\nwait 1\ntap-at 5 5\nquit\n", 0, ""},
        {"tap 1\ntap 7\n", 1, ":2: there is no button 7\n"},
        {"# a comment\n\njupm\ntap 1\n", 1, ":3: unknown command 'jupm'\n"},
        {"wait soon\ntap 0\n", 1,
         ":1: 'soon' is not a number\n:2: tap takes the number of a button (1, 2, ...)\n"},
        {"quit\njump\n", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string script = dataDir() + "/case.txt";
        std::ofstream(script) << c.script;
        ProgramRun run =
            RunWendrixFully("--demo --log-level none --data-dir " + dataDir() + " --script " + script,
                            dataDir() + "/err.txt");
        EXPECT_EQ(run.status, c.status);
        std::string expected;
        for (std::istringstream lines(c.errors); std::getline(lines, expected);) {
            std::string line = "wendrix: " + script + expected + "\n";
            EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
        }
        if (c.errors.empty()) {
            EXPECT_EQ(run.err.find("wendrix: "), std::string::npos) << run.err;
        }
    }
}
