/*
 * Checks the log of SDK calls, which keeps its entries in memory and, while a file is open, also
 * writes each as one line of JSON. The log is reached through static functions, so the cases share
 * it and leave the file closed behind them.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/analytics/sdk_call_log.h"
#include "support/world_fixture.h"

using namespace platform;

namespace {

class SdkCallLogTest : public testing_support::WorldTest {
  protected:
    // No object owns the open file, so it is closed by hand here, before the base class tears down
    // the world.
    void TearDown() override {
        SdkCallLog::CloseFile();
        WorldTest::TearDown();
    }
};

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(SdkCallLogTest, TheFileGetsOneJsonLinePerCallInTheOrderTheyCame) {
    std::string path = dataDir() + "/sdk.jsonl";
    // Logged before the file is open, this call counts in memory but is not written later: three
    // calls, two lines.
    SdkCallLog::Add("before", "start", "");
    ASSERT_TRUE(SdkCallLog::OpenFile(path));
    SdkCallLog::Add("thinkingdata", "track", "w_guide", {{"item_id", 3}, {"type", "hand"}});
    SdkCallLog::Add("appsflyer", "startSDK", "");
    // The file is still open, so a line has to be readable as soon as its call returns.
    auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"backEnd":"thinkingdata","call":"track","event":"w_guide","params":{"item_id":3,"type":"hand"}})");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["params"], nlohmann::json::object());
    EXPECT_EQ(SdkCallLog::Calls().size(), 3u);
    EXPECT_EQ(SdkCallLog::Calls("appsflyer").size(), 1u);
}

TEST_F(SdkCallLogTest, AFileThatCannotBeWrittenIsSaid) {
    EXPECT_FALSE(SdkCallLog::OpenFile(dataDir() + "/missing/folder/sdk.jsonl"));
}

TEST_F(SdkCallLogTest, TextsThatAreNotUtf8DoNotBreakALine) {
    // The byte 0xff never occurs in UTF-8, and the JSON library by default throws when it dumps
    // such a string.
    SdkCall call{"b", "c", "e", {{"t", std::string("a\xff")}}};
    EXPECT_NO_THROW(nlohmann::json::parse(SdkCallLog::JsonLine(call)));
}

TEST_F(SdkCallLogTest, CallsFromManyThreadsAreAllKeptWhole) {
    std::string path = dataDir() + "/sdk.jsonl";
    ASSERT_TRUE(SdkCallLog::OpenFile(path));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                SdkCallLog::Add("b" + std::to_string(t), "call", std::to_string(i));
        });
    }
    for (auto& thread : threads)
        thread.join();
    // 4 threads times 50 calls make 200. Their order across threads is open, so only the count and
    // the form of each line are checked.
    EXPECT_EQ(SdkCallLog::Calls().size(), 200u);
    auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 200u);
    for (const std::string& line : lines)
        EXPECT_NO_THROW(nlohmann::json::parse(line)) << line;
}

}  // namespace
