/*
 * Checks the integer-keyed map against std::unordered_map by applying the same random operations
 * to both, then tests bulk removal with values that can only be moved. Find() returns a pointer to
 * the value, or null when the key is absent, and Erase() tells whether there was anything to
 * erase.
 */
#include "framework/core/collections/int_map.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <unordered_map>

using Velorn::IntMap;

TEST(IntMap, AgreesWithAStandardMapUnderRandomChurn) {
    // Starts small, so the run makes the map grow as well.
    IntMap<int> map(4);
    std::unordered_map<int, int> reference;
    // The seed is fixed, so a step named in a failure comes up again on the next run.
    std::mt19937 random(12345);
    for (int step = 0; step < 200000; ++step) {
        // A narrow key range makes long probe runs and many erasures inside them.
        int key = static_cast<int>(random() % 600) - 100;
        // Keys run from -100 to 499, so negative ones are covered. Setting, erasing and finding
        // are about equally likely, which keeps entries coming and going.
        switch (random() % 3) {
            case 0:
                map[key] = step;
                reference[key] = step;
                break;
            case 1:
                ASSERT_EQ(map.Erase(key), reference.erase(key) == 1) << "step " << step;
                break;
            default: {
                int* found = map.Find(key);
                auto it = reference.find(key);
                ASSERT_EQ(found != nullptr, it != reference.end()) << "step " << step;
                if (found) {
                    ASSERT_EQ(*found, it->second);
                }
            }
        }
        ASSERT_EQ(map.size(), reference.size());
    }
    for (auto& [key, value] : reference)
        ASSERT_EQ(*map.Find(key), value);
}

TEST(IntMap, EraseIfRemovesWhatThePredicateNamesAndClearEmptiesEverything) {
    IntMap<std::unique_ptr<int>> map;
    for (int k = 0; k < 100; ++k)
        map[k] = std::make_unique<int>(k);
    // Keys 0 to 99 went in; taking out the even ones leaves the 50 odd ones.
    map.EraseIf([](int key, std::unique_ptr<int>&) { return key % 2 == 0; });
    EXPECT_EQ(map.size(), 50u);
    EXPECT_EQ(map.Find(4), nullptr);
    ASSERT_NE(map.Find(5), nullptr);
    EXPECT_EQ(**map.Find(5), 5);
    map.Clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.Find(5), nullptr);
    EXPECT_FALSE(map.Erase(5));
}
