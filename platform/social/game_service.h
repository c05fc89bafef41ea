// GameService: the platform's game service as the iOS social adapter reaches it: the local user
// (there or not, signed in or not), signing in with an answer, the leaderboard and achievement
// screens, and score and progress reports with an answer. Answers run on the main thread in a
// later frame, as the service delivers them.
// A stand-in: the local user and the answers are scripted (GameServiceScript), every call is
// recorded as a line of text. A test reset forgets all of it. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameService {
  public:
    using Answer = std::function<void(bool ok)>;

    static bool HasLocalUser();
    static bool IsAuthenticated();
    // A successful answer leaves the local user signed in.
    static void Authenticate(Answer onAnswer);
    static void ShowLeaderboardUI();
    static void ShowAchievementsUI();
    static void ReportScore(int64_t score, const std::string& leaderboard, Answer onAnswer);
    static void ReportProgress(const std::string& achievementID, double progress, Answer onAnswer);
};

class GameServiceScript {
  public:
    // No local user until one is set.
    static void SetLocalUser(bool authenticated);
    // What the sign-in answers (true unless set) and what the reports answer (true unless set).
    static void AnswerAuthentication(bool ok);
    static void AnswerReports(bool ok);
    // "Authenticate", "ShowLeaderboardUI", "ShowAchievementsUI", "ReportScore <board> <score>",
    // "ReportProgress <id> <progress>", in call order.
    static const std::vector<std::string>& calls();
};

}  // namespace platform
