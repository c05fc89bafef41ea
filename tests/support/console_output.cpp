/*
 * Splits a console transcript into steps at its "> " lines and searches the text of a step.
 * StepShows builds on InOrder and adds the command and its whole view to a failure message.
 */
#include "support/console_output.h"

#include <regex>
#include <sstream>

namespace testing_support {

std::vector<std::pair<std::string, std::string>> ConsoleSteps(const std::string& out) {
    // The first entry takes what is printed before any command, so the first command is step 1:
    // "hi\n> tap 1\nok\n" gives {"", "hi\n"} and {"tap 1", "ok\n"}.
    std::vector<std::pair<std::string, std::string>> steps{{"", ""}};
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("> ", 0) == 0) {
            steps.push_back({line.substr(2), ""});
            continue;
        }
        steps.back().second += line + "\n";
    }
    return steps;
}

int ButtonNumber(const std::string& view, const std::string& label) {
    std::smatch found;
    // The label is used as a regular expression; the closing \b keeps "Bomb" from matching "[3]
    // Bombs".
    if (!std::regex_search(view, found, std::regex("\\[(\\d+)\\] " + label + "\\b"))) return 0;
    return std::stoi(found[1]);
}

testing::AssertionResult InOrder(const std::string& out, const std::vector<std::string>& texts) {
    size_t at = 0;
    for (const std::string& text : texts) {
        size_t found = out.find(text, at);
        if (found == std::string::npos)
            return testing::AssertionFailure() << "missing or out of order: " << text;
        // Searching on from the end of the match means a text listed twice must appear twice.
        at = found + text.size();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult StepShows(const std::vector<std::pair<std::string, std::string>>& steps, size_t i,
                                   const std::vector<std::string>& texts) {
    if (i >= steps.size()) return testing::AssertionFailure() << "no step " << i;
    testing::AssertionResult shown = InOrder(steps[i].second, texts);
    if (!shown) shown << "\nafter \"" << steps[i].first << "\":\n" << steps[i].second;
    return shown;
}

}  // namespace testing_support
