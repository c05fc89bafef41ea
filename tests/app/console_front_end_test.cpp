#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/command_script.h"
#include "support/world_fixture.h"

namespace {

std::string RunWendrix(const std::string& args) {
    const char* build = std::getenv("WENDRIX_BUILD_DIR");
    std::string cmd = std::string(build ? build : ".") + "/app/wendrix " + args + " 2>/dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        out.append(buf, n);
    pclose(p);
    return out;
}

class ConsoleFrontEndTest : public testing_support::WorldTest {};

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
