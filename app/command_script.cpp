#include "app/command_script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/io/application.h"

namespace app {

namespace {

// A point this far from the screen is nowhere near anything a tap could reach; beyond it the
// engine's float geometry would only lose precision.
constexpr double kFarthestPoint = 1e6;
// Longer waits are a clock to set (--start-time), not frames to run: a day is 5 million of them.
constexpr double kLongestWait = 86400;

// A finite number, the whole word.
bool Number(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

std::string NotANumber(const std::string& word) {
    return "'" + word + "' is not a number";
}

// The numbers of words[1...], all of them; `error` names the first word that is not one.
bool Numbers(const std::vector<std::string>& words, std::vector<double>& out, std::string& error) {
    out.clear();
    for (size_t i = 1; i < words.size(); ++i) {
        double n = 0;
        if (!Number(words[i], n)) {
            error = NotANumber(words[i]);
            return false;
        }
        out.push_back(n);
    }
    return true;
}

// The points of X Y pairs, each coordinate near enough to the screen to mean a place on it.
bool Points(const std::vector<std::string>& words, const std::vector<double>& numbers,
            std::vector<engine::Vector2>& out, std::string& error) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (std::abs(numbers[i]) > kFarthestPoint) {
            error = "'" + words[i + 1] + "' is too far off the screen (X and Y go from -1000000 to 1000000)";
            return false;
        }
    }
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        out.push_back({static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1])});
    return true;
}

}  // namespace

std::string CommandHelp() {
    return "commands: tap N | tap-at X Y | drag X1 Y1 X2 Y2 [X3 Y3 ...] | back | open PANEL | wait SECONDS | "
           "shot FILE | quit\n"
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
    std::vector<double> n;
    auto numbers = [&](size_t count) {
        if (words.size() != count + 1) {
            error = verb + " takes " + std::to_string(count) + (count == 1 ? " number" : " numbers");
            return false;
        }
        return Numbers(words, n, error);
    };
    if (verb == "tap") {
        if (!numbers(1)) return std::nullopt;
        // Checked as a double, so that no number out of int's range is ever cast to one.
        if (!(n[0] >= 1 && n[0] <= std::numeric_limits<int>::max()) || n[0] != std::floor(n[0])) {
            error = "tap takes the number of a button (1, 2, ...)";
            return std::nullopt;
        }
        c.kind = Command::Kind::Tap;
        c.index = static_cast<int>(n[0]);
    } else if (verb == "tap-at") {
        if (!numbers(2) || !Points(words, n, c.points, error)) return std::nullopt;
        c.kind = Command::Kind::TapAt;
    } else if (verb == "drag") {
        if (words.size() < 5 || words.size() % 2 == 0) {
            error = "drag takes two points or more: X1 Y1 X2 Y2 [X3 Y3 ...]";
            return std::nullopt;
        }
        if (!Numbers(words, n, error) || !Points(words, n, c.points, error)) return std::nullopt;
        c.kind = Command::Kind::Drag;
    } else if (verb == "wait") {
        if (!numbers(1)) return std::nullopt;
        if (n[0] < 0 || n[0] > kLongestWait) {
            error = "wait takes a number of seconds from 0 to 86400 (a day)";
            return std::nullopt;
        }
        c.kind = Command::Kind::Wait;
        c.seconds = static_cast<float>(n[0]);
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
