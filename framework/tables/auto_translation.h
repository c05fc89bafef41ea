// Components that write a language-table text (or a sprite named by one) into the element they
// sit on: when they are created, when given a key, and, for plain texts, when the language changes.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/sprite_atlas.h"
#include "engine/core/component.h"
#include "engine/core/object_array.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace Velorn {

// What is done to a text after it was set.
enum class TransTxtPostType { None = 0, ToUpper = 1, ToLower = 2, Capital1st = 3, Capital1stAny = 4 };
// Which element of the rich-text package a component fills.
enum class TMPType { UI = 0, World = 1 };

// Where the panel manager keeps its open panels; re-translation walks the texts below it. Set by
// the panel manager when it makes its root.
struct TranslationRoot {
    static inline std::function<engine::GameObject*()> uiRoot;
};

// What the three components share: the key, the optional format arguments, and translating when
// they are created or given a key.
class TranslatedElement : public engine::Component {
  public:
    std::string m_Key;
    std::optional<engine::ObjectArray> m_Value;

    const std::string& sKey() const { return m_Key; }
    void SetKey(const std::string& key) {
        m_Key = key;
        Translate();
    }
    void SetKeyValue(const std::string& key, const engine::ObjectArray& value) {
        m_Key = key;
        m_Value = value;
        Translate();
    }
    virtual void Translate() = 0;

  protected:
    void Awake() override { Translate(); }
    // The key's text, used as a composite pattern when arguments are set.
    std::string KeyText() const;
};

class AutoTranslation : public TranslatedElement {
  public:
    engine::Ref<engine::Text> m_Text;
    TransTxtPostType m_Type = TransTxtPostType::None;

    void Translate() override;
    // Translates every such text on an active object below the panel manager's root.
    static void ReTranslationAll();
};

class AutoTranslationTMP : public TranslatedElement {
  public:
    engine::Ref<engine::WorldText> m_Text;
    engine::Ref<engine::RichText> m_TextUI;
    TransTxtPostType m_Type = TransTxtPostType::None;
    TMPType m_TMPType = TMPType::UI;

    void Translate() override;
    static void ReTranslationAll();
};

class AutoTranslationImg : public TranslatedElement {
  public:
    std::shared_ptr<engine::SpriteAtlas> m_Atlas;
    engine::Ref<engine::Image> m_Img;

    void Translate() override;
    static void ReTranslationAll();
};

}  // namespace Velorn
