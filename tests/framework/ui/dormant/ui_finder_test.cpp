// Lookups of nodes and components by name and path, and what they log when a node is missing.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/dormant/ui_finder.h"
#include "support/world_fixture.h"

using namespace engine;
using namespace Velorn;
using testing_support::WorldTest;

namespace {

// Root / Panel / Title (a text), Root / Panel / Hidden (inactive) / Icon (an image), Root / Empty.
class UIFinderTest : public WorldTest {
  protected:
    // The log is cleared last, so that the errors a test counts come from its own lookups and not
    // from building the tree.
    void SetUp() override {
        WorldTest::SetUp();
        root = GameObject::CreateWith<RectTransform>("Root");
        GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", root);
        title = GameObject::CreateWith<RectTransform>("Title", panel)->AddComponent<Text>();
        GameObject* hidden = GameObject::CreateWith<RectTransform>("Hidden", panel);
        // Icon stays active itself but lies under an inactive parent, which is what separates the
        // lookups that include inactive nodes from those that do not.
        hidden->SetActive(false);
        icon = GameObject::CreateWith<RectTransform>("Icon", hidden)->AddComponent<Image>();
        GameObject::CreateWith<RectTransform>("Empty", root);
        log().Clear();
    }
    // Picks out error entries in the order they were logged; other log types are not counted.
    std::vector<std::string> Errors() { return log().Messages(LogType::Error); }

    GameObject* root = nullptr;
    Text* title = nullptr;
    Image* icon = nullptr;
};

}  // namespace

// A path is followed one direct child at a time with exact, case-sensitive names. "Title" fails
// from the root because it is a grandchild, and "Panel/Titl" fails because a prefix is no match.
TEST_F(UIFinderTest, NodesAreFoundByNameOrPathAmongDirectChildrenInactiveOnesIncluded) {
    struct Case {
        const char* path;
        const char* found;  // null: missing
    } cases[] = {
        {"Panel", "Panel"},
        {"Panel/Title", "Title"},
        {"Panel/Hidden/Icon", "Icon"},
        {"Title", nullptr},
        {"Panel/Titl", nullptr},
        {"panel", nullptr},
        {"Panel/Hidden/Icon/X", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so the comparison below sees one lookup's errors.
        log().Clear();
        Transform* node = UIFinder::FindTransform(root->transform(), c.path);
        if (c.found) {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->name(), c.found);
            EXPECT_TRUE(Errors().empty());
        } else {
            EXPECT_EQ(node, nullptr);
            // The message carries the whole path asked for, not just the segment that failed.
            EXPECT_EQ(Errors(), std::vector<std::string>{std::string("Error Not Find Obj:") + c.path});
        }
    }
    EXPECT_EQ(UIFinder::FindTransform(nullptr, "Panel"), nullptr);
    // The one error left is from the last case, "Panel/Hidden/Icon/X", since the log is not
    // cleared after the loop.
    EXPECT_EQ(Errors().size(), 1u) << "a null parent is not logged";
}

TEST_F(UIFinderTest, AComponentIsFoundOnTheNodeAtThePathAndAMissingNodeIsLogged) {
    EXPECT_EQ(UIFinder::Find<Text>(root, "Panel/Title"), title);
    EXPECT_EQ(UIFinder::Find<Image>(root->transform(), "Panel/Hidden/Icon"), icon);
    EXPECT_EQ(UIFinder::Find<Image>(root, "Panel/Title"), nullptr);
    EXPECT_TRUE(Errors().empty()) << "a node without the component is not logged";
    // The braces must reach the log unchanged: a path treated as a format string would lose or
    // replace its "{0}".
    EXPECT_EQ(UIFinder::Find<Text>(root, "Panel/{0}"), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"Error Not Find Compoment:Panel/{0}"});
}

TEST_F(UIFinderTest, FindInChildLooksBelowTheChildAndLogsWhicheverStepIsMissing) {
    EXPECT_EQ(UIFinder::FindInChild<Text>(root, "Panel", "Title"), title);
    EXPECT_EQ(UIFinder::FindInChild<Image>(root->transform(), "Panel", "Hidden/Icon"), icon);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(UIFinder::FindInChild<Text>(root, "Pane", "Title"), nullptr);
    EXPECT_EQ(UIFinder::FindInChild<Text>(root, "Panel", "Subtitle"), nullptr);
    // Each failed call writes one line. A missing child ends the lookup before the second step,
    // and a failure below the child names just the second path, "Subtitle", in the component
    // wording.
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Error Not Find Obj:Pane", "Error Not Find Compoment:Subtitle"}));
}

// The last argument says whether inactive nodes are searched. Finding no component in an existing
// child returns null without an error; a missing child is reported twice, first in the wording of
// the node lookup and then in this method's own.
TEST_F(UIFinderTest, FindInChildChildrenSearchesTheChildsTreeAndWritesTwoLinesForAMissingChild) {
    EXPECT_EQ(UIFinder::FindInChildChildren<Image>(root->transform(), "Panel", true), icon);
    EXPECT_EQ(UIFinder::FindInChildChildren<Image>(root->transform(), "Panel", false), nullptr)
        << "the image lies under an inactive node";
    EXPECT_EQ(UIFinder::FindInChildChildren<Text>(root->transform(), "Panel", false), title);
    EXPECT_EQ(UIFinder::FindInChildChildren<Text>(root->transform(), "Empty", true), nullptr);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(UIFinder::FindInChildChildren<Text>(root->transform(), "Missing", true), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Error Not Find Obj:Missing", "Error Not Find:Missing"}));
}
