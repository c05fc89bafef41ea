/*
 * Runs the collection demonstrations with standard output captured and searches the captured text
 * for expected pieces.
 */
#include "framework/core/dormant/collections/collection_test_units.h"

#include <gtest/gtest.h>

TEST(CollectionTestUnits, EachWritesItsTitledFindings) {
    testing::internal::CaptureStdout();
    Velorn::BinaryHeapTest().StartTest();
    EXPECT_EQ(Velorn::TestEnter::Main(), 0);
    Velorn::LinkedListTest units;
    units.StartTest();
    units.StringTest();
    // Ends the capture before the checks, so that their failure messages reach the console.
    std::string out = testing::internal::GetCapturedStdout();
    // Each piece is searched for on its own, so the order of the pieces is not checked. The ten
    // visited numbers without 50, 30, 40 and 65 are the six in the line after them.
    for (const char* expected :
         {"*********** BinaryHeapTest Begin **********\n", "## Success: Find Old Element In Index\n",
          "## Success: Find New Element In Index\n",
          "## InsertTest: NewIndex After Sort:", "*********** BinaryHeapTest End **********\n",
          "Visit: 20 30 35 40 45 50 60 65 70 80\n", "After removing 50, 30, 40, 65: 20 35 45 60 70 80\n",
          "Iterator: 20 35 45 60 70 80\n", "*********** LinkedListTest Int End **********\n",
          "*********** LinkedListTest String Begin **********\n", "Remove s"}) {
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin:\n" << out;
    }
}
