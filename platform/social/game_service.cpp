/*
 * Plays a game service from a scripted state: requests are noted as text at once, and those with
 * an answer post it to the main-thread queue. The state is one resettable object that the service
 * and its script share, and the answers read it when they run.
 */
#include "platform/social/game_service.h"

#include "engine/core/main_thread_queue.h"
#include "engine/core/resettable.h"

namespace platform {
namespace {

struct State {
    bool hasLocalUser = false;
    bool authenticated = false;
    bool authenticationAnswer = true;
    bool reportAnswer = true;
    std::vector<std::string> calls;
};
struct Tag {};

State& S() {
    return engine::Resettable<Tag, State>();
}

// A world reset clears the queue, so no answer outlives its test.
void Later(std::function<void()> answer) {
    engine::MainThreadQueue::Post(std::move(answer));
}

}  // namespace

bool GameService::HasLocalUser() {
    return S().hasLocalUser;
}

bool GameService::IsAuthenticated() {
    return S().hasLocalUser && S().authenticated;
}

void GameService::Authenticate(Answer onAnswer) {
    S().calls.push_back("Authenticate");
    Later([onAnswer = std::move(onAnswer)] {
        // Decided at delivery, so a user or an answer scripted after the request still counts. A
        // refusal does not sign out a user who is already signed in.
        bool ok = S().hasLocalUser && S().authenticationAnswer;
        if (ok) S().authenticated = true;
        if (onAnswer) onAnswer(ok);
    });
}

void GameService::ShowLeaderboardUI() {
    S().calls.push_back("ShowLeaderboardUI");
}

void GameService::ShowAchievementsUI() {
    S().calls.push_back("ShowAchievementsUI");
}

void GameService::ReportScore(int64_t score, const std::string& leaderboard, Answer onAnswer) {
    S().calls.push_back("ReportScore " + leaderboard + " " + std::to_string(score));
    Later([onAnswer = std::move(onAnswer)] {
        // The score plays no part in the answer, and an empty callback is allowed.
        if (onAnswer) onAnswer(S().reportAnswer);
    });
}

void GameService::ReportProgress(const std::string& achievementID, double progress, Answer onAnswer) {
    // std::to_string writes six decimals: 50 is recorded as "50.000000".
    S().calls.push_back("ReportProgress " + achievementID + " " + std::to_string(progress));
    Later([onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(S().reportAnswer);
    });
}

void GameServiceScript::SetLocalUser(bool authenticated) {
    S().hasLocalUser = true;
    S().authenticated = authenticated;
}

void GameServiceScript::AnswerAuthentication(bool ok) {
    S().authenticationAnswer = ok;
}

void GameServiceScript::AnswerReports(bool ok) {
    S().reportAnswer = ok;
}

// Refers to the live list, which later requests extend; copy it to compare before and after.
const std::vector<std::string>& GameServiceScript::calls() {
    return S().calls;
}

}  // namespace platform
