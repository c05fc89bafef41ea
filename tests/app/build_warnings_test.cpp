/*
 * Compiles a tiny source with the command the build uses for app/options.cpp and requires that g++
 * 12 accepts it with warnings as errors. The command's words come from the build folder's
 * compile_commands.json; the test puts its own input and output in place of the recorded ones and
 * hands the result to the shell.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {

// Code in which g++ 12, optimising, reports -Wrestrict inside its own string code.
constexpr const char* kRestrictFalsePositive =
    "#include <string>\n"
    "std::string Decimals(int n) { return \".\" + std::string(static_cast<size_t>(n), '0'); }\n";

// The words of the command the build compiles one of the program's files with.
std::vector<std::string> CompileCommandOf(const std::string& fileSuffix) {
    // The current folder stands in for an unset WENDRIX_BUILD_DIR. A command list that cannot be
    // opened gives no words, which the test reports as a failure.
    const char* build = std::getenv("WENDRIX_BUILD_DIR");
    std::ifstream in(std::string(build ? build : ".") + "/compile_commands.json");
    if (!in) return {};
    for (const auto& entry : nlohmann::json::parse(in)) {
        const std::string file = entry.value("file", "");
        // The length is compared first: for a name shorter than the suffix the subtraction below
        // would wrap round and compare would throw.
        if (file.size() < fileSuffix.size() ||
            file.compare(file.size() - fileSuffix.size(), fileSuffix.size(), fileSuffix) != 0)
            continue;
        std::vector<std::string> words;
        std::istringstream command(entry.value("command", ""));
        for (std::string w; command >> w;)
            words.push_back(w);
        return words;
    }
    return {};
}

class BuildWarningsTest : public testing_support::WorldTest {};

}  // namespace

TEST_F(BuildWarningsTest, TheBuildFlagsKeepGxx12sRestrictFalsePositiveQuiet) {
#if defined(__clang__) || !defined(__GNUC__) || __GNUC__ != 12
    GTEST_SKIP() << "only g++ 12 reports it";
#endif
    std::vector<std::string> words = CompileCommandOf("/app/options.cpp");
    ASSERT_FALSE(words.empty()) << "no compile command for app/options.cpp in the build folder";
    std::string source = dataDir() + "/restrict.cpp";
    std::ofstream(source) << kRestrictFalsePositive;
    std::string command;
    // -o and -c take the next word along: "-o a.o -c /src/app/options.cpp" turns into "-o
    // '/dev/null' -c" and the quoted path of restrict.cpp.
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-o" || words[i] == "-c") {
            command += words[i] + " '" + (words[i] == "-o" ? std::string("/dev/null") : source) + "' ";
            ++i;
        } else {
            command += words[i] + " ";
        }
    }
    // As the release build compiles it, with warnings as errors.
    std::string output = dataDir() + "/compiler.txt";
    // g++ goes by the last -O it is given, so -O3 overrides the build folder's own level.
    int status = std::system((command + "-O3 -Werror >'" + output + "' 2>&1").c_str());
    std::ifstream in(output);
    std::ostringstream said;
    said << in.rdbuf();
    EXPECT_EQ(status, 0) << said.str();
    EXPECT_EQ(said.str().find("Wrestrict"), std::string::npos) << said.str();
}
