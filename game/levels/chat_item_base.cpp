/*
 * Fits a chat bubble to its text or picture and slides it into place. Awake notes the root's
 * template height before Start tweens it to 0, and ShowStartEffect goes back to that height to
 * replay the slide. The two content methods set the item's height and show either the text
 * background or the picture while hiding the other, so the latest call decides the look.
 */
#include "game/levels/chat_item_base.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "game/levels/chat_mgr.h"

namespace Halvane::Game {

namespace {

using Axis = engine::RectTransform::Axis;

constexpr float kAppearSeconds = 0.5f;
constexpr float kBubbleMargin = 30;
constexpr float kLowestBubble = 89;
constexpr float kItemMargin = 70;
constexpr float kPictureMargin = 50;

}  // namespace

void ChatItemBase::Awake() {
    if (m_Root) m_RootStartY = m_Root->localPosition().y;
}

void ChatItemBase::Start() {
    if (m_Root) engine::tween::LocalMoveY(m_Root.get(), 0, kAppearSeconds);
}

void ChatItemBase::ShowStartEffect() {
    if (!m_Root) return;
    engine::Vector3 at = m_Root->localPosition();
    m_Root->localPosition({at.x, m_RootStartY, at.z});
    engine::tween::LocalMoveY(m_Root.get(), 0, kAppearSeconds);
}

void ChatItemBase::UpdateHeadIcon(const std::shared_ptr<engine::Texture>& texture) {
    if (m_HeadIconImg) m_HeadIconImg->texture = texture;
}

void ChatItemBase::UpdateChatTextContent(const std::string& str) {
    engine::Text* text = m_ChatStrText.get();
    engine::RectTransform* background = m_ChatTextBg.get();
    if (!text || !background) return;
    engine::RectTransform* textRect = text->rectTransform();
    text->text = str;
    // A text 520 wide is cut to 400 by the default limit and gets a background of 450; one 120
    // wide keeps its width and gets 170.
    const float width = std::min(text->preferredWidth(), m_TextMaxWidth);
    textRect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
    background->SetSizeWithCurrentAnchors(Axis::Horizontal, width + m_TextParentWidthOffset);
    // Measured once the width is fixed, so that the wrapped lines count.
    const float height = text->preferredHeight();
    textRect->SetSizeWithCurrentAnchors(Axis::Vertical, height);
    background->SetSizeWithCurrentAnchors(Axis::Vertical, height + m_TextParentHeightOffset);
    // Half the width left and half the height up centres a text hung by its top left corner. At
    // 200 by 34 with offset 15 it goes to (-85, 17).
    textRect->anchoredPosition({m_TextPosOffsetX - width * 0.5f, height * 0.5f});
    // A text 34 high gives max(64, 89) = 89 and an item of 159; one 100 high gives 130 and 200.
    const float bubble = std::max(height + kBubbleMargin, kLowestBubble);
    background->sizeDelta({background->sizeDelta().x, bubble});
    if (auto* item = engine::AsRectTransform(gameObject()))
        item->sizeDelta({item->sizeDelta().x, bubble + kItemMargin});
    background->gameObject()->SetActive(true);
    if (m_ChatImg) m_ChatImg->gameObject()->SetActive(false);
}

void ChatItemBase::UpdateChatImg(const std::string& texName) {
    std::shared_ptr<engine::Texture> texture = ChatMgr::S()->LoadTextureByName(texName);
    if (m_ChatImg) {
        m_ChatImg->texture = texture;
        m_ChatImg->SetNativeSize();
    }
    // Without a texture the item keeps the height it had.
    if (texture) {
        if (auto* item = engine::AsRectTransform(gameObject()))
            item->sizeDelta({item->sizeDelta().x, texture->height() + kPictureMargin});
    }
    if (m_ChatTextBg) m_ChatTextBg->gameObject()->SetActive(false);
    if (m_ChatImg) m_ChatImg->gameObject()->SetActive(true);
}

}  // namespace Halvane::Game
