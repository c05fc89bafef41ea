// The scene of the delete-messages game: a scrolling list of message rows (more than fit, so that
// it scrolls), the failure tip and an idle floating text. A row is a coloured bubble with an
// avatar and a line of text, over a red delete mark that a swipe reveals.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/templates/ui_template_nodes.h"
#include "game/levels/chat_template_nodes.h"
#include "game/levels/scene_name_struct.h"
#include "game/levels/smallgames/delete_game_float_message_item.h"
#include "game/levels/smallgames/delete_message_mgr.h"
#include "game/levels/smallgames/message_item.h"
#include "game/levels/smallgames/small_game_canvas.h"
#include "game/levels/smallgames/small_game_scenes.h"
#include "game/shell/ui/game_ui_nodes.h"

namespace Halvane::Game {
namespace {

constexpr engine::Color kBackdrop{0.93f, 0.94f, 0.96f};
constexpr engine::Color kDeleteRed{0.80f, 0.22f, 0.20f};
// Six rows of this height take 720 of the view's 760 units even without gaps, so the manager's
// default of 8 has to scroll.
constexpr engine::Vector2 kRowSize{620, 120};

// Serves as the manager's row template and so runs once for every row created. It sets up only
// what all rows share; the data arrives afterwards through the item's Init.
void BuildRow(engine::GameObject* root) {
    ChatUI::SizedRoot(root, kRowSize);
    auto* item = root->AddComponent<MessageItem>();
    // Created before the content so that the content, a later sibling, is drawn over it and hides
    // it until moved aside.
    engine::GameObject* reveal = GameUI::Node("Delete", root, {160, 110}, {225, 0})->gameObject();
    GameUI::Plate(reveal, kDeleteRed)->raycastTarget = false;
    GameUI::Label("Mark", reveal, "\u2716", 48, {160, 110}, {0, 0}, engine::Color::white());
    item->m_DeleteShowGo = reveal;

    engine::RectTransform* content = Velorn::UITemplates::StretchedNode("Content", root);
    item->m_Content = content;
    // Only the bubble is listed for recolouring; the avatar and the text are left out. It starts
    // white until a colour is set.
    item->NeedChangeColorImgList.emplace_back(GameUI::Plate(content->gameObject(), engine::Color::white()));
    auto* head = GameUI::Node("Head", content->gameObject(), {90, 90}, {-250, 0})
                     ->gameObject()
                     ->AddComponent<engine::RawImage>();
    // The avatar lets touches through to the bubble behind it, so a swipe may begin on it too.
    head->raycastTarget = false;
    item->HeadIconImg = head;
    GameUI::Translate(
        GameUI::Label("Words", content->gameObject(), "", 32, {440, 90}, {50, 0}, GameUI::kBackground),
        "DeleteMessage_Row");
}

// The manager comes first because the canvas is built for it; its references are then filled in as
// the objects appear. They have to be in place before its Start, which creates the rows.
void BuildScene(engine::Scene&) {
    auto* mgr = engine::GameObject::Create("DeleteMessage")->AddComponent<DeleteMessageMgr>();
    engine::GameObject* canvas = BuildSmallGameCanvas(mgr, kBackdrop);

    engine::GameObject* view = GameUI::Node("MessageView", canvas, {640, 760}, {0, -40})->gameObject();
    // The view takes the drags that scroll the list between the rows.
    view->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    // Cuts off the rows that reach beyond the view.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The list stops dead at its ends instead of being pulled past them.
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    // Stretched along the view's top edge with the pivot at the top, so a change of height moves
    // the lower end and the first row stays in place.
    engine::RectTransform* content =
        ChatUI::Placed("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    ChatUI::Column(content->gameObject(), 10, 10, 12);
    scroll->content = content;
    scroll->viewport = engine::AsRectTransform(view);
    // The measured content and the parent of the rows must be the same object, because
    // UpdateContentHeight sums the content's children.
    mgr->m_Content = content;
    mgr->messgeItemParent = content->gameObject();
    mgr->ContentScrollRect = scroll;
    // The function itself is stored, not a finished row, so no spare row lies in the scene.
    mgr->messageItemTemplate = BuildRow;

    engine::Button* tip =
        GameUI::TranslatedButton("FailureTip", canvas, "DeleteMessage_Failure", {560, 120}, {0, -500});
    // Hidden until LoseAndReload shows it.
    tip->gameObject()->SetActive(false);
    mgr->failureTipsBtn = tip;

    engine::GameObject* floating = GameUI::Node("FloatMessage", canvas, {500, 90}, {0, -100})->gameObject();
    auto* floatItem = floating->AddComponent<DeleteGameFloatMessageItem>();
    floatItem->SelfImg = GameUI::Plate(floating, GameUI::kDeep);
    floatItem->m_Text = GameUI::Label("Text", floating, "", 32, {480, 80}, {0, 0}, GameUI::kText);
    // The item moves the very object it sits on, from 100 below the canvas centre line to 100
    // above, so a flight covers 200 units.
    floatItem->RootRT = engine::AsRectTransform(floating);
    floatItem->StartPos = {0, -100};
    floatItem->EndPos = {0, 100};
    floating->SetActive(false);
}

}  // namespace

// Hands over the builder without running it. The manager reloads the scene through
// Define::SceneName_DeleteMessage, so that name and this enum member's must stay the same.
void RegisterDeleteMessageScene() {
    engine::SceneManager::RegisterScene(std::string(EnumName(SceneNameStruct::DeleteMessage)), BuildScene);
}

}  // namespace Halvane::Game
