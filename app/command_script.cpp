#include "app/command_script.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/io/application.h"

namespace app {

namespace {
bool Number(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string CommandHelp() {
    return "commands: tap N | tap-at X Y | drag X1 Y1 X2 Y2 | back | open PANEL | wait SECONDS | shot FILE | "
           "quit\n"
           "  X and Y are pixels of the " +
           std::to_string(engine::Screen::width()) + " x " + std::to_string(engine::Screen::height()) +
           " design screen, counted from its bottom left corner\n";
}

std::optional<Command> ParseCommand(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    Command c;
    if (words.empty() || words[0][0] == '#') return c;
    const std::string& verb = words[0];
    auto numbers = [&](size_t count, std::initializer_list<float*> out) {
        if (words.size() != count + 1) {
            error = verb + " takes " + std::to_string(count) + (count == 1 ? " number" : " numbers");
            return false;
        }
        size_t i = 1;
        for (float* f : out) {
            if (!Number(words[i], *f)) {
                error = "'" + words[i] + "' is not a number";
                return false;
            }
            ++i;
        }
        return true;
    };
    if (verb == "tap") {
        float n = 0;
        if (!numbers(1, {&n})) return std::nullopt;
        if (n < 1 || n != static_cast<float>(static_cast<int>(n))) {
            error = "tap takes the number of a button (1, 2, ...)";
            return std::nullopt;
        }
        c.kind = Command::Kind::Tap;
        c.index = static_cast<int>(n);
    } else if (verb == "tap-at") {
        if (!numbers(2, {&c.x1, &c.y1})) return std::nullopt;
        c.kind = Command::Kind::TapAt;
    } else if (verb == "drag") {
        if (!numbers(4, {&c.x1, &c.y1, &c.x2, &c.y2})) return std::nullopt;
        c.kind = Command::Kind::Drag;
    } else if (verb == "wait") {
        if (!numbers(1, {&c.seconds})) return std::nullopt;
        if (c.seconds < 0) {
            error = "wait takes a number of seconds of 0 or more";
            return std::nullopt;
        }
        c.kind = Command::Kind::Wait;
    } else if (verb == "shot") {
        // The rest of the line, so that a file name may hold spaces.
        size_t at = line.find(verb) + verb.size();
        size_t begin = line.find_first_not_of(" \t", at);
        size_t end = line.find_last_not_of(" \t\r");
        if (words.size() < 2 || begin == std::string::npos) {
            error = "shot takes the name of a PNG file";
            return std::nullopt;
        }
        c.kind = Command::Kind::Shot;
        c.path = line.substr(begin, end + 1 - begin);
    } else if (verb == "open") {
        if (words.size() != 2) {
            error = "open takes the name of one panel (open SettingPanel)";
            return std::nullopt;
        }
        c.kind = Command::Kind::Open;
        c.path = words[1];
    } else if (verb == "back" || verb == "quit" || verb == "help") {
        if (words.size() != 1) {
            error = verb + " takes nothing more";
            return std::nullopt;
        }
        c.kind = verb == "back"   ? Command::Kind::Back
                 : verb == "quit" ? Command::Kind::Quit
                                  : Command::Kind::Help;
    } else {
        error = "unknown command '" + verb + "'";
        return std::nullopt;
    }
    return c;
}

}  // namespace app
