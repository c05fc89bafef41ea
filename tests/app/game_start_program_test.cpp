// The real program started as a child process on a data folder of the test.
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/resources/saves/serialize_helper.h"
#include "game/shell/record/game_data_handler.h"
#include "support/console_output.h"
#include "support/shell.h"
#include "support/world_fixture.h"

using testing_support::ConsoleSteps;
using testing_support::InOrder;
using testing_support::RunShell;
using testing_support::StepShows;
using testing_support::WendrixProgram;

namespace {

class GameStartProgramTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        if (WendrixProgram().empty()) GTEST_SKIP() << "run through ctest, which says where the program is";
    }
    std::string Run(const std::string& args, int& status) {
        return RunShell(WendrixProgram() + " " + args + " --data-dir '" + dataDir() + "' 2>&1", &status);
    }
    // The program on a script of commands, quietly; the exit status is in `status`.
    std::string RunScript(const std::string& commands, int& status, const std::string& options = "") {
        const std::string script = dataDir() + "/script.txt";
        std::ofstream(script) << commands;
        return Run("--script '" + script + "' --log-level none" + options, status);
    }
    // The same script run again on a new install, with pictures: it prints the same and pictures
    // the start and every command but the quit. The preferences are back as the first run found
    // them, so that hints it completed show again.
    void ExpectTheSameRunWithPictures(const std::string& commands, const std::string& out, size_t pictures) {
        std::filesystem::remove_all(Halvane::Game::GameDataHandler::s_path());
        if (std::filesystem::exists(StartPrefs()))
            std::filesystem::copy_file(StartPrefs(), dataDir() + "/prefs.json",
                                       std::filesystem::copy_options::overwrite_existing);
        const std::string shots = dataDir() + "/shots";
        int status = -1;
        std::string pictured =
            RunScript(commands, status, " --screenshot-dir '" + shots + "' --screenshot-scale 0.25");
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << pictured;
        EXPECT_EQ(pictured, out);
        size_t written = 0;
        for (const auto& entry : std::filesystem::directory_iterator(shots))
            written += entry.path().extension() == ".png";
        EXPECT_EQ(written, pictures);
    }
    void FinishFirstGuide() {
        std::string out;
        ASSERT_TRUE(testing_support::TakeFirstGuide(dataDir(), &out)) << out;
        std::filesystem::copy_file(dataDir() + "/prefs.json", StartPrefs(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::string StartPrefs() const { return dataDir() + "/prefs.start.json"; }
    static nlohmann::json Record() {
        auto json = Velorn::SerializeHelper::DeserializeJson<nlohmann::json>(
            Halvane::Game::GameDataHandler::s_path(), true);
        return json ? (*json)["playerInfoData"] : nlohmann::json();
    }
    static void WriteRecord(const nlohmann::json& record) {
        nlohmann::json file = {{"playerInfoData", record}};
        ASSERT_TRUE(Velorn::SerializeHelper::WriteJsonText(Halvane::Game::GameDataHandler::s_path(),
                                                           file.dump(), true));
    }
};

TEST_F(GameStartProgramTest, SixHundredFastFramesBootToTheFirstPanelAndTheNextRunLoadsTheSavedRecord) {
    int status = -1;
    std::string out = Run("--fast --frames 600 --log-level info --start-time 2026-03-01T10:00:00", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_TRUE(InOrder(out, {"Init[ApplicationMgr]", "Init[SDKMgr]", "Init[GameMgr]", "事件埋点：new_device",
                              "ExecuteNode:InitEnvironmentNode", "ExecuteNode:LoadTableNode",
                              "Load table finished", "ExecuteNode:InitModuleNode", "Init ColorModule.",
                              "ExecuteNode:LoginNode", "ExecuteNode:ABTestNode",
                              "AB test module load finish : True", "#BaseStartProcess: OnAllExecuteNodeEnd",
                              "Start process finished", "回传2", "--------------World init--------------"}));
    EXPECT_EQ(out.find("rror"), std::string::npos) << out;
    nlohmann::json first = Record();
    ASSERT_TRUE(first.is_object()) << "the record is written one second after the game world starts";
    EXPECT_EQ(first["curLevel"], 1);
    const std::string firstStamp = first["lastPlayTime"];
    EXPECT_NE(firstStamp, "0");

    // The player had got on meanwhile: the next run must start from this record.
    first["curLevel"] = 7;
    WriteRecord(first);
    out = Run("--fast --frames 600 --log-level info --start-time 2026-03-02T10:00:00", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    nlohmann::json second = Record();
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["curLevel"], 7);
    EXPECT_NE(second["lastPlayTime"], firstStamp) << "written again by the second run";
    EXPECT_EQ(out.find("rror"), std::string::npos) << out;
}

TEST_F(GameStartProgramTest, TheConsoleShowsTheLogoPanelAndThenTheFirstPanel) {
    std::string script = dataDir() + "/start.txt";
    // A new player's first guide takes taps only on the first answer, by hand.
    std::ofstream(script) << "wait 1.5\ntap-at 375 392\nquit\n";
    int status = -1;
    std::string out = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_EQ(out.rfind("== LogoPanel ==\nWendrix\n", 0), 0u) << out;
    EXPECT_TRUE(InOrder(
        out,
        {"> wait 1.5", "== MainGamePanel ==\nHelp! I locked myself out and my phone is at five percent.\n",
         "> tap-at 375 392", "Did you look under the flowerpot?\ntyping..."}))
        << out;
}

// The game's banner as the console shows it, above the panels.
const std::string kBannerStrip = "== [AdStrip] placeholder-a-banner ==\nbanner\n";

// Chat level 1 played at the console: a first answer that loses, the failure panel, a retry, and
// the answers that win; the record saved a minute later keeps the win.
const char* kChatScript =
    "wait 1.5\n"  // the logo, then chat level 1
    "tap 2\n"     // "Kick the door in": the partner's reply ends the level lost
    "wait 1.2\n"
    "wait 3.2\n"  // the failure panel
    "tap 2\n"     // try again
    "wait 0.5\n"
    "tap 1\n"  // "Did you look under the flowerpot?"
    "wait 1.2\n"
    "tap 1\n"  // "Mine. I hid it there...": the partner's reply wins
    "wait 1.2\n"
    "wait 3.2\n"  // the chat closes for the level map
    "wait 61\n"   // the next save of the record
    "quit\n";

TEST_F(GameStartProgramTest, AChatLevelIsLostRetriedAndWonAtTheConsoleAndTheRecordKeepsTheWin) {
    FinishFirstGuide();
    int status = -1;
    std::string out = RunScript(kChatScript, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // The game's banner is on show under every panel from the first chat on.
    const std::string opening =
        kBannerStrip +
        "== MainGamePanel ==\nHelp! I locked myself out and my phone is at five percent.\n"
        "[1] Did you look under the flowerpot?\n[2] Kick the door in, it's quicker.\n"
        "[3] Call a locksmith right away.\nOnline\nMara\n[4] Again\n[5] Settings\n";
    EXPECT_TRUE(InOrder(
        out,
        {"> wait 1.5\n",
         opening,
         "> tap 2\n",
         "Kick the door in, it's quicker.\ntyping...\nMara\n",
         "> wait 1.2\n",
         "I kicked it. Now my foot hurts and the door is still shut. Thanks a lot.\nOnline\n",
         "[-] Again (covered by Mask)\n",
         "Oh no...\n",
         "> wait 3.2\n" + kBannerStrip +
             "== FaildPanel ==\nChat lost\n"
             "That answer ended the chat. Skip this level or try again.\n[1] Skip level\n[2] Try again\n",
         "> tap 2\n" + opening,
         "> tap 1\n",
         "Did you look under the flowerpot?\ntyping...\n",
         "> wait 1.2\n",
         "The flowerpot... wait, there IS a key here. Whose key is this?\n"
         "[1] Mine. I hid it there last spring for exactly this.\n",
         "> tap 1\n",
         "> wait 1.2\n",
         "You're a genius. I'm in! Tea is on me tomorrow.\nOnline\n",
         "Well done!\n",
         "> wait 3.2\n",
         "> wait 61\n"}))
        << out;
    const std::string afterWin = out.substr(out.rfind("> wait 3.2\n"));
    EXPECT_EQ(afterWin.find("== MainGamePanel =="), std::string::npos) << afterWin;
    nlohmann::json record = Record();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["curLevel"], 2);
    EXPECT_EQ(record["levelPassDic"], nlohmann::json({{"1", 1}}));
    // Entered by the first guide's run, the lost try and the retry.
    EXPECT_EQ(record["levelEnterDic"], nlohmann::json({{"1", 3}}));

    ExpectTheSameRunWithPictures(kChatScript, out, 13);
}

TEST_F(GameStartProgramTest, AWinIsKeptWhenTheProgramEndsRightAfterIt) {
    // The chat script without its wait for the next timed save.
    std::string chat = kChatScript;
    chat = chat.substr(0, chat.rfind("wait 61\n"));
    FinishFirstGuide();
    int status = -1;
    std::string out = RunScript(chat, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    nlohmann::json record = Record();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["curLevel"], 2);
    EXPECT_EQ(record["levelPassDic"], nlohmann::json({{"1", 1}}));
}

// The first levels played through in one run as a person plays them: chat level 1 won, the map,
// the level's small game won, the success panel, chat level 2 answered to a loss, the failure panel,
// a retry that wins it, and the map again.
const char* kPlayThroughScript =
    "wait 1.5\n"  // the logo, then chat level 1
    "tap 1\n"     // "Did you look under the flowerpot?"
    "wait 1.2\n"
    "tap 1\n"  // "Mine. I hid it there...": the partner's reply wins
    "wait 1.2\n"
    "wait 3.2\n"              // the map
    "tap 2\n"                 // Continue: the level's small game
    "wait 1\n"                // it starts
    "drag 155 847 595 487\n"  // the link line: each left box onto its partner
    "drag 155 667 595 847\n"
    "drag 155 487 595 667\n"  // won
    "tap 1\n"                 // Continue: chat level 2
    "wait 1\n"
    "tap 2\n"  // "Go home and change"
    "wait 1.2\n"
    "tap 2\n"  // "Then call and ask to move the interview": the level ends lost
    "wait 1.2\n"
    "wait 3.2\n"  // the failure panel
    "tap 2\n"     // try again
    "wait 1\n"
    "tap 1\n"  // "Wear your jacket buttoned up"
    "wait 1.2\n"
    "tap 1\n"  // "Say you care too much about details...": won
    "wait 1.2\n"
    "wait 3.2\n"  // the map
    "quit\n";

TEST_F(GameStartProgramTest, TheFirstLevelsArePlayedThroughWithASmallGameALossAndARetry) {
    FinishFirstGuide();
    int status = -1;
    std::string out = RunScript(kPlayThroughScript, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    std::vector<std::pair<std::string, std::string>> steps = ConsoleSteps(out);
    ASSERT_EQ(steps.size(), 27u) << out;
    auto step = [&](size_t i, const std::vector<std::string>& texts) {
        EXPECT_TRUE(StepShows(steps, i, texts));
    };
    step(0, {"== LogoPanel ==\nWendrix\n"});
    step(1, {"== MainGamePanel ==\nHelp! I locked myself out", "[1] Did you look under the flowerpot?\n"});
    step(5, {"You're a genius. I'm in!", "Well done!\n"});
    step(6, {"== LevelPanelB ==\nYour road\n1\n\u25B6\n2\n", "[2] Continue\n"});
    step(7, {"== SmallGamePanel ==\n", "Link the dots"});
    step(11, {"== SuccessPanel ==\nWell done!\n[1] Continue\n"});
    step(12, {"== MainGamePanel ==\nMy job interview starts in ten minutes"});
    EXPECT_EQ(steps[12].second.find("SuccessPanel"), std::string::npos) << steps[12].second;
    step(17, {"Then call and ask to move the interview.\n", "Oh no...\n"});
    step(18, {"== FaildPanel ==\nChat lost\n", "[2] Try again\n"});
    step(19, {"== MainGamePanel ==\nMy job interview starts in ten minutes",
              "[1] Wear your jacket buttoned up. Nobody will see it.\n"});
    step(24, {"They nodded a lot. They want me back for a second round!\n", "Well done!\n"});
    step(25, {"== LevelPanelB ==\nYour road\n1\n2\n\u25B6\n3\n"});

    nlohmann::json record = Record();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["curLevel"], 3);
    // The small game's play is counted under "<level>_<order>" at its start and at its end.
    EXPECT_EQ(record["levelPassDic"], nlohmann::json({{"1", 1}, {"1_0", 2}, {"2", 1}}));
    // Level 1 was entered by the first guide's run too.
    EXPECT_EQ(record["levelEnterDic"], nlohmann::json({{"1", 2}, {"2", 2}}));
    EXPECT_EQ(record["UserIsPassSmallGameList"]["1"], 1);

    ExpectTheSameRunWithPictures(kPlayThroughScript, out, 26);
}

TEST_F(GameStartProgramTest, TheFirstGuideSpotlightsTheFirstAnswerAdvancesOnItsTapAndStaysDoneAfterARestart) {
    std::string script = dataDir() + "/guide.txt";
    std::ofstream(script) << "wait 1.5\ntap-at 375 500\ntap 1\nwait 0.3\nquit\n";
    int status = -1;
    std::string out = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    const std::string guided = out.substr(0, out.find("> tap 1"));
    // What the guide waits for comes first, numbered; its panels are listed over the chat they cover,
    // whose partner's message still shows through the mask.
    EXPECT_TRUE(InOrder(guided, {"> wait 1.5", "(the guide waits for a tap on [1] Did you look under the flowerpot?)\n",
                                 "== GuideHandPanel ==\n", "== AnswerItem ==\n[1] Did you look under the flowerpot?\n",
                                 "== MainGamePanel ==\n", "Help! I locked myself out", "> tap-at 375 500"}))
        << out;
    EXPECT_EQ(guided.find("typing..."), std::string::npos) << "a tap beside the answer does nothing";
    const std::string after = out.substr(guided.size());
    EXPECT_TRUE(InOrder(after, {"== MainGamePanel ==", "Did you look under the flowerpot?\ntyping..."}))
        << out;
    EXPECT_EQ(after.find("HighlightMaskPanel"), std::string::npos) << "the guide ended with its step";

    std::ofstream(script) << "wait 1.5\nquit\n";
    std::string again = Run("--script '" + script + "' --log-level error", status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << again;
    EXPECT_TRUE(InOrder(again, {"> wait 1.5", "== MainGamePanel =="})) << again;
    EXPECT_EQ(again.find("HighlightMaskPanel"), std::string::npos) << "a finished guide does not return";
}

// The events a back end was asked to record, one "event {parameters}" text per call, in order
// (followed by the value to sum where the service takes one).
// Values that differ from run to run are replaced by "*": the device ids the packages make up at
// each install, and the attribution wait, which is measured by the run. Durations stay: the
// virtual clock makes them follow from the script's waits alone.
std::vector<std::string> RecordedEvents(const std::string& path, const std::string& backEnd,
                                        const std::string& call) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::parse(line);
        if (entry["backEnd"] != backEnd || entry["call"] != call) continue;
        nlohmann::ordered_json params = entry["params"];
        std::string valueToSum;
        if (params.contains("parameters")) {
            valueToSum = " valueToSum " + params["valueToSum"].dump();
            params = params["parameters"];
        }
        for (const char* key : {"#first_check_id", "#device_id"})
            if (params.contains(key)) params[key] = "*";
        if (entry["event"] == "g_attribute_get_time" && params.contains("label")) params["label"] = "*";
        out.push_back(entry["event"].get<std::string>() + " " + params.dump() + valueToSum);
    }
    return out;
}

bool IsAdEvent(const std::string& recorded) {
    const std::string name = recorded.substr(0, recorded.find(' '));
    return name.rfind("s_ads_", 0) == 0 || name == "w_ad_imp" || name.ends_with("_sdk_ad_revenue");
}

std::vector<std::string> Without(const std::vector<std::string>& events, bool (*drop)(const std::string&)) {
    std::vector<std::string> kept;
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [drop](const std::string& e) { return !drop(e); });
    return kept;
}

TEST_F(GameStartProgramTest, ThePlayThroughSendsTheLevelEventsInOrderToTheBackEnds) {
    // The first guide's run is the install's first launch: it sent the once-per-install events.
    FinishFirstGuide();
    const std::string log = dataDir() + "/calls.jsonl";
    int status = -1;
    std::string out = RunScript(kPlayThroughScript, status, " --sdk-log '" + log + "'");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;

    using Event = std::pair<std::string, nlohmann::ordered_json>;
    auto event = [](const std::string& name, const std::string& params) {
        return Event{name, nlohmann::ordered_json::parse(params)};
    };
    auto chatStart = [&](const std::string& level) {
        return std::vector<Event>{
            event("gt_start_play", R"({"ectype_name":")" + level + R"("})"),
            event("game_start",
                  R"({"start_type":"newGame","game_type":"mainGameLevel","game_id":")" + level + R"("})")};
    };
    auto answers = [&](const std::string& first, const std::string& second) {
        return std::vector<Event>{event("gt_level_uniqueid", R"({"level_uniqueid":")" + first + R"("})"),
                                  event("gt_level_uniqueid", R"({"level_uniqueid":")" + second + R"("})")};
    };
    auto chatEnd = [&](const std::string& level, const std::string& result, int duration) {
        return std::vector<Event>{
            event("gt_end_play", R"({"ectype_name":")" + level + R"(","result":")" + result +
                                     R"(","duration":)" + std::to_string(duration) + "}"),
            event("w_key_behavior" + std::to_string(std::stoi(level) + 3), "{}")};
    };
    auto gameEnd = [&](const std::string& startType, const std::string& gameType, const std::string& level,
                       bool win) {
        const std::string outcome = win ? "success" : "failure";
        return event("game_end", R"({"start_type":")" + startType + R"(","game_type":")" + gameType +
                                     R"(","game_id":")" + level + R"(","is_win":")" +
                                     (win ? "true" : "false") + R"(","end_type":")" + outcome +
                                     R"(","game_detail":"null"})");
    };
    // What the hub sent while the player played, from the first level on.
    const std::vector<std::vector<Event>> played = {
        // Chat level 1 answered to a win; 3 s after its ending the win is reported.
        chatStart("1"),
        answers("102", "108"),
        chatEnd("1", "success", 2),
        {gameEnd("success", "mainGameLevel", "1", true)},
        // The level's small game: reported under its key at load and at close, its id is the new level.
        {event("gt_start_play", R"({"ectype_name":"1_0"})"),
         event("game_start", R"({"start_type":"newGame","game_type":"miniGameLevel","game_id":"2"})"),
         gameEnd("success", "smallGameLevel", "2", true),
         event("gt_end_play", R"({"ectype_name":"1_0","result":"success","duration":1})")},
        // Chat level 2 lost; the failure panel reports the loss and its again the restart.
        chatStart("2"),
        answers("203", "210"),
        chatEnd("2", "fail", 3),
        // 15 s after the hub started: the cold start and the retention of install day 0.
        {event("AppStart", R"({"label":"coldLa"})"), event("Retain", R"({"label":"0"})"),
         event("RetainDaily", R"({"label":"Retain_0_0"})")},
        {gameEnd("failure", "mainGameLevel", "2", false),
         event("game_start",
               R"({"start_type":"failureRestartGame","game_type":"mainGameLevel","game_id":"2"})")},
        chatStart("2"),
        answers("202", "206"),
        chatEnd("2", "success", 3),
        {gameEnd("success", "mainGameLevel", "2", true)},
    };
    // ThinkingData: its package's own start event, then every event of the hub with the hub's
    // common data first: the play, and at the quit the two timed events the game started at
    // launch (tracked without properties).
    auto withCommonData = [](const Event& e) {
        nlohmann::ordered_json merged = {{"open_udid", "not_set"}};
        merged.update(e.second);
        return e.first + " " + merged.dump();
    };
    std::vector<std::string> thinkingData = {R"(new_device {"#first_check_id":"*"})"};
    // The social package drops what comes before it has started: it gets the play only, as sent.
    std::vector<std::string> facebook;
    for (const auto& part : played)
        for (const Event& e : part) {
            thinkingData.push_back(withCommonData(e));
            // A labelled event's label is its description there.
            nlohmann::ordered_json params = e.second;
            if (params.contains("label")) params = {{"fb_description", params["label"]}};
            facebook.push_back(e.first + " " + params.dump() + " valueToSum 1.0");
        }
    thinkingData.insert(thinkingData.end(), {"ta_app_start {}", "ta_app_end {}"});

    // The ads' own events run beside the play, at times the ad networks' answers decide; they are
    // checked apart.
    const std::vector<std::string> tracked = RecordedEvents(log, "thinkingdata", "track");
    EXPECT_EQ(Without(tracked, IsAdEvent), thinkingData);
    EXPECT_EQ(Without(RecordedEvents(log, "facebook", "logAppEvent"), IsAdEvent), facebook);

    // Both networks were asked for their full-screen ads and filled every format at the start; the
    // banner was seen in the chats and the MRec on the success panel, each with its revenue. Each
    // network answers on a thread of its own, so only its own events keep an order (network B's
    // carry "_tp").
    std::vector<std::string> adEvents;
    std::vector<std::string> adEventsOfB;
    for (const std::string& e : tracked) {
        if (!IsAdEvent(e)) continue;
        const std::string name = e.substr(0, e.find(' '));
        (name.ends_with("_tp") ? adEventsOfB : adEvents).push_back(name);
    }
    const std::vector<std::string> banner = {"s_ads_banner_imp", "w_ad_imp", "appLovin_sdk_ad_revenue"};
    const std::vector<std::string> mrec = {"s_ads_MRec_imp", "w_ad_imp", "appLovin_sdk_ad_revenue"};
    std::vector<std::string> expectedAds = {"s_ads_inter_request", "s_ads_reward_request",
                                            "s_ads_inter_fill",    "s_ads_MRec_fill",
                                            "s_ads_reward_fill",   "s_ads_banner_fill"};
    for (const auto* shown : {&banner, &mrec, &banner})
        expectedAds.insert(expectedAds.end(), shown->begin(), shown->end());
    EXPECT_EQ(adEvents, expectedAds);
    EXPECT_EQ(adEventsOfB, (std::vector<std::string>{"s_ads_banner_fill_tp", "s_ads_inter_fill_tp",
                                                     "s_ads_mrec_fill_tp", "s_ads_reward_fill_tp"}));
    // Of all these events only the ad impressions are on the attribution service's list.
    auto impression = [](const std::string& type, const std::string& unit) {
        return R"(w_ad_imp {"type":")" + type +
               R"(","ecpm":"2","m_ecpm":"2","sdk_name":"5","m_sdk_name":"4","pid":")" + unit +
               R"(","m_pid":")" + unit + R"("})";
    };
    EXPECT_EQ(RecordedEvents(log, "appsflyer", "sendEvent"),
              (std::vector<std::string>{impression("0", "placeholder-a-banner"),
                                        impression("3", "placeholder-a-mrec"),
                                        impression("0", "placeholder-a-banner")}));
}

// The shipped ad configuration paces interstitials 22 s apart from the launch: a level that ends
// later is followed by one, which the player closes. A rewarded video closed early gives nothing;
// one watched to its end skips the small game.
const char* kAdsScript =
    "wait 1.5\n"  // the logo, then chat level 1
    "wait 20\n"   // the player reads a while
    "tap 2\n"     // "Kick the door in": the partner's reply ends the level lost
    "wait 1.2\n"
    "wait 3.2\n"  // the ending, and the interstitial
    "tap 1\n"     // closed: the failure panel
    "tap 1\n"     // skip level (free on the first level): its small game
    "wait 6\n"    // until its skip button shows
    "tap 2\n"     // skip: a rewarded video
    "wait 1\n"
    "tap 1\n"  // closed early
    "wait 2\n"
    "tap 2\n"   // skip again
    "wait 6\n"  // watched to the end: the reward
    "quit\n";

TEST_F(GameStartProgramTest, AnInterstitialFollowsALateLevelEndAndAWatchedRewardedVideoSkipsTheSmallGame) {
    FinishFirstGuide();
    int status = -1;
    std::string out = RunScript(kAdsScript, status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    std::vector<std::pair<std::string, std::string>> steps = ConsoleSteps(out);
    ASSERT_EQ(steps.size(), 16u) << out;  // the start, each command, the quit
    auto step = [&](size_t i, const std::vector<std::string>& texts) {
        EXPECT_TRUE(StepShows(steps, i, texts));
    };
    step(4, {"== FloatMessagePanel1 ==\nAd is coming...\n"});
    step(5, {"Oh no...\n", "== [AdScreen] ==\ninterstitial\n[1] close\n"});
    step(6, {kBannerStrip, "== FaildPanel ==\nChat lost\n"});
    EXPECT_EQ(steps[6].second.find("AdScreen"), std::string::npos) << steps[5].second;
    step(9, {"== [AdScreen] ==\nrewarded video: wait or close\n[1] close\n"});
    step(11, {"== SmallGamePanel ==\nLink the dots\n[1] Again\n[2] Skip\n"});
    step(13, {"== [AdScreen] ==\nrewarded video: wait or close\n"});
    for (size_t i = 0; i < 14; ++i)
        EXPECT_EQ(steps[i].second.find("SuccessPanel"), std::string::npos) << "no reward yet at " << i;
    step(14, {"== SuccessPanel ==\nWell done!\n[1] Continue\n"});
    EXPECT_EQ(steps[14].second.find("AdScreen"), std::string::npos) << steps[14].second;

    nlohmann::json record = Record();
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["curLevel"], 2);

    ExpectTheSameRunWithPictures(kAdsScript, out, 15);
}

}  // namespace
