// Reading what the console front end printed: the view after each command, and texts in order.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The view printed after each command line ("> tap 1"), keyed by the line; the start's under "".
std::vector<std::pair<std::string, std::string>> ConsoleSteps(const std::string& out);
// The number a view gives the button whose line starts with `label` ("[3] Bomb"), or 0.
int ButtonNumber(const std::string& view, const std::string& label);
// Whether every text appears in `out`, in this order.
testing::AssertionResult InOrder(const std::string& out, const std::vector<std::string>& texts);
// Whether the view printed after step `i` of `steps` shows every text, in this order.
testing::AssertionResult StepShows(const std::vector<std::pair<std::string, std::string>>& steps, size_t i,
                                   const std::vector<std::string>& texts);

}  // namespace testing_support
