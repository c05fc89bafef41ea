/*
 * Tests a graph of window nodes that refer to each other by index. A link is kept as an entry in
 * each node's list, one call for each direction, and adding the same link again removes it.
 * Removing a node also clears its index from its neighbours.
 */
#include "game/levels/dormant/level_data.h"

#include <gtest/gtest.h>

using namespace Halvane::Game;

namespace {

std::shared_ptr<StartWindowData> Node(int index) {
    auto node = std::make_shared<StartWindowData>();
    node->Index = index;
    return node;
}

TEST(LevelDataTest, LinkingTwiceUnlinksAndARemovedNodeLeavesNoLinkBehind) {
    LevelData graph;
    auto a = Node(1), b = Node(2), c = Node(3);
    for (auto& node : {a, b, c})
        graph.AddWindowData(node);
    EXPECT_EQ(graph.dataIndex, 3);
    a->AddNextWindowData(*b);
    b->AddPreviousWindowData(*a);
    b->AddNextWindowData(*c);
    c->AddPreviousWindowData(*b);
    // The pair of calls cancels out, so only the link to node 2 is left.
    a->AddNextWindowData(*c);
    a->AddNextWindowData(*c);
    EXPECT_EQ(a->NextWindowDataList, (std::vector<int>{2})) << "the second add took the link away";

    graph.RemoveWindowData(b);
    EXPECT_EQ(graph.windowDataList.size(), 2u);
    EXPECT_TRUE(a->NextWindowDataList.empty());
    EXPECT_TRUE(c->PreviousWindowDataList.empty());
    EXPECT_TRUE(b->PreviousWindowDataList.empty() && b->NextWindowDataList.empty());
    EXPECT_EQ(graph.GetWindowDataByIndex(2), nullptr);
    // Lookup goes by the node's own index, not its place: c now stands second but is still found
    // under 3.
    EXPECT_EQ(graph.GetWindowDataByIndex(3), c.get());
    graph.RemoveWindowData(b);
    EXPECT_EQ(graph.windowDataList.size(), 2u) << "a node outside the graph changes nothing";
    EXPECT_EQ(graph.dataIndex, 3) << "counts every node ever added";
}

TEST(LevelDataTest, AskingForTheRectWithASizeStoresTheSize) {
    StartWindowData node;
    node.UpdateWindowRect(engine::Rect(10, 20, 30, 40));
    engine::Rect sized = node.GetWindowRect(200, 80);
    EXPECT_EQ(sized.x, 10);
    EXPECT_EQ(sized.width, 200);
    // The size passed before has replaced 30 by 40 for later calls too.
    EXPECT_EQ(node.GetWindowRect().height, 80);
}

}  // namespace
