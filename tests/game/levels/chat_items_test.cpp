/*
 * Builds single chat prefabs under a bare parent and checks them without opening the chat: bubble
 * sizes and slide, the typing dots, answer buttons, vote bars and the tap hint. The fixture loads
 * one small story, whose rows supply the answers, and the tests step time themselves, so
 * animations can be checked shortly before and after their ends. One test reads the shipped level
 * tables instead and walks the stories with ChatScript to find the answers a player can be
 * offered.
 */
#include <gmock/gmock.h>

#include <iterator>
#include <set>
#include <sstream>

#include "chat_level_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_system.h"
#include "framework/tables/table_read_thread_work.h"
#include "game/levels/answer_item_b.h"
#include "game/levels/chat_item_base.h"
#include "game/levels/chat_script.h"
#include "game/levels/guide_click_answer_item.h"
#include "game/levels/wait_item.h"
#include "game/shell/ids/event_id.h"

using namespace Halvane::Game;
using testing::ElementsAre;

namespace {

class ChatItemsTest : public testing_support::ChatLevelTest {
  protected:
    void SetUp() override {
        ChatLevelTest::SetUp();
        // Story 1 has the rows 100 to 106, so Row(102) and Row(103) are the two answers to its
        // first message.
        UseLevels(Story(1));
        parent_ = engine::GameObject::CreateWith<engine::RectTransform>("Parent");
        engine::AsRectTransform(parent_)->sizeDelta({750, 1000});
    }
    // An unknown path is reported and gives null, because EXPECT does not stop the test. The
    // instance hangs under parent_, beside those made earlier in the same test.
    template <class T>
    T* Make(const std::string& path) {
        auto prefab = engine::Resources::Load<engine::PrefabAsset>(path);
        EXPECT_TRUE(prefab) << path;
        return prefab ? prefab->Instantiate(parent_)->GetComponent<T>() : nullptr;
    }
    static float Height(const engine::Component* c) {
        return engine::AsRectTransform(c->gameObject())->rect().height;
    }
    static engine::Vector2 Size(const engine::Component* c) {
        return engine::AsRectTransform(c->gameObject())->rect().size();
    }
    static LevelRow Row(int id) { return TDLevelsTable::GetData(id); }

    engine::GameObject* parent_ = nullptr;
};

TEST_F(ChatItemsTest, ATextBubbleIsItsTextHeightPlusThirtyButAtLeast89AndTheItemIs70Higher) {
    struct Case {
        int fontSize;
        const char* text;
        float textHeight;
    };
    // Lines are 1.2 font sizes high: 58.8 and 60 lie either side of the 59 that just reaches 89.
    const Case cases[] = {{49, "Hi", 58.8f}, {50, "Hi", 60}, {20, "Hi", 24}, {28, "a b c", 33.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fontSize) + " " + c.text);
        auto* item = Make<ChatItemBase>("Prefabs/AIChatItem");
        item->m_ChatStrText->fontSize = c.fontSize;
        item->UpdateChatTextContent(c.text);
        // Font size 49 gives 58.8 + 30 = 88.8, raised to 89, and an item of 159; size 50 gives 60
        // + 30 = 90 and an item of 160.
        const float bubble = std::max(c.textHeight + 30, 89.0f);
        EXPECT_FLOAT_EQ(Height(item->m_ChatStrText.get()), c.textHeight);
        EXPECT_FLOAT_EQ(item->m_ChatTextBg->rect().height, bubble);
        EXPECT_FLOAT_EQ(Height(item), bubble + 70);
        EXPECT_FLOAT_EQ(Size(item).x, 750) << "the item keeps its width";
        EXPECT_TRUE(item->m_ChatTextBg->gameObject()->activeSelf());
        EXPECT_FALSE(item->m_ChatImg->gameObject()->activeSelf());
    }
}

TEST_F(ChatItemsTest, ALongTextWrapsAt400InABackground450WideAndItsWrappedLinesCount) {
    auto* item = Make<ChatItemBase>("Prefabs/UserChatItem");
    item->m_ChatStrText->fontSize = 20;
    // 50 characters of 10 each: 500 unwrapped.
    item->UpdateChatTextContent("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjjj");
    engine::RectTransform* text = item->m_ChatStrText->rectTransform();
    EXPECT_EQ(text->rect().size(), engine::Vector2(400, 48)) << "two lines of 24";
    // The width is the text's 400 plus 50; the height would be 48 + 30 = 78, so the minimum of 89
    // applies.
    EXPECT_EQ(item->m_ChatTextBg->rect().size(), engine::Vector2(450, 89));
    // 200 is half the text's width and 24 half its height, so the position depends on the wrapped
    // size.
    EXPECT_EQ(text->anchoredPosition(), engine::Vector2(item->m_TextPosOffsetX - 200, 24));
    EXPECT_EQ(item->m_ChatStrText->lines().size(), 2u);

    item->UpdateChatTextContent("Hello");
    EXPECT_EQ(text->rect().size(), engine::Vector2(50, 24)) << "a short text keeps its own width";
    EXPECT_FLOAT_EQ(item->m_ChatTextBg->rect().width, 100);
}

TEST_F(ChatItemsTest,
       APictureBubbleShowsTheTextureAtItsSizeAndIs50HigherWhileAMissingOneKeepsTheTemplateHeight) {
    engine::Resources::RegisterAsset("Texture/test_tall", engine::Sprite::Create("test_tall", 120, 256));
    auto* item = Make<ChatItemBase>("Prefabs/AIChatItem");
    const float templateHeight = Height(item);
    item->UpdateChatImg("test_tall");
    // The registered sprite's height of 256 plus 50.
    EXPECT_FLOAT_EQ(Height(item), 306);
    EXPECT_EQ(Size(item->m_ChatImg.get()), engine::Vector2(120, 256));
    EXPECT_TRUE(item->m_ChatImg->gameObject()->activeSelf());
    EXPECT_FALSE(item->m_ChatTextBg->gameObject()->activeSelf());

    auto* missing = Make<ChatItemBase>("Prefabs/AIChatItem");
    missing->UpdateChatImg("no_such_picture");
    EXPECT_FLOAT_EQ(Height(missing), templateHeight);
    EXPECT_EQ(missing->m_ChatImg->texture, nullptr);
}

TEST_F(ChatItemsTest, ABubbleSlidesIntoPlaceOverHalfASecondFromItsFirstFrame) {
    auto* item = Make<ChatItemBase>("Prefabs/AIChatItem");
    const float start = item->m_Root->localPosition().y;
    EXPECT_LT(start, 0);
    // One frame starts the slide, then 0.25 s lands in the middle of it and 0.3 s more passes its
    // 0.5 s end.
    Step();
    StepSeconds(0.25f);
    EXPECT_GT(item->m_Root->localPosition().y, start);
    EXPECT_LT(item->m_Root->localPosition().y, 0);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(item->m_Root->localPosition().y, 0);
}

TEST_F(ChatItemsTest, TheTypingIndicatorShowsEachSpriteForJustOverItsInterval) {
    auto* wait = Make<WaitItem>("Prefabs/WaitItem");
    ASSERT_EQ(wait->spriteList.size(), 3u);
    auto shown = [&] {
        for (size_t i = 0; i < wait->spriteList.size(); ++i)
            if (wait->img->sprite == wait->spriteList[i]) return static_cast<int>(i);
        return -1;
    };
    Step(0.03f);
    EXPECT_EQ(shown(), 0);
    // On frames of 0.03 s a sprite shows for 7 frames: 0.21 s, the first time past 0.2 s.
    std::vector<int> sprites{0};
    std::vector<int> changes;
    // 22 frames leave room for three changes. The gaps between changes are compared and not the
    // frame of the first one, because the first sprite was already showing before the loop began.
    for (int frame = 1; frame <= 7 * 3 + 1; ++frame) {
        Step(0.03f);
        if (shown() != sprites.back()) {
            sprites.push_back(shown());
            changes.push_back(frame);
        }
    }
    EXPECT_THAT(sprites, ElementsAre(0, 1, 2, 0));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1] - changes[0], 7);
    EXPECT_EQ(changes[2] - changes[1], 7);
}

TEST_F(ChatItemsTest, TheTypingIndicatorShowsItsFirstDotsInTheFrameItIsMade) {
    auto* wait = Make<WaitItem>("Prefabs/WaitItem");
    ASSERT_FALSE(wait->spriteList.empty());
    ASSERT_NE(wait->spriteList.front(), nullptr);
    // No frame has been stepped since Make, so the sprite has to be set during creation and not in
    // a later update.
    EXPECT_EQ(wait->img->sprite, wait->spriteList.front());
}

TEST_F(ChatItemsTest, ATypingIndicatorWithoutSpritesDoesNothing) {
    auto* wait = Make<WaitItem>("Prefabs/WaitItem");
    wait->spriteList.clear();
    StepSeconds(1);
    EXPECT_EQ(wait->index, 0);
}

TEST_F(ChatItemsTest, AnAnswerShowsItsTextAndATapReportsItsIdAndHandsItsRowOnOnce) {
    std::vector<LevelRow> handed;
    Velorn::EventSystem::S()->Register(EventID::OnUserClickAnswerBtn,
                                       [&](int, const engine::ObjectArray& param) {
                                           if (const LevelRow* row = engine::ArgAs<LevelRow>(param, 0))
                                               handed.push_back(*row);
                                       });
    auto* answer = Make<AnswerItem>("Prefabs/AnswerItem");
    // The item is initialised twice with different rows: the later row's text and id must win, and
    // its listener must replace the first, or one tap would hand on two rows.
    answer->Init(Row(103));
    answer->Init(Row(102));
    EXPECT_EQ(answer->m_Text->text, "Hi!");
    EXPECT_EQ(answer->m_Image->sprite, answer->m_Sprite_AB[0]);
    answer->m_Btn->Press();
    ASSERT_EQ(handed.size(), 1u) << "a second Init leaves one listener";
    EXPECT_EQ(handed[0]->paragraphID(), 102);
    ASSERT_EQ(analytics->Sent("gt_level_uniqueid").size(), 1u);
    EXPECT_EQ(analytics->Sent("gt_level_uniqueid")[0].Param("level_uniqueid"), "102");
}

// The answers a story offers, found by walking it as the chat does: every message's answer list,
// and the message each answer leads to.
std::vector<LevelRow> AnswersOfStory(const std::vector<LevelRow>& table, int story) {
    std::vector<LevelRow> script = ChatScript::RowsOfLevel(table, story);
    if (script.empty()) return {};
    // The walk starts at the second row, as the first is the story's heading: in the fixture's
    // Story(1) it is "Story 1" with an empty jumpto.
    script.erase(script.begin());
    std::vector<LevelRow> answers;
    std::set<int> visited;
    std::vector<LevelRow> messages{script.front()};
    // Depth first, with the messages still to visit on a stack. In the fixture's Story(1), 101
    // offers 102 and 103, 102 leads to 104, and 104 offers 105 and 106.
    while (!messages.empty()) {
        const LevelRow message = messages.back();
        messages.pop_back();
        // A null message ends its branch, and the set keeps a story that jumps back to an earlier
        // paragraph from being walked for ever.
        if (!message || !visited.insert(message->paragraphID()).second) continue;
        if (!ChatScript::JudgeIsContinue(message->jumpto())) continue;
        for (const LevelRow& answer : ChatScript::SplitAnswerID(message->jumpto(), script)) {
            // An answer reached from two messages is listed once, yet its jump is still looked at;
            // a message seen before is dropped when it is popped.
            if (visited.insert(answer->paragraphID()).second) answers.push_back(answer);
            if (ChatScript::JudgeIsContinue(answer->jumpto()))
                messages.push_back(ChatScript::NextMessage(*answer, script));
        }
    }
    return answers;
}

std::vector<std::string> Words(const std::string& text) {
    // Splits at whitespace, so line breaks and double spaces do not count as differences.
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Every answer of every shipped story, in every language, shows all its words inside its button.
TEST_F(ChatItemsTest, EveryShippedAnswerShowsAllItsWordsInItsButton) {
    auto* answer = Make<AnswerItem>("Prefabs/AnswerItem");
    ASSERT_NE(answer, nullptr);
    for (const char* file : {"levels", "levels_fr"}) {
        SCOPED_TRACE(file);
        Velorn::TableReadThreadWork::ReadSync(TDLevelsTable::metaData().onParse(), file);
        auto list = TDLevelsTable::dataList();
        const std::vector<LevelRow> table(list->begin(), list->end());
        size_t checked = 0;
        for (int story = 1; story <= ChatScript::kStoryCount; ++story) {
            for (const LevelRow& row : AnswersOfStory(table, story)) {
                SCOPED_TRACE("answer " + std::to_string(row->paragraphID()));
                answer->Init(row);
                std::string shown;
                // The lines are the text as wrapped; the added space keeps the last word of one
                // line apart from the first of the next. A word that is cut off or broken across
                // lines then fails the comparison.
                for (const std::string& line : answer->m_Text->lines())
                    shown += line + " ";
                EXPECT_EQ(Words(shown), Words(std::string(row->talk())));
                ++checked;
            }
        }
        // Guards against passing on an empty table or a walk that finds no answers.
        EXPECT_GT(checked, 0u);
    }
}

TEST_F(ChatItemsTest, AVoteAnswerFillsItsBarToItsShareThenFadesAndRemovesItself) {
    struct Case {
        bool picked;
        size_t fill;
        size_t label;
    };
    // A picked answer uses images 0 and 1 and label 0, one not picked uses images 2 and 3 and
    // label 1. The first image of each pair is the one switched on, the second the one whose fill
    // grows.
    for (const Case& c : {Case{true, 1, 0}, Case{false, 3, 1}}) {
        SCOPED_TRACE(c.picked ? "picked" : "not picked");
        auto* answer = Make<AnswerItemB>("Prefabs/AnswerItemB");
        answer->Init(Row(102));
        EXPECT_FALSE(answer->percentageImages[0]->gameObject()->activeSelf());
        EXPECT_FALSE(answer->percentageImages[2]->gameObject()->activeSelf());
        if (c.picked) answer->m_Btn->Press();
        EXPECT_EQ(answer->isChecked, c.picked);
        answer->ShowPercentage(35);
        EXPECT_FALSE(answer->m_Btn->gameObject()->activeSelf());
        EXPECT_TRUE(answer->percentageImages[c.fill - 1]->gameObject()->activeSelf());
        EXPECT_EQ(answer->percentageTexts[c.label]->text, "35%");
        StepSeconds(0.45f);
        EXPECT_FLOAT_EQ(answer->percentageImages[c.fill]->fillAmount(), 0.35f);
        EXPECT_FLOAT_EQ(answer->m_Texts[c.label]->rectTransform()->anchoredPosition().x, 20);
        // The item destroys itself later, which leaves the plain answer pointer dangling; the Ref
        // turns false then and can still be tested.
        engine::Ref<engine::GameObject> item = answer->gameObject();
        // 0.45 + 1.1 = 1.55 s is still inside the rest that ends at 1.6 s, so the item is opaque;
        // 0.3 s more makes 1.85 s, past the end of the fade at 1.8 s.
        StepSeconds(1.1f);
        ASSERT_TRUE(item);
        EXPECT_FLOAT_EQ(item->GetComponent<engine::CanvasGroup>()->alpha, 1);
        StepSeconds(0.3f);
        EXPECT_FALSE(item) << "gone after 0.4 + 1.2 + 0.2 s";
    }
}

TEST_F(ChatItemsTest, TheTapHintRestsAtTheTopMovesDownThenHidesItselfAndSaysSo) {
    int hidden = 0;
    Velorn::EventSystem::S()->Register(EventID::OnGuideClickAnswerItemHiddle,
                                       [&](int, const engine::ObjectArray&) { ++hidden; });
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Hint", parent_);
    // Kept inactive while the component is added and its fields are set, so that activating it
    // below starts the hint with its positions in place.
    go->SetActive(false);
    engine::RectTransform* hand =
        engine::AsRectTransform(engine::GameObject::CreateWith<engine::RectTransform>("Hand", go));
    auto* hint = go->AddComponent<GuideClickAnswerItem>();
    hint->GuideImg = hand;
    hint->topLocalPos = {10, 100, 0};
    hint->bottomLocalPos = {10, 40, 0};
    go->SetActive(true);
    EXPECT_EQ(hand->anchoredPosition(), engine::Vector2(10, 100));
    StepSeconds(1.55f);
    EXPECT_FLOAT_EQ(hand->localPosition().y, 40) << "after ShowTime and the 0.5 s move";
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(hidden, 0);
    StepSeconds(1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(hidden, 1);
}

}  // namespace
