// ChatItemBase: one bubble of the chat, the partner's or the player's: a text framed by its
// background, or a picture, beside the speaker's head. It sizes the background and itself to what
// it shows, so that the chat's layout stacks bubbles of any length. A component of the bubble
// templates; the chat level panel makes and destroys the bubbles.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Halvane::Game {

class ChatItemBase : public engine::Component {
  public:
    // Set in the template.
    engine::Ref<engine::RectTransform> m_ChatTextBg;
    engine::Ref<engine::Text> m_ChatStrText;
    engine::Ref<engine::RawImage> m_ChatImg;
    engine::Ref<engine::RawImage> m_HeadIconImg;
    // Placed off its resting height by the template; it slides to local y = 0 on the first frame.
    engine::Ref<engine::RectTransform> m_Root;
    float m_TextPosOffsetX = 15;
    // Template data of the two looks; nothing reads them.
    std::array<std::shared_ptr<engine::Sprite>, 2> m_Sprite_AB;
    engine::Ref<engine::Image> m_Image;
    std::vector<engine::Color> m_UserColor_AB;
    bool isUserChat = false;
    float m_TextMaxWidth = 400;
    float m_TextParentWidthOffset = 50;
    float m_TextParentHeightOffset = 100;

    void UpdateHeadIcon(const std::shared_ptr<engine::Texture>& texture);
    // A text bubble: the text wraps at m_TextMaxWidth, the background frames it and is at least 89
    // high, and the item is 70 higher than the background.
    void UpdateChatTextContent(const std::string& str);
    // A picture bubble at the texture's native size; the item is 50 higher than a picture found.
    void UpdateChatImg(const std::string& texName);
    // The appear slide once more.
    void ShowStartEffect();
    void isNomal(bool value) {}

  protected:
    void Awake() override;
    void Start() override;

  private:
    // Where the template placed the root, the start of the appear slide.
    float m_RootStartY = 0;
};

// The templates of the chat's items: "Prefabs/AIChatItem", "Prefabs/UserChatItem",
// "Prefabs/WaitItem", "Prefabs/AnswerItem" and "Prefabs/AnswerItemB".
void RegisterChatItemTemplates();

}  // namespace Halvane::Game
