// The templates of the chat's items: the partner's and the player's bubbles (a plate that frames
// the text, or a picture, beside the head; the partner on the left, the player on the right), the
// typing indicator, and the two answer styles.
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/answer_item_b.h"
#include "game/levels/chat_item_base.h"
#include "game/levels/chat_template_nodes.h"
#include "game/levels/wait_item.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {

namespace {

constexpr float kItemWidth = 750;
constexpr engine::Vector2 kHeadSize{84, 84};
constexpr float kEdge = 24;
// The head covers 24 to 108 from its side, so a bubble starting at 124 leaves a gap of 16.
constexpr float kBubbleX = 124;
constexpr float kTop = -12;
// The template's root sits this far below its rest and slides up when the item appears.
constexpr float kAppearDrop = -40;
constexpr engine::Vector2 kAnswerSize{640, 96};
constexpr int kChatFontSize = 28;
// An answer too long for its button at the chat's size shrinks to fit, down to this size.
constexpr int kAnswerMinFontSize = 20;

std::shared_ptr<engine::Sprite> Sprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

// Mirrors a placement: x is the distance inwards from the chosen side, so it is negated on the
// right, where inwards means towards negative x. kBubbleX becomes 124 for the partner and -124 for
// the player.
ChatUI::Placement Side(bool right, engine::Vector2 size, float x) {
    return right ? ChatUI::TopRight(size, {-x, kTop}) : ChatUI::TopLeft(size, {x, kTop});
}

// Builds both speakers' bubbles from one layout and wires the nodes into the ChatItemBase
// references, through which its methods reach them. The speakers differ in side, plate colour, the
// player flag and the sign of the text offset.
void BuildChatItem(engine::GameObject* root, bool player) {
    // 159 is the lowest bubble of 89 plus the item margin of 70 in ChatItemBase, the height a
    // one-line text gets as well.
    ChatUI::SizedRoot(root, {kItemWidth, 159});
    auto* item = root->AddComponent<ChatItemBase>();
    item->isUserChat = player;
    // The sign moves the text 15 off the plate's middle, towards the centre of the chat for either
    // speaker.
    item->m_TextPosOffsetX = player ? -15.0f : 15.0f;
    engine::RectTransform* content = Velorn::UITemplates::StretchedNode("Root", root);
    // ChatItemBase::Awake reads this drop as the start of the slide, and Start brings it to 0. The
    // root has to be assigned by the time Awake runs, or the start height stays 0 and a replayed
    // slide has no distance to cover.
    content->anchoredPosition({0, kAppearDrop});
    item->m_Root = content;

    auto* head = ChatUI::Placed("Head", content->gameObject(), Side(player, kHeadSize, kEdge))
                     ->gameObject()
                     ->AddComponent<engine::RawImage>();
    head->raycastTarget = false;
    item->m_HeadIconImg = head;

    // The size is only a starting value. UpdateChatTextContent later changes the size but not the
    // position, so the bubble grows down and inwards from the corner placed here.
    engine::RectTransform* bubble =
        ChatUI::Placed("Bubble", content->gameObject(), Side(player, {100, 89}, kBubbleX));
    engine::Image* plate =
        GameUI::Plate(bubble->gameObject(), player ? ChatUI::kPlayerBubble : ChatUI::kPartnerBubble);
    plate->raycastTarget = false;
    item->m_Image = plate;
    item->m_ChatTextBg = bubble;
    // Hung from the plate's middle by its top left corner: the item places it by its size.
    engine::RectTransform* textRect =
        ChatUI::Placed("Text", bubble->gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 34}, {0, 0}});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->fontSize = kChatFontSize;
    text->color = ChatUI::kInk;
    text->raycastTarget = false;
    item->m_ChatStrText = text;

    engine::GameObject* picture =
        ChatUI::Placed("Picture", content->gameObject(), Side(player, {200, 200}, kBubbleX))->gameObject();
    auto* image = picture->AddComponent<engine::RawImage>();
    image->raycastTarget = false;
    item->m_ChatImg = image;
    // A new bubble starts in its text look; UpdateChatImg shows this node and hides the text
    // plate.
    picture->SetActive(false);
}

void BuildWaitItem(engine::GameObject* root) {
    ChatUI::SizedRoot(root, {kItemWidth, 100});
    auto* wait = root->AddComponent<WaitItem>();
    engine::GameObject* bubble =
        ChatUI::Placed("Bubble", root, ChatUI::TopLeft({130, 70}, {kBubbleX, kTop}))->gameObject();
    GameUI::Plate(bubble, ChatUI::kPartnerBubble)->raycastTarget = false;
    auto* dots = GameUI::Node("Dots", bubble, {96, 32})->gameObject()->AddComponent<engine::Image>();
    dots->raycastTarget = false;
    wait->img = dots;
    // The loop order is the order of the frames in spriteList. It has to run before front() below,
    // which needs a list that is not empty.
    for (const char* path : {"UI/Chat/Typing1", "UI/Chat/Typing2", "UI/Chat/Typing3"})
        wait->spriteList.push_back(Sprite(path));
    // Dots from the frame the indicator is made in, before its first update shows them: a plain
    // image would be a blank bar there.
    dots->sprite = wait->spriteList.front();
}

// Makes the centred label shared by both answer styles and the vote bars. The node is named "Text"
// and the alignment is a default, so a caller that needs something else changes it on the returned
// component, as VoteBar does.
engine::Text* AnswerText(engine::GameObject* parent, const ChatUI::Placement& at) {
    auto* text = ChatUI::Placed("Text", parent, at)->gameObject()->AddComponent<engine::Text>();
    text->fontSize = kChatFontSize;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = kAnswerMinFontSize;
    text->resizeTextMaxSize = kChatFontSize;
    text->color = ChatUI::kInk;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

void FillLooks(AnswerItem* answer) {
    // Both entries load the same shape, so an answer keeps its outline whichever of the two is
    // used.
    answer->m_Sprite_AB = {Sprite("UI/Common/RoundedRect"), Sprite("UI/Common/RoundedRect")};
}

void BuildAnswerItem(engine::GameObject* root) {
    ChatUI::SizedRoot(root, kAnswerSize);
    auto* answer = root->AddComponent<AnswerItem>();
    FillLooks(answer);
    // Plate and button share the root, so the whole 640 by 96 area takes the tap. The plate's
    // raycastTarget is left alone here, unlike on the vote bars, because a button needs a graphic
    // that receives touches.
    answer->m_Image = GameUI::Plate(root, ChatUI::kPartnerBubble);
    answer->m_Btn = root->AddComponent<engine::Button>();
    answer->m_Text = AnswerText(root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 84}, {0, 0}});
}

// A bar of the vote: its frame, its fill from the left, the answer's text and its share.
engine::Image* VoteBar(AnswerItemB* answer, engine::GameObject* root, const char* name, engine::Color fill) {
    engine::GameObject* bar = Velorn::UITemplates::StretchedNode(name, root)->gameObject();
    engine::Image* frame = GameUI::Plate(bar, ChatUI::kPartnerBubble);
    frame->raycastTarget = false;
    // The pushes in this function give the lists their meaning by index. The first call fills
    // images 0 and 1, text 0 and share 0; the second fills images 2 and 3, text 1 and share 1.
    // Swapping two image pushes would make a frame act as a fill.
    answer->percentageImages.push_back(frame);
    auto* filled =
        Velorn::UITemplates::StretchedNode("Fill", bar)->gameObject()->AddComponent<engine::Image>();
    filled->type = engine::Image::Type::Filled;
    filled->fillMethod = engine::Image::FillMethod::Horizontal;
    filled->fillAmount(0);
    filled->color = fill;
    filled->raycastTarget = false;
    answer->percentageImages.push_back(filled);
    engine::Text* text = AnswerText(bar, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {600, 84}, {20, 0}});
    text->alignment = engine::TextAnchor::MiddleLeft;
    answer->m_Texts.push_back(text);
    engine::Text* share = AnswerText(bar, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {110, 84}, {-10, 0}});
    // AnswerText names each node "Text"; the new name tells the share apart from the answer's
    // label in the same bar.
    share->gameObject()->name("Share");
    answer->percentageTexts.push_back(share);
    // Both bars stretch over the same root as the button, so they start hidden and leave the
    // button alone in view.
    bar->SetActive(false);
    return frame;
}

void BuildAnswerItemB(engine::GameObject* root) {
    ChatUI::SizedRoot(root, kAnswerSize);
    // One group on the root gives the button, both bars and the marker a common alpha, so they can
    // fade as one.
    root->AddComponent<engine::CanvasGroup>();
    auto* answer = root->AddComponent<AnswerItemB>();
    FillLooks(answer);
    // The button gets a node of its own beside the bars instead of sitting on the root, so it can
    // be hidden without hiding them.
    engine::GameObject* button = Velorn::UITemplates::StretchedNode("Button", root)->gameObject();
    answer->m_Image = GameUI::Plate(button, ChatUI::kPartnerBubble);
    answer->m_Btn = button->AddComponent<engine::Button>();
    answer->m_Text = AnswerText(button, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {600, 84}, {20, 0}});
    // The picked bar has to be built before the other one, since the call order decides the
    // indexes. Its frame is kept as the parent of the marker, which therefore appears and
    // disappears with this bar.
    engine::Image* picked = VoteBar(answer, root, "PickedBar", ChatUI::kPlayerBubble);
    VoteBar(answer, root, "OtherBar", GameUI::kMuted);
    auto* marker =
        GameUI::Node("Marker", picked->gameObject(), {36, 36})->gameObject()->AddComponent<engine::Image>();
    // Both anchors go to the middle of the left edge, so the marker stays at that edge whatever
    // the bar's width.
    engine::RectTransform* markerRect = marker->rectTransform();
    markerRect->anchorMin({0, 0.5f});
    markerRect->anchorMax({0, 0.5f});
    marker->sprite = Sprite("UI/Common/Check");
    marker->color = ChatUI::kInk;
    marker->raycastTarget = false;
    // Comes after both bars have taken indexes 0 to 3, which makes the marker number 4.
    answer->percentageImages.push_back(marker);
}

}  // namespace

void RegisterChatItemTemplates() {
    // A builder receives only the root, so each lambda supplies the speaker flag that
    // BuildChatItem needs besides it.
    engine::Resources::RegisterTemplate("Prefabs/AIChatItem",
                                        [](engine::GameObject* root) { BuildChatItem(root, false); });
    engine::Resources::RegisterTemplate("Prefabs/UserChatItem",
                                        [](engine::GameObject* root) { BuildChatItem(root, true); });
    engine::Resources::RegisterTemplate("Prefabs/WaitItem", BuildWaitItem);
    engine::Resources::RegisterTemplate("Prefabs/AnswerItem", BuildAnswerItem);
    engine::Resources::RegisterTemplate("Prefabs/AnswerItemB", BuildAnswerItemB);
}

}  // namespace Halvane::Game
