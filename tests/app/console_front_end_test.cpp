/*
 * Tests the console from several sides: command lines, options and picture names on their own, a
 * ConsoleFrontEnd or RunConsole driven inside the test, and the built program started through the
 * shell with a script file. Tests inside the process pass in the function that runs one frame,
 * which lets them count frames or record the touch. Runs of the program are judged by their
 * output, exit status and picture files. The engine's world is shared within the test process, so
 * tests reset it where they depend on a fresh one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
#include "app/options.h"
#include "engine/assets/texture.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"
#include "support/world_fixture.h"

namespace {

// What one run of the program left behind. A status of -1, which no exit status can be, means that
// it could not be started or did not exit by itself.
struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;
};

// popen hands over one stream, so standard output comes through the pipe while error output goes
// to errFile and is read back once the program has ended. args reaches the shell unquoted and is
// split there at spaces.
ProgramRun RunWendrixFully(const std::string& args, const std::string& errFile) {
    const char* build = std::getenv("WENDRIX_BUILD_DIR");
    std::string cmd = std::string(build ? build : ".") + "/app/wendrix " + args + " 2>'" + errFile + "'";
    ProgramRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    // Output is drained before pclose waits for the end; a program blocked on a full pipe would
    // never get there.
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
    // Called when the stream has no characters left: the first call sleeps and then hands out the
    // whole text at once, the second reports the end of input. The text needs at least one
    // character, because its first is returned as the next to read.
    int_type underflow() override {
        if (delivered_) return traits_type::eof();
        std::this_thread::sleep_for(pause_);
        delivered_ = true;
        setg(text_.data(), text_.data(), text_.data() + text_.size());
        return traits_type::to_int_type(text_[0]);
    }

  private:
    // After the first read the stream's read pointers go into this string, so it must stay
    // unchanged from then on.
    std::string text_;
    std::chrono::milliseconds pause_;
    bool delivered_ = false;
};

// Slow input for a console that reads it on a thread of its own: that thread may still touch it after
// the console ends, so it lives as long as the program.
std::istream& LastingSlowInput(std::string text, std::chrono::milliseconds pause) {
    // buffer is declared before stream, so it is built first and destroyed last.
    struct Input {
        SlowInput buffer;
        std::istream stream{&buffer};
        Input(std::string text, std::chrono::milliseconds pause) : buffer(std::move(text), pause) {}
    };
    // Held by pointer, so that references handed out earlier stay valid when the vector grows.
    static std::vector<std::unique_ptr<Input>> inputs;
    inputs.push_back(std::make_unique<Input>(std::move(text), pause));
    return inputs.back()->stream;
}

}  // namespace

TEST_F(ConsoleFrontEndTest, AScriptTappingTheDemoPrintsWhatAPersonWouldSee) {
    std::string script = dataDir() + "/demo.txt";
    // The numbers in the script are those of the view: 1 counts, 2 resets, 3 is the toggle. Errors
    // do not stop this script, whereas the tap after quit must leave no trace.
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
    // The view is printed again after a command that changed it; wait 0.5 changes nothing, so its
    // echo stands alone. An unknown command is followed by the help, a missing button is not.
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
    // Empty lines and comments are accepted as commands of kind None. 86400 is the longest wait
    // allowed, and a point off the screen, such as -5 99999, is still well formed.
    const Case cases[] = {
        {"tap 3", true, app::Command::Kind::Tap},
        {"  tap-at 10 20.5 ", true, app::Command::Kind::TapAt},
        {"drag 1 2 3 4", true, app::Command::Kind::Drag},
        {"drag 1 2 3 4 5 6 7 8", true, app::Command::Kind::Drag},
        {"tap-at -5 99999", true, app::Command::Kind::TapAt},
        {"wait 86400", true, app::Command::Kind::Wait},
        {"wait 2.5", true, app::Command::Kind::Wait},
        {"back", true, app::Command::Kind::Back},
        {"open SettingPanel", true, app::Command::Kind::Open},
        {"open", false, {}},
        {"open Setting Panel", false, {}},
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

TEST(CommandScript, RefusesLinesWhoseNumbersItCannotUse) {
    const std::string twoPoints = "drag takes two points or more: X1 Y1 X2 Y2 [X3 Y3 ...]";
    const std::string tooFar = " is too far off the screen (X and Y go from -1000000 to 1000000)";
    const std::string button = "tap takes the number of a button (1, 2, ...)";
    const std::string seconds = "wait takes a number of seconds from 0 to 86400 (a day)";
    struct Case {
        const char* line;
        std::string error;
    };
    // Whether a word is a number is settled before its range: "tap inf" is not a number, "tap
    // 1e10" is one but names no button. 2147483648 is one above the largest 32-bit int and must be
    // refused, not wrapped to another value. Five numbers for a drag make two points and an X
    // without its Y.
    const Case cases[] = {
        {"drag", twoPoints},
        {"drag 1 2", twoPoints},
        {"drag 1 2 3", twoPoints},
        {"drag 1 2 3 4 5", twoPoints},
        {"drag 1 2 x 4", "'x' is not a number"},
        {"drag 1 2 3 4 5 six", "'six' is not a number"},
        {"drag 1 2 3 nan", "'nan' is not a number"},
        {"drag 0 0 1e30 0", "'1e30'" + tooFar},
        {"drag 0 0 5 5 1e300 0", "'1e300'" + tooFar},
        {"tap-at inf 5", "'inf' is not a number"},
        {"tap-at -5 -1000001", "'-1000001'" + tooFar},
        {"tap 1e10", button},
        {"tap 2147483648", button},
        {"tap -3", button},
        {"tap inf", "'inf' is not a number"},
        {"wait 1e30", seconds},
        {"wait 86401", seconds},
        {"wait -1", seconds},
        {"wait nan", "'nan' is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(app::ParseCommand(c.line, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(CommandScript, ADragKeepsEveryPointInOrder) {
    std::string error;
    auto drag = app::ParseCommand("drag 10 20 -30.5 40 50 60", error);
    ASSERT_TRUE(drag) << error;
    // Six numbers make three points; the loop below indexes them, so a wrong count ends the test
    // here.
    ASSERT_EQ(drag->points.size(), 3u);
    const float expected[][2] = {{10, 20}, {-30.5f, 40}, {50, 60}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(drag->points[i].x, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(drag->points[i].y, expected[i][1]) << i;
    }
}

TEST_F(ConsoleFrontEndTest, ADragFollowsItsPointsInOrderInOneStroke) {
    ShowDemo();
    struct Seen {
        engine::TouchPhase phase;
        float x, y;
    };
    std::vector<Seen> seen;
    std::ostringstream out;
    // The frame function runs the engine first and then notes the touch, so seen gets one entry
    // for each frame that has a touch, the one of the release included.
    app::ConsoleFrontEnd fe(
        out,
        [&] {
            engine::Engine::Step();
            if (engine::Input::touchCount() > 0) {
                engine::Touch t = engine::Input::GetTouch(0);
                seen.push_back({t.phase, t.position.x, t.position.y});
            }
        },
        false, false);
    fe.Start();
    // Both legs take eight frames: 200 across gives steps of 25, 400 up gives steps of 50. With
    // the press and the release that makes 1 + 8 + 8 + 1 = 18 frames, and the release repeats the
    // last point.
    EXPECT_EQ(fe.Execute("drag 100 100 300 100 300 500"), std::nullopt);
    // A press, eight frames to the corner, eight up to the end, and one release.
    const std::vector<std::array<float, 2>> path = {
        {100, 100}, {125, 100}, {150, 100}, {175, 100}, {200, 100}, {225, 100},
        {250, 100}, {275, 100}, {300, 100}, {300, 150}, {300, 200}, {300, 250},
        {300, 300}, {300, 350}, {300, 400}, {300, 450}, {300, 500}, {300, 500}};
    ASSERT_EQ(seen.size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        // One stroke means one Began and one Ended: the corner at index 8 has to be a Moved like
        // its neighbours.
        engine::TouchPhase phase = i == 0                 ? engine::TouchPhase::Began
                                   : i + 1 == path.size() ? engine::TouchPhase::Ended
                                                          : engine::TouchPhase::Moved;
        EXPECT_EQ(seen[i].phase, phase);
        EXPECT_FLOAT_EQ(seen[i].x, path[i][0]);
        EXPECT_FLOAT_EQ(seen[i].y, path[i][1]);
    }
}

TEST_F(ConsoleFrontEndTest, ThePromptFollowsEveryCommand) {
    struct Case {
        std::vector<std::string> before;
        std::string line;
        std::string printed;
    };
    // The second back finds the demo already saying that there is nothing to close, so the view
    // stays as it was and the prompt alone is printed. After quit no prompt follows.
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
        // A fresh world for each case, since a back in an earlier one would change the view the
        // next one starts from.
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
    // The first prompt found must also be the last two characters, which rules out both a second
    // prompt and anything after it.
    EXPECT_EQ(printed.find("> "), printed.size() - 2) << printed;
}

TEST_F(ConsoleFrontEndTest, WithFastOnlyTheCommandsRunFrames) {
    // During the 200 ms pause a console that idled at 60 frames a second would run about 12 more
    // frames, and the count below would show them.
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
    // The limit follows the time measured, not the pause, so a slow run is allowed more: 0.3 s
    // gives 0.3 * 60 + 3 = 21 frames. The 3 extra leave room for frames at the start and the end.
    EXPECT_LE(frames, seconds * 60 + 3) << "no more than 60 frames a second over " << seconds << " s";
}

TEST(ConsoleHelp, SaysWhatTapAtCoordinatesAre) {
    // The help names the current resolution, which other tests may have changed, and this test has
    // no fixture to reset it.
    testing_support::ResetEverything();
    EXPECT_NE(app::CommandHelp().find("750 x 1334 design screen, counted from its bottom left corner"),
              std::string::npos);
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_NE(app::CommandHelp().find("1080 x 1920"), std::string::npos);
    // Puts the resolution back for the tests after this one; the checks above are EXPECTs, so a
    // failed one does not skip it.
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
        {"tap 1e10\nwait 1e30\ndrag 1 2 3\ntap 1\n", 1,
         ":1: tap takes the number of a button (1, 2, ...)\n:2: wait takes a number of seconds from 0 to "
         "86400 "
         "(a day)\n:3: drag takes two points or more: X1 Y1 X2 Y2 [X3 Y3 ...]\n"},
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
        // Each expected line is completed with the program's name, the script's path and a line
        // end, so a message with more words at its end does not pass.
        for (std::istringstream lines(c.errors); std::getline(lines, expected);) {
            std::string line = "wendrix: " + script + expected + "\n";
            EXPECT_NE(run.err.find(line), std::string::npos) << run.err;
        }
        if (c.errors.empty()) {
            EXPECT_EQ(run.err.find("wendrix: "), std::string::npos) << run.err;
        }
    }
}

namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no set order; sorted, the pictures follow the four-digit number
    // their names begin with.
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<engine::Texture> ReadPicture(const std::string& path) {
    std::optional<std::string> bytes = engine::FileIo::ReadAll(path);
    return bytes ? engine::Texture::Decode(path, *bytes) : nullptr;
}

}  // namespace

TEST_F(ConsoleFrontEndTest, AScriptWithAScreenshotFolderPicturesTheStartAndEveryCommand) {
    std::string script = dataDir() + "/shots.txt";
    // The test does not make this folder: the program has to, or listing it below would throw.
    std::string shots = dataDir() + "/shots";
    std::string single = dataDir() + "/one shot.png";
    // Numbers go to pictures, not to lines: the comment, the empty line, help, shot and quit take
    // none, so wait follows tap as 0002. shot writes to the path it names, which may contain a
    // space.
    std::ofstream(script) << "# a comment takes no picture\n\ntap 3\nhelp\nwait 0.5\n"
                          << "shot " << single << "\nback\nquit\n";
    ProgramRun run = RunWendrixFully("--demo --log-level none --data-dir " + dataDir() + " --script " +
                                         script + " --screenshot-dir " + shots,
                                     dataDir() + "/err.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(FilesIn(shots), (std::vector<std::string>{"0000-start.png", "0001-tap-3.png",
                                                        "0002-wait-0.5.png", "0003-back.png"}));
    auto start = ReadPicture(shots + "/0000-start.png");
    auto toggled = ReadPicture(shots + "/0001-tap-3.png");
    auto named = ReadPicture(single);
    ASSERT_TRUE(start && toggled && named);
    EXPECT_EQ(start->width(), 750);
    EXPECT_EQ(start->height(), 1334);
    EXPECT_NE(start->pixels(), toggled->pixels()) << "the toggle's check mark shows once it is on";
    EXPECT_EQ(named->pixels(), toggled->pixels()) << "waiting changed nothing on the screen";
}

TEST_F(ConsoleFrontEndTest, APictureThatCannotBeWrittenFailsItsLine) {
    std::string script = dataDir() + "/shot.txt";
    // A plain file in the place of a folder makes the write fail whatever rights the test runs
    // with.
    std::ofstream(dataDir() + "/a file") << "not a folder";
    const std::string missing = dataDir() + "/missing";
    // Two failing lines and then a good one: the last must still be carried out, although the
    // status is 1.
    std::ofstream(script) << "shot " << dataDir() << "/a file/x.png\nshot " << missing << "/x.png\nshot "
                          << dataDir() << "/ok.png\n";
    ProgramRun run = RunWendrixFully(
        "--demo --log-level none --data-dir " + dataDir() + " --script " + script + " --screenshot-scale 0.5",
        dataDir() + "/err.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(script + ":1: cannot write the picture " + dataDir() + "/a file/x.png"),
              std::string::npos)
        << run.err;
    const std::string noFolder = "cannot write the picture " + missing + "/x.png: there is no folder " + missing;
    EXPECT_NE(run.err.find(script + ":2: " + noFolder + "\n"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("? " + noFolder + "\n"), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(missing)) << "a mistyped folder is not made";
    auto half = ReadPicture(dataDir() + "/ok.png");
    ASSERT_TRUE(half);
    // The scale of 0.5 applies to a named picture too: 750 x 1334 becomes 375 x 667.
    EXPECT_EQ(half->width(), 375);
    EXPECT_EQ(half->height(), 667);
}

TEST(ScreenshotOptions, TakeAFolderAndAScaleAndRefuseWhatCannotWork) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        float scale;
    };
    // Without --screenshot-scale the scale is 1. Both 0 and 5 are refused while 4 is allowed; the
    // folder is fine on its own, but not together with --frames.
    const Case cases[] = {
        {{"--screenshot-dir", "/tmp/x"}, true, 1},
        {{"--screenshot-dir", "/tmp/x", "--screenshot-scale", "0.5"}, true, 0.5f},
        {{"--screenshot-scale", "4"}, true, 4},
        {{"--screenshot-scale", "0"}, false, 0},
        {{"--screenshot-scale", "5"}, false, 0},
        {{"--screenshot-scale", "big"}, false, 0},
        {{"--screenshot-scale"}, false, 0},
        {{"--screenshot-dir", "/tmp/x", "--frames", "3"}, false, 0},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        auto options = app::ParseOptions(c.args, error);
        ASSERT_EQ(options.has_value(), c.ok) << error;
        if (options)
            EXPECT_FLOAT_EQ(options->screenshotScale, c.scale);
        else
            EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The name is the rest of the line: spaces round it are dropped, the one inside is kept.
    auto shot = app::ParseCommand("shot  my picture.png ", error);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->kind, app::Command::Kind::Shot);
    EXPECT_EQ(shot->path, "my picture.png");
    EXPECT_FALSE(app::ParseCommand("shot", error));
    EXPECT_EQ(error, "shot takes the name of a PNG file");
}

TEST(Screenshots, NameEachPictureAfterItsCommandWithItsSigns) {
    struct Case {
        const char* command;
        const char* name;
    };
    // Spaces and slashes turn into dashes, while minus signs and dots stay: "tap-at -5" gets one
    // dash for the space and keeps one for the sign. With its slashes gone, the ../ in an open
    // command cannot lead out of the folder. A command of blanks is called screen.
    const Case cases[] = {
        {"tap 3", "0000-tap-3.png"},
        {"wait 0.5", "0000-wait-0.5.png"},
        {"tap-at -5 99999", "0000-tap-at--5-99999.png"},
        {"drag 10 -20 30 40", "0000-drag-10--20-30-40.png"},
        {"open ../../Setting/Panel", "0000-open-..-..-Setting-Panel.png"},
        {"  ", "0000-screen.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A new Screenshots for each case keeps the number at 0000.
        EXPECT_EQ(app::Screenshots("shots", 1).NextName(c.command), std::string("shots/") + c.name);
    }
}
