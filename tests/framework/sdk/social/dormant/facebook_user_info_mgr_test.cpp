// The social user records: creation by id, the ranked list of those with a score, its ranks, the
// search for the next better player, and what forgetting the records keeps.
#include <gtest/gtest.h>

#include <climits>

#include "framework/sdk/social/dormant/facebook_user_info_mgr.h"
#include "support/world_fixture.h"

using namespace Velorn;

namespace {

class FacebookUserInfoMgrTest : public testing_support::WorldTest {
  protected:
    // Records made in this order, each with its score.
    void Add(const std::vector<std::pair<std::string, int>>& users) {
        // Naming an id twice would not add a record; it would overwrite the score of the first
        // one.
        for (const auto& [id, score] : users)
            mgr.GetUserBase(id, true)->gameSocre = score;
    }
    std::vector<std::string> RankedIds() const {
        std::vector<std::string> ids;
        for (const auto& info : mgr.gamerUserInfoList())
            ids.push_back(info->userID);
        return ids;
    }

    FacebookUserInfoMgr mgr;
};

}  // namespace

TEST_F(FacebookUserInfoMgrTest, ARecordIsMadeOnlyWhenAskedToAndKeptInCreationOrder) {
    // Looking up without the second argument behaves like passing false: the result is null and
    // nothing is created.
    EXPECT_EQ(mgr.GetUserBase("7"), nullptr);
    EXPECT_EQ(mgr.GetUserBase("7", false), nullptr);
    FacebookUserInfoPtr seven = mgr.GetUserBase("7", true);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->userID, "7");
    // A new record has score -1, meaning no score, and rank 0, meaning not ranked. Real ranks
    // begin at 1.
    EXPECT_EQ(seven->gameSocre, -1);
    EXPECT_EQ(seven->rank, 0);
    mgr.GetUserBase("3", true);
    EXPECT_EQ(mgr.GetUserBase("7", true), seven) << "asked again: the same record";
    ASSERT_EQ(mgr.allUserInfoList().size(), 2u);
    EXPECT_EQ(mgr.allUserInfoList()[0]->userID, "7");
    EXPECT_EQ(mgr.allUserInfoList()[1]->userID, "3");
    EXPECT_EQ(mgr.GetSelfUserBase(), nullptr) << "no access token, no own record";
}

// The five scores from 0 up give b, the two 50s, d and zero with ranks 1 to 5. Equal scores still
// get different ranks, and the friend at -1 keeps rank 0.
TEST_F(FacebookUserInfoMgrTest, OnlyScoredRecordsAreRankedHighestFirstWithRanksWithoutGaps) {
    Add({{"friend", -1}, {"zero", 0}, {"a", 50}, {"b", 90}, {"c", 50}, {"d", 20}});
    mgr.RebuildGamerUserInfoList();
    std::vector<std::string> ids = RankedIds();
    ASSERT_EQ(ids.size(), 5u) << "the friend without a score stays out, the score 0 is in";
    EXPECT_EQ(ids[0], "b");
    // The order of equal scores is not fixed, so both arrangements are accepted.
    EXPECT_TRUE((ids[1] == "a" && ids[2] == "c") || (ids[1] == "c" && ids[2] == "a"));
    EXPECT_EQ(ids[3], "d");
    EXPECT_EQ(ids[4], "zero");
    for (size_t i = 0; i < mgr.gamerUserInfoList().size(); ++i)
        EXPECT_EQ(mgr.gamerUserInfoList()[i]->rank, static_cast<int>(i) + 1);
    EXPECT_EQ(mgr.GetUserBase("friend")->rank, 0);
}

TEST_F(FacebookUserInfoMgrTest, ScoresFarApartStillSortHighestFirst) {
    Add({{"low", INT_MIN + 1}, {"high", INT_MAX}, {"mid", 0}});
    mgr.RebuildGamerUserInfoList();
    // INT_MIN + 1 is negative and so counts as no score, which leaves two ranked records.
    EXPECT_EQ(RankedIds(), (std::vector<std::string>{"high", "mid"}));
    UserInfoBase a, b;
    a.gameSocre = INT_MIN;
    b.gameSocre = INT_MAX;
    // A positive result puts the second argument first. Computing b - a here would give
    // 4294967295, which does not fit in an int, so the comparison must not rely on a plain
    // difference.
    EXPECT_GT(FacebookUserInfoMgr::SortComparor(a, b), 0) << "b ranks higher";
    EXPECT_LT(FacebookUserInfoMgr::SortComparor(b, a), 0);
    EXPECT_EQ(FacebookUserInfoMgr::SortComparor(a, a), 0);
}

// For 40 the ranking is 90, 50, 50, 20: the search wants the entry furthest down that still beats
// the score, which is index 2. A score of 50 skips both equal players and finds p90, and from 90
// upwards nobody is left, so the result is null.
TEST_F(FacebookUserInfoMgrTest, TheNextBetterPlayerIsTheLowestRankedOneWhoBeatsTheScore) {
    EXPECT_EQ(mgr.GetNextUserInfoBeyondScore(0), nullptr) << "an empty ranking";
    Add({{"p90", 90}, {"p50a", 50}, {"p50b", 50}, {"p20", 20}});
    mgr.RebuildGamerUserInfoList();
    FacebookUserInfoPtr next = mgr.GetNextUserInfoBeyondScore(40);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, mgr.gamerUserInfoList()[2]) << "the last 50 before the 20 in list order";
    EXPECT_EQ(mgr.GetNextUserInfoBeyondScore(50)->userID, "p90") << "strictly greater";
    EXPECT_EQ(mgr.GetNextUserInfoBeyondScore(19)->userID, "p20");
    EXPECT_EQ(mgr.GetNextUserInfoBeyondScore(90), nullptr);
    EXPECT_EQ(mgr.GetNextUserInfoBeyondScore(95), nullptr);
}

// Clearing empties the lookup and the creation list, but the ranked list still holds its records,
// so it can be read until a rebuild finds nothing to rank.
TEST_F(FacebookUserInfoMgrTest, ForgettingTheRecordsKeepsTheRankedListUntilTheNextRebuild) {
    Add({{"a", 5}, {"b", 9}});
    mgr.RebuildGamerUserInfoList();
    mgr.ClearAllData();
    EXPECT_EQ(mgr.GetUserBase("a"), nullptr);
    EXPECT_TRUE(mgr.allUserInfoList().empty());
    EXPECT_EQ(RankedIds(), (std::vector<std::string>{"b", "a"}));
    mgr.RebuildGamerUserInfoList();
    EXPECT_TRUE(mgr.gamerUserInfoList().empty());
}
